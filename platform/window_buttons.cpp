/*
 * Draws three round buttons on a child widget and runs the matching callback when the left mouse
 * button is released over one. Painting and hit testing both take their geometry from buttonRect,
 * so the index order must agree between the colours and the action list.
 */
#include "platform/window_buttons.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumivanta {

namespace {
const std::array<QColor, 3> kColors = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E), QColor(0x28, 0xC8, 0x40)};
} // namespace

WindowButtons::WindowButtons(QWidget *window, Actions actions) : QWidget(window), _actions(std::move(actions))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    resize(sizeHint());
    move(kInset, kInset);
}

// With a diameter of 12 and gaps of 8 this is 52 by 12.
QSize WindowButtons::sizeHint() const { return {3 * kDiameter + 2 * kGap, kDiameter}; }

QRect WindowButtons::buttonRect(int index) { return {index * (kDiameter + kGap), 0, kDiameter, kDiameter}; }

void WindowButtons::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(kColors[std::size_t(i)]);
        p.drawEllipse(QRectF(buttonRect(i)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void WindowButtons::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::array<std::function<void()> *, 3> actions = {&_actions.close, &_actions.minimize, &_actions.zoom};
    for (int i = 0; i < 3; ++i) {
        // Calling an empty std::function would throw, so a button without an action does nothing.
        if (buttonRect(i).contains(event->position().toPoint()) && *actions[std::size_t(i)]) {
            (*actions[std::size_t(i)])();
            return;
        }
    }
}

} // namespace lumivanta
