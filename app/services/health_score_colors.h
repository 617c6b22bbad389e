#pragma once
// Colours of the health score: fixed values, the same in both themes (the light theme's rose,
// amber and balm).
#include "app/utils/app_color.h"

namespace lumivanta {

struct HealthScoreColors
{
    static constexpr QColor rose() { return hexColor(AppColor::roseOnRgb(Brightness::light)); }
    static constexpr QColor amber() { return hexColor(AppColor::amberOnRgb(Brightness::light)); }
    static constexpr QColor balm() { return hexColor(AppColor::balmOnRgb(Brightness::light)); }

    // The band colour of a score: below 40 rose, 40 to 69 amber, 70 and above balm.
    static constexpr QColor band(int score) { return score < 40 ? rose() : score < 70 ? amber() : balm(); }
};

} // namespace lumivanta
