/*
 * Both brightnesses go through one function, _build. It picks each neutral by a light or dark
 * choice, takes brand colours and hairlines from AppColor and text styles from AppType, then fills
 * the colour roles and component styles from those same local values. A neutral changed there
 * therefore reaches the roles and components that use it. The style structs only hold data: the
 * metrics written out in _build are the ones in effect, and the member defaults matter only for a
 * struct filled in some other way.
 */
#pragma once
// The light and the dark theme: colour roles, page colours, the type scale and the styles of the
// components. Themes are plain immutable values, built anew at each request.
#include "app/utils/app_color.h"
#include "app/utils/app_shadow.h"
#include "app/utils/app_type.h"

#include <QMargins>

namespace lumivanta {

// The colour roles; the container and inverse roles follow from the base roles.
struct ColorScheme
{
    // _build gives a container role the same colour as its base role, so primaryContainer equals
    // primary, and text on either takes the same on-colour.
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface, onSurfaceVariant;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer;
    QColor surfaceContainerHigh, surfaceContainerHighest;
    QColor surfaceDim, surfaceBright, surfaceTint;
    // The inverse pair swaps the normal one: the fill is the text colour and the writing on it is
    // the surface colour.
    QColor inverseSurface, onInverseSurface, inversePrimary;
    QColor outline, outlineVariant, shadow, scrim;
};

// A border line; width 0 draws none.
struct BorderSide
{
    int width = 0;
    QColor color;
};

// Corner radius that makes a pill of any height.
inline constexpr int pillRadius = 999;

struct CardStyle
{
    QColor color;
    int elevation = 0;
    int margin = 0;
    int radius = 14;
    BorderSide border;
};

struct ButtonStyle
{
    QColor background; // transparent for text and outlined buttons
    QColor foreground;
    BorderSide border;
    QMargins padding;  // inner spacing: horizontal left/right, vertical top/bottom
    int radius = 0;
    int elevation = 0;
    TextStyle text;
};

struct InputStyle
{
    QColor fill;
    QMargins contentPadding;
    int radius = 8;
    int labelGap = 4;
    // One border for each state; in _build the resting one has width 0, the enabled and error ones
    // 1 and the focused one 2.
    BorderSide restingBorder;
    BorderSide enabledBorder;
    BorderSide focusedBorder;
    BorderSide errorBorder;
    bool floatingLabelAuto = true;
    bool floatingLabelAlignStart = true;
    bool dense = false;
    bool alignLabelWithHint = false;
};

struct DividerStyle
{
    QColor color;
    int space = 1;
    int thickness = 1;
};

struct IconStyle
{
    int size = 20;
    QColor color;
};

struct SwitchStyle
{
    QColor thumbOn, thumbOff, trackOn, trackOff, trackOutline;
};

struct TooltipStyle
{
    QMargins padding;
    QColor background;
    BorderSide border;
    int radius = 8;
    // A level of the Elevation enum, unlike the plain integer elevation of the card, button,
    // dialog and app bar styles.
    Elevation shadow = Elevation::floating;
    TextStyle text;
};

struct ProgressStyle
{
    QColor color, linearTrack, circularTrack;
};

struct DialogStyle
{
    QColor background;
    int elevation = 0;
    QColor surfaceTint;
    int radius = 20;
    BorderSide border;
};

struct AppBarStyle
{
    QColor background, surfaceTint, foreground;
    int elevation = 0;
    bool centerTitle = false;
    TextStyle title;
};

struct AppTheme
{
    Brightness brightness = Brightness::light;
    bool useMaterial3 = true;
    ColorScheme colors;
    // Page-level colours kept beside the roles; _build sets the first two to the same page
    // neutral.
    QColor scaffoldBackground, canvas, divider;
    TextTheme textTheme;

    CardStyle card;
    ButtonStyle filledButton, textButton, outlinedButton;
    InputStyle input;
    DividerStyle dividerStyle;
    IconStyle icon;
    SwitchStyle switchStyle;
    TooltipStyle tooltip;
    ProgressStyle progress;
    DialogStyle dialog;
    AppBarStyle appBar;

    bool isDark() const { return brightness == Brightness::dark; }

    static constexpr AppTheme lightTheme() { return _build(Brightness::light); }
    static constexpr AppTheme darkTheme() { return _build(Brightness::dark); }
    static constexpr AppTheme of(Brightness b) { return _build(b); }

    static constexpr AppTheme _build(Brightness b)
    {
        const bool light = b == Brightness::light;
        // 1. Brand colours.
        const QColor tide = AppColor::tideOn(b), balm = AppColor::balmOn(b);
        const QColor amber = AppColor::amberOn(b), rose = AppColor::roseOn(b);
        const QColor hairline = AppColor::hairline(b), hairlineSoft = AppColor::hairlineSoft(b);
        // 2. Neutrals.
        const QColor page = hexColor(light ? 0xEDF0F6 : 0x0F1116);
        // The three layers get lighter the higher they lie, in both themes: 0xEDF0F6, 0xF7F9FC,
        // 0xFFFFFF for light and 0x0F1116, 0x171B23, 0x1E232D for dark. Keep that order when
        // changing one, because cards, tooltips and dialogs are told from the page by it.
        const QColor surface = hexColor(light ? 0xF7F9FC : 0x171B23);
        const QColor raised = hexColor(light ? 0xFFFFFF : 0x1E232D);
        // Three strengths of writing, each closer to the page colour than the one before: text for
        // content, muted for icons and onSurfaceVariant, faint for the small text styles.
        const QColor text = hexColor(light ? 0x13151A : 0xEAEDF4);
        const QColor muted = hexColor(light ? 0x464C5A : 0xA6ADBD);
        const QColor faint = hexColor(light ? 0x858C9E : 0x737B8C);
        // In the dark theme this is the page colour itself, so writing on a brand fill is dark
        // there and white in the light theme.
        const QColor onBrand = hexColor(light ? 0xFFFFFF : 0x0F1116);
        const QColor black = hexColor(0x000000);
        const QColor transparent = hexColor(0x000000, 0);
        // 3. Type scale.
        const TextTheme type = AppType::themeFor(text, faint);
        // 4. Roles, page colours and component styles.
        AppTheme t;
        t.brightness = b;
        t.useMaterial3 = true;
        // Designated initialisers must follow the order of declaration, so a role moved within
        // ColorScheme has to move here too. A role left out would compile and stay a default,
        // invalid QColor.
        t.colors = ColorScheme{
            .primary = tide, .onPrimary = onBrand, .primaryContainer = tide, .onPrimaryContainer = onBrand,
            .secondary = balm, .onSecondary = onBrand, .secondaryContainer = balm, .onSecondaryContainer = onBrand,
            .tertiary = amber, .onTertiary = onBrand, .tertiaryContainer = amber, .onTertiaryContainer = onBrand,
            .error = rose, .onError = onBrand, .errorContainer = rose, .onErrorContainer = onBrand,
            .surface = surface, .onSurface = text, .onSurfaceVariant = muted,
            .surfaceContainerLowest = page, .surfaceContainerLow = surface, .surfaceContainer = surface,
            .surfaceContainerHigh = raised, .surfaceContainerHighest = raised,
            .surfaceDim = surface, .surfaceBright = surface, .surfaceTint = tide,
            .inverseSurface = text, .onInverseSurface = surface, .inversePrimary = onBrand,
            .outline = hairline, .outlineVariant = hairlineSoft, .shadow = black, .scrim = black,
        };
        t.scaffoldBackground = page;
        t.canvas = page;
        // The same hairline goes into dividerStyle.color below; change both together or the two
        // dividers drift apart.
        t.divider = hairline;
        t.textTheme = type;
        // With elevation 0 the card's edge is marked only by the hairline and by the step from
        // page to surface colour.
        t.card = {.color = surface, .elevation = 0, .margin = 0, .radius = 14, .border = {1, hairline}};
        // QMargins takes left, top, right, bottom, so 24, 12, 24, 12 means 24 at the sides and 12
        // above and below.
        t.filledButton = {.background = tide, .foreground = onBrand, .border = {}, .padding = QMargins(24, 12, 24, 12),
                          .radius = pillRadius, .elevation = 0, .text = type.labelLarge};
        // With no fill and no border, this button gets tighter padding and a radius of 8 instead
        // of the pill shape.
        t.textButton = {.background = transparent, .foreground = tide, .border = {}, .padding = QMargins(16, 8, 16, 8),
                        .radius = 8, .elevation = 0, .text = type.labelLarge};
        // The border is a weakened tide. It starts from the raw RGB number because hexColor takes
        // a number and applies its second argument itself, whereas tide is already a finished
        // QColor.
        t.outlinedButton = {.background = transparent, .foreground = tide,
                            .border = {1, hexColor(AppColor::tideOnRgb(b), 24)}, .padding = QMargins(24, 12, 24, 12),
                            .radius = pillRadius, .elevation = 0, .text = type.labelLarge};
        // The fill is the page colour, so a field on a card shows as a darker area within the
        // lighter surface.
        t.input = {.fill = page, .contentPadding = QMargins(16, 12, 16, 12), .radius = 8, .labelGap = 4,
                   .restingBorder = {}, .enabledBorder = {1, hairline}, .focusedBorder = {2, tide},
                   .errorBorder = {1, rose}, .floatingLabelAuto = true, .floatingLabelAlignStart = true,
                   .dense = false, .alignLabelWithHint = false};
        t.dividerStyle = {.color = hairline, .space = 1, .thickness = 1};
        t.icon = {.size = 20, .color = muted};
        // In the light theme the thumb stays white in both positions. In the dark theme onBrand is
        // nearly black (0x0F1116), so the off thumb takes the lighter faint colour 0x737B8C.
        t.switchStyle = {.thumbOn = onBrand, .thumbOff = light ? onBrand : faint, .trackOn = tide,
                         .trackOff = hairline, .trackOutline = transparent};
        // bodySmall carries the faint colour. Recolouring a copy gives the tooltip full-strength
        // text and leaves the style in t.textTheme as it was.
        TextStyle tip = type.bodySmall;
        tip.color = text;
        t.tooltip = {.padding = QMargins(12, 8, 12, 8), .background = raised, .border = {1, hairline}, .radius = 8,
                     .shadow = Elevation::floating, .text = tip};
        t.progress = {.color = tide, .linearTrack = hexColor(AppColor::tideOnRgb(b), 20),
                      .circularTrack = hexColor(AppColor::tideOnRgb(b), 20)};
        // The transparent tint here differs on purpose from the scheme's surfaceTint, which is
        // tide: the dialog keeps the plain raised colour.
        t.dialog = {.background = raised, .elevation = 0, .surfaceTint = transparent, .radius = 20,
                    .border = {1, hairline}};
        // No fill of its own, so whatever lies behind the bar shows through. The title style
        // already carries the text colour, the same as foreground.
        t.appBar = {.background = transparent, .surfaceTint = transparent, .foreground = text, .elevation = 0,
                    .centerTitle = false, .title = type.titleLarge};
        return t;
    }
};

} // namespace lumivanta
