/*
 * Lays the text out once in the constructor and keeps its measurements, so that draw() and
 * inkRect() only shift them by the same origin() and the reported ink stays in step with the drawn
 * line.
 */
#include "app/widgets/centred_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace lumivanta {

CentredText::CentredText(const QString &text, const QFont &font) : _layout(std::make_unique<QTextLayout>(text, font))
{
    // One unwrapped line at the origin, measured as the painter's text call measures it.
    _layout->setCacheEnabled(true);
    _layout->beginLayout();
    QTextLine line = _layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        _advance = line.horizontalAdvance();
        _ascent = line.ascent();
        _height = line.ascent() + line.descent();
    }
    _layout->endLayout();
    _ink = QFontMetricsF(font).tightBoundingRect(text);
}

QPointF CentredText::origin(const QRectF &box) const
{
    // An advance of 40 in a box 100 wide starts 30 in; a wider text gets a negative offset and
    // overhangs both sides equally.
    return {box.x() + (box.width() - _advance) / 2, box.y() + (box.height() - _height) / 2};
}

void CentredText::draw(QPainter &painter, const QRectF &box) const
{
    if (_layout->lineCount() == 0)
        return;
    _layout->lineAt(0).draw(&painter, origin(box));
}

QRectF CentredText::inkRect(const QRectF &box) const
{
    // The ink counts from the baseline but origin() gives the line's top, hence the added ascent.
    return _ink.translated(origin(box) + QPointF(0, _ascent));
}

} // namespace lumivanta
