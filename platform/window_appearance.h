#pragma once
// Appearance of this runtime's window beyond its geometry: background, title bar, mask, shadow.
#include <QImage>

namespace lumivanta {

enum class WindowEffect { disabled, transparent };

class WindowAppearance
{
public:
    virtual ~WindowAppearance() = default;

    virtual void initialize() = 0;
    virtual void setEffect(WindowEffect effect) = 0;
    virtual void setWindowBackgroundColorToDefaultColor() = 0;
    virtual void setWindowBackgroundColorToClear() = 0;
    virtual void makeTitlebarTransparent() = 0;
    // An empty image masks nothing.
    virtual void setMaskImage(const QImage &mask) = 0;
    virtual void removeMaskImage() = 0;
    virtual void enableShadow() = 0;
    virtual void disableShadow() = 0;
};

} // namespace lumivanta
