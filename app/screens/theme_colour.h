#pragma once
// A colour taken from the theme at the time of drawing, so that views follow theme changes.
#include "app/utils/app_theme.h"

#include <functional>

namespace lumivanta {

using ThemeColour = std::function<QColor(const AppTheme &)>;

inline QColor balmColour(const AppTheme &theme) { return AppColor::balmOn(theme.brightness); }
inline QColor roseColour(const AppTheme &theme) { return AppColor::roseOn(theme.brightness); }
inline QColor mutedColour(const AppTheme &theme) { return theme.colors.onSurfaceVariant; }
inline QColor textColour(const AppTheme &theme) { return theme.colors.onSurface; }

} // namespace lumivanta
