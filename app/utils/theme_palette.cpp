/*
 * Maps a theme's colours onto Qt's palette roles. The page palette is filled for all colour groups
 * first and then gets its disabled colours; the raised palette starts from that result and swaps
 * the backgrounds. Faded colours come from withOpacity, which other painting code can use too.
 */
#include "app/utils/theme_palette.h"

#include <utility>

namespace lumivanta {

// Multiplies the colour's own alpha: one at 0.5 taken at 0.38 ends at 0.19, and a fully
// transparent one stays transparent.
QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QPalette themePalette(const AppTheme &theme)
{
    const ColorScheme &c = theme.colors;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, theme.scaffoldBackground},
        {QPalette::WindowText, c.onSurface},
        {QPalette::Base, theme.input.fill},
        {QPalette::AlternateBase, c.surface},
        {QPalette::Text, c.onSurface},
        {QPalette::PlaceholderText, theme.textTheme.bodySmall.color},
        {QPalette::Button, c.surface},
        {QPalette::ButtonText, c.onSurface},
        {QPalette::BrightText, c.onError},
        {QPalette::Light, c.surfaceContainerHigh},
        {QPalette::Midlight, c.surface},
        {QPalette::Mid, c.outline},
        {QPalette::Dark, c.onSurfaceVariant},
        {QPalette::Shadow, c.shadow},
        {QPalette::Highlight, c.primary},
        {QPalette::HighlightedText, c.onPrimary},
        {QPalette::Link, c.primary},
        {QPalette::LinkVisited, c.primary},
        {QPalette::ToolTipBase, theme.tooltip.background},
        {QPalette::ToolTipText, theme.tooltip.text.color},
    };
    QPalette p;
    // Without a group, setColor writes the active, inactive and disabled groups alike, so the
    // disabled overrides below must come after this loop.
    for (const auto &[role, colour] : roles)
        p.setColor(role, colour);
    // Disabled content at 38 %, disabled containers at 12 % of the text colour.
    const QColor disabledText = withOpacity(c.onSurface, 0.38);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, r, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, withOpacity(c.onSurface, 0.12));
    p.setColor(QPalette::Disabled, QPalette::Button, withOpacity(c.onSurface, 0.12));
    return p;
}

QPalette raisedPalette(const AppTheme &theme)
{
    QPalette p = themePalette(theme);
    // The disabled group is included so that a disabled dialog keeps its background.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, theme.dialog.background);
        p.setColor(g, QPalette::Base, theme.dialog.background);
    }
    return p;
}

} // namespace lumivanta
