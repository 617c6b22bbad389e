#pragma once
// Qt palettes from a theme: one for pages, one for raised surfaces (dialogs, menus, tooltips).
#include "app/utils/app_theme.h"

#include <QPalette>

namespace lumivanta {

QPalette themePalette(const AppTheme &theme);
QPalette raisedPalette(const AppTheme &theme);

// A colour at a fraction of its own opacity.
QColor withOpacity(QColor color, qreal opacity);

} // namespace lumivanta
