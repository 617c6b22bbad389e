/*
 * Two single-shot timers decide when the tip appears: one starts when the pointer enters, the
 * other when a button goes down. Both end in showTip(), and leaving the icon stops both.
 */
#include "app/widgets/info_tip.h"

#include "app/widgets/glyph.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

namespace lumivanta {

InfoTip::InfoTip(QString text, QColor colour, QWidget *parent) : QWidget(parent), _text(std::move(text)), _colour(colour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _rest.setSingleShot(true);
    _rest.setInterval(restMs);
    connect(&_rest, &QTimer::timeout, this, [this] { showTip(); });
    _press.setSingleShot(true);
    _press.setInterval(longPressMs);
    connect(&_press, &QTimer::timeout, this, [this] { showTip(pressedShowMs); });
}

void InfoTip::showTip(int ms)
{
    // Above the icon: the tip's height from its lines in the tooltip font.
    const QFontMetrics metrics(QToolTip::font());
    // Counts line breaks only. Two lines at a spacing of 16 px give 2 × 16 + 24 = 56, so the tip
    // is placed 60 px above the icon's top edge.
    const int lines = int(_text.count(QLatin1Char('\n'))) + 1;
    const int height = lines * metrics.lineSpacing() + 24;
    const QPoint at = mapToGlobal(QPoint(0, -height - 4));
    QToolTip::showText(at, _text, this, QRect(), ms);
}

bool InfoTip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true; // shown by the rest timer instead
    return QWidget::event(event);
}

void InfoTip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlyph(p, QRectF(rect()), QStringLiteral("info"), 18, _colour);
}

void InfoTip::enterEvent(QEnterEvent *event)
{
    _rest.start();
    QWidget::enterEvent(event);
}

void InfoTip::leaveEvent(QEvent *event)
{
    // Keeps a waiting tip from appearing after the pointer has gone.
    _rest.stop();
    _press.stop();
    QWidget::leaveEvent(event);
}

// The base class would ignore the press. Kept here, it also brings the release to this widget,
// which stops the timer.
void InfoTip::mousePressEvent(QMouseEvent *) { _press.start(); }

// A release within 500 ms means no long press.
void InfoTip::mouseReleaseEvent(QMouseEvent *) { _press.stop(); }

} // namespace lumivanta
