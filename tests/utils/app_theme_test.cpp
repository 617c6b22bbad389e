/*
 * Compares the light and dark themes with literal colours, sizes and font settings. The brand
 * tokens are checked first, then the colour scheme that takes them over, then the component styles
 * built on that scheme, so a changed token can fail several tests at once. The two themes are
 * constants that no test alters, so the tests do not depend on their order. The last two tests go
 * on to real QFont objects, and the final one measures text and therefore depends on the fonts
 * available on the machine.
 */
#include "app/utils/app_theme.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// Built at compile time: the theme is a plain value.
constexpr AppTheme light = AppTheme::lightTheme();
constexpr AppTheme dark = AppTheme::darkTheme();

// Takes the colour as 0xRRGGBB and alpha from 0 to 255. The alpha is set separately because the
// QColor constructor for a QRgb ignores the alpha byte.
QColor rgba(quint32 rgb, int alpha = 255)
{
    QColor c(QRgb(0xFF000000 | rgb));
    c.setAlpha(alpha);
    return c;
}
} // namespace

TEST(AppTheme, brand_tokens_in_both_brightnesses)
{
    const struct
    {
        const char *token;
        // Lambdas without captures convert to this plain function pointer, which lets one table
        // hold all the tokens.
        QColor (*get)(Brightness);
        QColor light, dark;
    } tokens[] = {
        {"tideOn", [](Brightness b) { return AppColor::tideOn(b); }, rgba(0x3D6FE5), rgba(0x7098FF)},
        {"balmOn", [](Brightness b) { return AppColor::balmOn(b); }, rgba(0x17A184), rgba(0x35CFAF)},
        {"amberOn", [](Brightness b) { return AppColor::amberOn(b); }, rgba(0xC9862A), rgba(0xE9B462)},
        {"roseOn", [](Brightness b) { return AppColor::roseOn(b); }, rgba(0xD2515C), rgba(0xF0777F)},
        {"hairline", [](Brightness b) { return AppColor::hairline(b); }, rgba(0x13151A, 31), rgba(0xFFFFFF, 31)},
        {"hairlineSoft", [](Brightness b) { return AppColor::hairlineSoft(b); }, rgba(0x13151A, 15), rgba(0xFFFFFF, 15)},
    };
    for (const auto &t : tokens) {
        EXPECT_EQ(t.get(Brightness::light), t.light) << t.token;
        EXPECT_EQ(t.get(Brightness::dark), t.dark) << t.token;
    }
    // The tokens must also arrive in the scheme: a sample of roles is compared with the token
    // functions and not with literals.
    EXPECT_EQ(light.colors.primary, AppColor::tideOn(Brightness::light));
    EXPECT_EQ(dark.colors.error, AppColor::roseOn(Brightness::dark));
    EXPECT_EQ(dark.colors.outline, AppColor::hairline(Brightness::dark));
    EXPECT_EQ(light.colors.outlineVariant, AppColor::hairlineSoft(Brightness::light));
}

TEST(AppTheme, content_on_brand_colours_is_white_in_light_and_ink_in_dark)
{
    // The text and icon colour on a brand surface flips with the brightness, so one expected value
    // per theme covers all the "on" roles, the filled button and the switch thumb.
    for (const auto &[theme, onBrand] : {std::pair{light, rgba(0xFFFFFF)}, std::pair{dark, rgba(0x0F1116)}}) {
        const ColorScheme &c = theme.colors;
        for (const QColor &on : {c.onPrimary, c.onSecondary, c.onTertiary, c.onError, theme.filledButton.foreground,
                                 theme.switchStyle.thumbOn})
            EXPECT_EQ(on, onBrand) << (theme.isDark() ? "dark" : "light");
    }
    EXPECT_EQ(light.switchStyle.thumbOff, rgba(0xFFFFFF));
    EXPECT_EQ(dark.switchStyle.thumbOff, rgba(0x737B8C));
    EXPECT_EQ(light.switchStyle.trackOff, light.colors.outline);
    EXPECT_EQ(dark.switchStyle.trackOn, dark.colors.primary);
    // An alpha of 0 means that no outline is visible around the track.
    EXPECT_EQ(dark.switchStyle.trackOutline.alpha(), 0);
}

TEST(AppTheme, neutral_surfaces_form_three_groups)
{
    const struct
    {
        // A reference to the constants above, so the rows do not copy a whole theme.
        const AppTheme &theme;
        QColor page, surface, raised, text, muted;
    } cases[] = {
        {light, rgba(0xEDF0F6), rgba(0xF7F9FC), rgba(0xFFFFFF), rgba(0x13151A), rgba(0x464C5A)},
        {dark, rgba(0x0F1116), rgba(0x171B23), rgba(0x1E232D), rgba(0xEAEDF4), rgba(0xA6ADBD)},
    };
    for (const auto &c : cases) {
        const ColorScheme &s = c.theme.colors;
        // Roles in one group must share a colour exactly; a role moved to a neighbouring group
        // fails here even if the palette itself is unchanged.
        for (const QColor &page : {c.theme.scaffoldBackground, c.theme.canvas, s.surfaceContainerLowest, c.theme.input.fill})
            EXPECT_EQ(page, c.page);
        for (const QColor &surface : {s.surface, s.surfaceContainerLow, s.surfaceContainer, c.theme.card.color})
            EXPECT_EQ(surface, c.surface);
        for (const QColor &raised : {s.surfaceContainerHigh, s.surfaceContainerHighest, c.theme.dialog.background,
                                     c.theme.tooltip.background})
            EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(s.onSurface, c.text);
        EXPECT_EQ(c.theme.textTheme.bodyLarge.color, c.text);
        // The body small style has its own fainter grey, checked after the loop, so the tooltip
        // has to replace that colour and cannot use the style as it is.
        EXPECT_EQ(c.theme.tooltip.text.color, c.text) << "tooltip body small is recoloured";
        EXPECT_EQ(s.onSurfaceVariant, c.muted);
        EXPECT_EQ(c.theme.icon.color, c.muted);
    }
    EXPECT_EQ(light.textTheme.bodySmall.color, rgba(0x858C9E));
    EXPECT_EQ(dark.textTheme.labelSmall.color, rgba(0x737B8C));
}

TEST(AppTheme, derived_component_colours_and_shapes)
{
    // The border is the light primary colour at alpha 61 of 255, about 24 percent; the dark
    // progress track below is the dark primary at 51, which is 20 percent.
    EXPECT_EQ(light.outlinedButton.border.color, rgba(0x3D6FE5, 61));
    EXPECT_EQ(dark.progress.linearTrack, rgba(0x7098FF, 51));
    EXPECT_EQ(dark.progress.circularTrack, dark.progress.linearTrack);
    // QMargins takes left, top, right, bottom, so this is 16 at the sides and 8 above and below.
    EXPECT_EQ(light.textButton.padding, QMargins(16, 8, 16, 8));
    EXPECT_EQ(light.filledButton.padding, QMargins(24, 12, 24, 12));
    EXPECT_EQ(light.filledButton.radius, pillRadius);
    EXPECT_EQ(dark.input.focusedBorder.width, 2);
    EXPECT_EQ(dark.input.focusedBorder.color, dark.colors.primary);
    EXPECT_EQ(dark.input.errorBorder.color, dark.colors.error);
    EXPECT_EQ(dark.input.restingBorder.width, 0);
    EXPECT_EQ(light.dialog.radius, 20);
    EXPECT_EQ(light.card.radius, 14);
    EXPECT_EQ(light.appBar.background.alpha(), 0);
    EXPECT_EQ(light.divider, light.colors.outline);
}

TEST(AppTheme, shadows_are_black_and_floating_lists_the_large_one_first)
{
    const QList<BoxShadow> resting = AppShadow::resting(Brightness::dark);
    ASSERT_EQ(resting.size(), 1);
    // The dark theme needs much stronger shadows: the resting alpha is 87 against 15 in light, and
    // the floating pair is 153 and 102 against 41 and 15.
    EXPECT_EQ(resting[0].color, rgba(0x000000, 87));
    EXPECT_EQ(resting[0].offset, QPointF(0, 2));
    EXPECT_EQ(resting[0].blurRadius, 10);
    EXPECT_EQ(AppShadow::resting(Brightness::light)[0].color.alpha(), 15);

    const QList<BoxShadow> floating = AppShadow::floating(Brightness::light);
    // The shadows are checked by position, so swapping the two entries fails even though the same
    // shadows are present.
    ASSERT_EQ(floating.size(), 2);
    EXPECT_EQ(floating[0].color, rgba(0x000000, 41));
    EXPECT_EQ(floating[0].offset, QPointF(0, 16));
    EXPECT_EQ(floating[0].blurRadius, 40);
    EXPECT_EQ(floating[1].color, rgba(0x000000, 15));
    EXPECT_EQ(floating[1].blurRadius, 8);
    const QList<BoxShadow> darkFloating = AppShadow::floating(Brightness::dark);
    EXPECT_EQ(darkFloating[0].color.alpha(), 153);
    EXPECT_EQ(darkFloating[1].color.alpha(), 102);
}

TEST(AppTheme, type_scale_gives_pixel_sized_fonts)
{
    const TextTheme &t = light.textTheme;
    const struct
    {
        const char *role;
        const TextStyle &style;
        int size, weight;
        // Spacing is in pixels, negative values drawing letters together; line height is a factor
        // of the font size, with 0 where the style sets none.
        qreal spacing, height;
    } rows[] = {
        {"displayLarge", t.displayLarge, 32, 600, -0.9, 0},  {"displaySmall", t.displaySmall, 24, 600, -0.6, 0},
        {"titleLarge", t.titleLarge, 20, 600, -0.4, 0},      {"titleMedium", t.titleMedium, 15, 600, -0.1, 0},
        {"titleSmall", t.titleSmall, 14, 600, 0, 0},         {"bodyLarge", t.bodyLarge, 15, 400, 0, 1.5},
        {"bodySmall", t.bodySmall, 12, 400, 0, 1.45},        {"labelLarge", t.labelLarge, 14, 500, 0, 0},
        {"labelSmall", t.labelSmall, 11, 500, 0.9, 0},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(r.style.pixelSize, r.size) << r.role;
        EXPECT_EQ(r.style.weight, r.weight) << r.role;
        EXPECT_DOUBLE_EQ(r.style.letterSpacing, r.spacing) << r.role;
        EXPECT_DOUBLE_EQ(r.style.lineHeight, r.height) << r.role;
        const QFont f = r.style.font();
        EXPECT_EQ(f.pixelSize(), r.size) << r.role;
        EXPECT_EQ(f.weight(), r.weight) << r.role;
        // For example, -0.9 is -57.6 sixty-fourths and can only be stored as a whole number of
        // them, so the value read back is off by less than one step.
        EXPECT_NEAR(f.letterSpacing(), r.spacing, 1.0 / 64) << r.role; // Qt keeps 26.6 fixed point
        // A font without letter spacing may keep Qt's default percentage type, so the type matters
        // only where a spacing was set.
        if (r.spacing != 0) {
            EXPECT_EQ(f.letterSpacingType(), QFont::AbsoluteSpacing) << r.role;
        }
    }
    EXPECT_DOUBLE_EQ(t.bodyMedium.lineSpacing(), 21);
    EXPECT_EQ(light.filledButton.text.pixelSize, t.labelLarge.pixelSize);
}

TEST(AppTheme, the_font_resolves_to_liberation_sans_with_tabular_digits)
{
    const TextTheme &t = light.textTheme;
    const QStringList figures = {QStringLiteral("00:00"), QStringLiteral("11:11"), QStringLiteral("17:47"),
                                 QStringLiteral("21:12"), QStringLiteral("99:99")};
    // The sample spans sizes from 32 down to 11 and both negative and positive letter spacing.
    for (const TextStyle *style : {&t.displayLarge, &t.titleMedium, &t.bodyMedium, &t.labelSmall}) {
        // QFontInfo reports the font actually found, not the one requested, so a missing font
        // shows up here before the widths are measured.
        EXPECT_EQ(QFontInfo(style->font()).family(), QStringLiteral("Liberation Sans"));
        const QFontMetricsF m(style->tabularFont());
        const qreal zero = m.horizontalAdvance(QLatin1Char('0'));
        for (char d = '1'; d <= '9'; ++d)
            EXPECT_DOUBLE_EQ(m.horizontalAdvance(QLatin1Char(d)), zero) << "digit " << d << " at " << style->pixelSize;
        // Equal single digits are not enough, since kerning acts on pairs; whole times are
        // measured so that a running countdown keeps its width.
        for (const QString &s : figures)
            EXPECT_DOUBLE_EQ(m.horizontalAdvance(s), m.horizontalAdvance(figures[0])) << s.toStdString();
    }
    // The plain font kerns some digit pairs, which is why figures take the tabular font.
    const QFontMetricsF kerned(t.displayLarge.font());
    // If this stops holding, the plain font no longer kerns "11" and the equal widths above would
    // not show that the tabular font makes a difference.
    EXPECT_LT(kerned.horizontalAdvance(QStringLiteral("11:11")), kerned.horizontalAdvance(QStringLiteral("00:00")));
}
