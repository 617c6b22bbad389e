/*
 * Paints the header by hand: halo and dot at the left, the subtitle at the right end, and the
 * title in whatever space remains. set() stores the values and steers the tween behind the dot,
 * while painting reads the tween's current colour; the title takes a new colour at once and the
 * dot catches up.
 */
#include "app/screens/timer/timer_header.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/tween.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace lumivanta {

namespace {

QFont titleFont()
{
    return currentTheme().textTheme.titleMedium.font();
}

QFont subtitleFont()
{
    return currentTheme().textTheme.labelLarge.tabularFont();
}

} // namespace

TimerHeader::TimerHeader(QWidget *parent)
    : QWidget(parent), _dot(new Tween(this, 320, QEasingCurve::OutCubic, QColor(Qt::transparent)))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimerHeader::set(const QString &title, const QColor &colour, const std::optional<QString> &subtitle)
{
    // Repeated calls with equal values neither restart the fade nor ask for a repaint.
    if (title == _title && colour == _colour && subtitle == _subtitle)
        return;
    // An invalid colour means none has been set yet. The dot then jumps to its first colour
    // instead of fading in from transparent.
    const bool first = !_colour.isValid();
    _title = title;
    _colour = colour;
    _subtitle = subtitle;
    if (first)
        _dot->jumpTo(colour);
    else
        _dot->setTarget(colour);
    update();
}

QColor TimerHeader::shownDotColour() const
{
    return _dot->toColor();
}

QSize TimerHeader::sizeHint() const
{
    // The row has to hold the taller font as well as the dot with its halo, which needs 8 + 2 * 6
    // = 20 px.
    const qreal h = std::max({QFontMetricsF(titleFont()).height(), QFontMetricsF(subtitleFont()).height(),
                              dotSize + 2 * glow});
    return QSize(200, qCeil(h));
}

void TimerHeader::paintEvent(QPaintEvent *)
{
    const ColorScheme &c = currentTheme().colors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal mid = height() / 2.0;
    const QColor dot = shownDotColour();
    // The centre lies at x = 6 + 4 = 10, so the halo, whose radius is also 10, just touches the
    // left edge without being cut.
    const QPointF centre(glow + dotSize / 2, mid);
    QRadialGradient halo(centre, dotSize / 2 + glow);
    halo.setColorAt(0, withOpacity(dot, 0.45));
    halo.setColorAt(1, withOpacity(dot, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, dotSize / 2 + glow, dotSize / 2 + glow);
    p.setBrush(dot);
    p.drawEllipse(centre, dotSize / 2, dotSize / 2);

    qreal right = width();
    if (_subtitle) {
        const QFont font = subtitleFont();
        const qreal w = QFontMetricsF(font).horizontalAdvance(*_subtitle);
        p.setFont(font);
        p.setPen(c.onSurfaceVariant);
        p.drawText(QRectF(right - w - 1, 0, w + 1, height()), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   *_subtitle);
        // Takes the subtitle and 16 px of space off the room left for the title.
        right -= w + 16;
    }
    // Comes to 12 + 8 + 10 - 6 = 24: the dot ends at 14, and the gap of 10 is counted from the
    // dot, not from the halo's edge at 20.
    const qreal left = glow * 2 + dotSize + gap - glow;
    const QFont font = titleFont();
    p.setFont(font);
    p.setPen(_colour);
    p.drawText(QRectF(left, 0, std::max<qreal>(0, right - left), height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(font).elidedText(_title, Qt::ElideRight, std::max<qreal>(0, right - left)));
}

} // namespace lumivanta
