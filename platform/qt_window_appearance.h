#pragma once
// Window appearance of a Qt top-level widget. X11 has no window shadow or title-bar transparency
// of its own to set (the window is frameless), so those only keep their state.
#include "platform/window_appearance.h"

#include <QPointer>
#include <QWidget>

namespace lumivanta {

class QtWindowAppearance final : public WindowAppearance
{
public:
    explicit QtWindowAppearance(QWidget *window);

    void initialize() override;
    void setEffect(WindowEffect effect) override;
    void setWindowBackgroundColorToDefaultColor() override;
    void setWindowBackgroundColorToClear() override;
    void makeTitlebarTransparent() override;
    void setMaskImage(const QImage &mask) override;
    void removeMaskImage() override;
    void enableShadow() override;
    void disableShadow() override;

    bool shadow() const { return _shadow; }

private:
    QPointer<QWidget> _window;
    bool _shadow = true;
};

} // namespace lumivanta
