/*
 * Draws a pill-shaped button whose colour, font and padding are looked up when needed instead of
 * being stored, so they follow the current theme. Measuring, wrapping and painting share
 * labelFont() and padding(), which keeps the drawn lines in agreement with the reported height. A
 * change to the label or its weight must therefore announce new geometry as well as repaint.
 */
#include "app/screens/outlined_button.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/corner_radii.h"
#include "app/widgets/text_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace lumivanta {

OutlinedButton::OutlinedButton(QString label, ThemeColour colour, bool compact, std::function<void()> onPressed,
                               QWidget *parent)
    : TapTarget(parent), _label(std::move(label)), _colour(std::move(colour)), _compact(compact)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setOnTap(std::move(onPressed));
}

void OutlinedButton::setLabel(const QString &label)
{
    if (label == _label)
        return;
    _label = label;
    updateGeometry();
    update();
}

void OutlinedButton::setSemiBold(bool semiBold)
{
    if (semiBold == _semiBold)
        return;
    _semiBold = semiBold;
    updateGeometry();
    update();
}

QColor OutlinedButton::colour() const
{
    return _colour(currentTheme());
}

QFont OutlinedButton::labelFont() const
{
    const TextTheme &type = currentTheme().textTheme;
    // A copy of the theme's style, so the heavier weight stays with this button.
    TextStyle style = _compact ? type.labelMedium : type.labelLarge;
    if (_semiBold)
        style.weight = 600;
    return style.font();
}

QMargins OutlinedButton::padding() const
{
    return _compact ? QMargins(8, 7, 8, 7) : currentTheme().outlinedButton.padding;
}

QStringList OutlinedButton::shownLines() const
{
    const QMargins pad = padding();
    return wrapText(_label, labelFont(), width() - pad.left() - pad.right(), maxLines).lines;
}

bool OutlinedButton::isLabelElided() const
{
    const QMargins pad = padding();
    return wrapText(_label, labelFont(), width() - pad.left() - pad.right(), maxLines).elided;
}

QSize OutlinedButton::sizeHint() const
{
    // Measures the label as a single unwrapped line. A compact label 50.2 wide gives 51 + 8 + 8 =
    // 67, rounded up so that the text is not squeezed below its own width.
    const QFontMetricsF fm(labelFont());
    const QMargins pad = padding();
    return QSize(qCeil(fm.horizontalAdvance(_label)) + pad.left() + pad.right(),
                 qCeil(fm.height()) + pad.top() + pad.bottom());
}

int OutlinedButton::heightForWidth(int width) const
{
    const QMargins pad = padding();
    const qsizetype lines = wrapText(_label, labelFont(), width - pad.left() - pad.right(), maxLines).lines.size();
    // Rounds once, after multiplying: two compact lines of 16.5 give 33 + 7 + 7 = 47.
    return qCeil(lines * QFontMetricsF(labelFont()).height()) + pad.top() + pad.bottom();
}

QSize OutlinedButton::minimumSizeHint() const
{
    const QMargins pad = padding();
    return QSize(qCeil(widestWord(_label, labelFont())) + pad.left() + pad.right(), sizeHint().height());
}

void OutlinedButton::paintEvent(QPaintEvent *)
{
    const QColor ink = colour();
    // A pen of width 1 is centred on its path, so the half-pixel inset keeps the outline inside
    // the widget and on whole pixels. At width 100 the path runs from 0.5 to 99.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath pill = roundedPath(box, CornerRadii::all(pillRadius));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintInk(p, pill, ink);
    p.setPen(QPen(ink, 1));
    // Without this the path would be filled as well as outlined, covering what paintInk() drew.
    p.setBrush(Qt::NoBrush);
    p.drawPath(pill);
    p.setFont(labelFont());
    // Line breaks are already decided by wrapText(); joining with a newline makes drawText() break
    // at those places and no others.
    p.drawText(rect().marginsRemoved(padding()), Qt::AlignCenter, shownLines().join(QLatin1Char('\n')));
}

} // namespace lumivanta
