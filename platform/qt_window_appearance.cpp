/*
 * Applies background and mask changes to a top-level widget and records the shadow setting without
 * drawing one. The widget is not owned: once it is destroyed the pointer is null, and the calls
 * that touch it do nothing.
 */
#include "platform/qt_window_appearance.h"

#include "platform/window_background.h"

#include <QApplication>
#include <QBitmap>

namespace lumivanta {

QtWindowAppearance::QtWindowAppearance(QWidget *window) : _window(window) {}

void QtWindowAppearance::initialize() { setEffect(WindowEffect::disabled); }

void QtWindowAppearance::setEffect(WindowEffect effect)
{
    // Other effects leave the background as it is, so initialize() changes nothing on the window.
    if (effect == WindowEffect::transparent)
        setWindowBackgroundColorToClear();
}

void QtWindowAppearance::setWindowBackgroundColorToDefaultColor()
{
    if (_window)
        setWindowBackground(_window, QApplication::palette().color(QPalette::Window));
}

void QtWindowAppearance::setWindowBackgroundColorToClear()
{
    if (_window)
        setWindowBackground(_window, Qt::transparent);
}

void QtWindowAppearance::makeTitlebarTransparent() {}

void QtWindowAppearance::setMaskImage(const QImage &mask)
{
    if (!_window)
        return;
    // A null image removes the mask. Otherwise the alpha channel is reduced to one bit per pixel,
    // so the window's edge has no partial transparency.
    if (mask.isNull())
        _window->clearMask();
    else
        _window->setMask(QBitmap::fromImage(mask.createAlphaMask()));
}

void QtWindowAppearance::removeMaskImage()
{
    if (_window)
        _window->clearMask();
}

void QtWindowAppearance::enableShadow() { _shadow = true; }
void QtWindowAppearance::disableShadow() { _shadow = false; }

} // namespace lumivanta
