/*
 * Turns window appearance calls into text entries on a shared Timeline, so a test can check their
 * order against whatever else is added to the same timeline. No real window is touched, and the
 * reference to the timeline is the object's whole state.
 */
#pragma once
// Window appearance that records every call in a timeline.
#include "platform/window_appearance.h"
#include "tests/support/timeline.h"

namespace lumivanta::test {

class FakeWindowAppearance final : public WindowAppearance
{
public:
    explicit FakeWindowAppearance(Timeline &timeline) : _timeline(timeline) {}

    void initialize() override { _timeline.add(QStringLiteral("appearance:initialize")); }
    void setEffect(WindowEffect effect) override
    {
        // Any effect other than transparent is logged as disabled, so a further enum value would
        // need its own entry to be told apart.
        _timeline.add(effect == WindowEffect::transparent ? QStringLiteral("appearance:effect transparent")
                                                          : QStringLiteral("appearance:effect disabled"));
    }
    void setWindowBackgroundColorToDefaultColor() override { _timeline.add(QStringLiteral("appearance:default background")); }
    void setWindowBackgroundColorToClear() override { _timeline.add(QStringLiteral("appearance:clear background")); }
    void makeTitlebarTransparent() override { _timeline.add(QStringLiteral("appearance:transparent title bar")); }
    void setMaskImage(const QImage &mask) override
    {
        // Only a null image counts as empty. Pixels are not looked at, so a fully transparent mask
        // with a real size still logs "appearance:mask".
        _timeline.add(mask.isNull() ? QStringLiteral("appearance:empty mask") : QStringLiteral("appearance:mask"));
    }
    void removeMaskImage() override { _timeline.add(QStringLiteral("appearance:no mask")); }
    void enableShadow() override { _timeline.add(QStringLiteral("appearance:shadow on")); }
    void disableShadow() override { _timeline.add(QStringLiteral("appearance:shadow off")); }

private:
    // Borrowed, not owned: the timeline must outlive this object.
    Timeline &_timeline;
};

} // namespace lumivanta::test
