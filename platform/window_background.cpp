/*
 * Paints a widget's background through its own palette, leaving the palette's other colour roles
 * as they were.
 */
#include "platform/window_background.h"

#include <QWidget>

namespace lumivanta {

void setWindowBackground(QWidget *window, const QColor &color)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, color);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->update();
}

} // namespace lumivanta
