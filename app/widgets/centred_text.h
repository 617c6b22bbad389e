#pragma once
// A short text laid out once and drawn centred in a box, as QPainter::drawText(box,
// Qt::AlignCenter, text) draws it, for views that draw the same text on every frame of an
// animation: the painter's text call shapes it again each time.
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QRectF;

namespace lumivanta {

class CentredText
{
public:
    CentredText(const QString &text, const QFont &font);

    // Draws in the painter's pen, like its text call.
    void draw(QPainter &painter, const QRectF &box) const;
    // Where the glyphs' ink lies when drawn in `box` (the font's tight bounds, before hinting and
    // antialiasing, which may reach a pixel further).
    QRectF inkRect(const QRectF &box) const;
    QString text() const { return _layout->text(); }
    QFont font() const { return _layout->font(); }

private:
    // Where the line starts for a box.
    QPointF origin(const QRectF &box) const;

    std::unique_ptr<QTextLayout> _layout; // QTextLayout cannot be moved
    qreal _advance = 0;
    qreal _ascent = 0;
    qreal _height = 0;
    QRectF _ink; // from the origin of the line's baseline
};

} // namespace lumivanta
