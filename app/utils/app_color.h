#pragma once
// Brand colour tokens for both brightnesses.
#include <QColor>

namespace lumivanta {

enum class Brightness { light, dark };

// An opaque 0xRRGGBB colour at an opacity in whole percent (alpha = round(percent × 2.55)).
constexpr QColor hexColor(quint32 rgb, int percent = 100)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), (percent * 255 + 50) / 100);
}

struct AppColor
{
    // The tokens as 0xRRGGBB, for colours derived at another opacity.
    static constexpr quint32 tideOnRgb(Brightness b) { return b == Brightness::light ? 0x3D6FE5 : 0x7098FF; }
    static constexpr quint32 balmOnRgb(Brightness b) { return b == Brightness::light ? 0x17A184 : 0x35CFAF; }
    static constexpr quint32 amberOnRgb(Brightness b) { return b == Brightness::light ? 0xC9862A : 0xE9B462; }
    static constexpr quint32 roseOnRgb(Brightness b) { return b == Brightness::light ? 0xD2515C : 0xF0777F; }
    // The ink of hairlines, drawn at 12 % and 6 %.
    static constexpr quint32 hairlineInkRgb(Brightness b) { return b == Brightness::light ? 0x13151A : 0xFFFFFF; }

    // Blue: primary colour, focus periods.
    static constexpr QColor tideOn(Brightness b) { return hexColor(tideOnRgb(b)); }
    // Green: secondary colour, breaks and idle.
    static constexpr QColor balmOn(Brightness b) { return hexColor(balmOnRgb(b)); }
    // Amber: tertiary colour, warnings.
    static constexpr QColor amberOn(Brightness b) { return hexColor(amberOnRgb(b)); }
    // Rose: error colour, destructive actions.
    static constexpr QColor roseOn(Brightness b) { return hexColor(roseOnRgb(b)); }
    // Borders and dividers.
    static constexpr QColor hairline(Brightness b) { return hexColor(hairlineInkRgb(b), 12); }
    // Faint separators.
    static constexpr QColor hairlineSoft(Brightness b) { return hexColor(hairlineInkRgb(b), 6); }
};

} // namespace lumivanta
