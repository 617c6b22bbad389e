#pragma once
// The type scale: fifteen text styles in pixel sizes, in the application's font.
#include <QColor>
#include <QFont>
#include <QStringList>

namespace lumivanta {

struct TextStyle
{
    int pixelSize = 14;
    int weight = 400;          // CSS weight: 400 regular, 500 medium, 600 semibold
    qreal letterSpacing = 0;   // logical pixels, added after every character
    qreal lineHeight = 0;      // a multiple of the size; 0 keeps the font's own line spacing
    QColor color;

    // The font of this style (pixel size, weight, absolute letter spacing).
    QFont font() const;
    // The font for figures that must not jitter (times, counters): its digits share one
    // advance, and kerning, which Liberation Sans applies between some digits ("11"), is off.
    QFont tabularFont() const;
    // The distance between two baselines in pixels.
    qreal lineSpacing() const;
};

struct TextTheme
{
    TextStyle displayLarge, displayMedium, displaySmall;
    TextStyle headlineLarge, headlineMedium, headlineSmall;
    TextStyle titleLarge, titleMedium, titleSmall;
    TextStyle bodyLarge, bodyMedium, bodySmall;
    TextStyle labelLarge, labelMedium, labelSmall;
};

struct AppType
{
    // Liberation Sans first: a neutral sans with the proportions of the usual desktop UI fonts,
    // whose digits share one advance; DejaVu Sans fills in the glyphs it lacks.
    static QStringList fontFamilies();

    static constexpr TextTheme themeFor(QColor text, QColor faint)
    {
        return TextTheme{
            .displayLarge = {32, 600, -0.9, 0, text},
            .displayMedium = {32, 600, -0.9, 0, text},
            .displaySmall = {24, 600, -0.6, 0, text},
            .headlineLarge = {24, 600, -0.6, 0, text},
            .headlineMedium = {20, 600, -0.4, 0, text},
            .headlineSmall = {20, 600, -0.4, 0, text},
            .titleLarge = {20, 600, -0.4, 0, text},
            .titleMedium = {15, 600, -0.1, 0, text},
            .titleSmall = {14, 600, 0, 0, text},
            .bodyLarge = {15, 400, 0, 1.5, text},
            .bodyMedium = {14, 400, 0, 1.5, text},
            .bodySmall = {12, 400, 0, 1.45, faint},
            .labelLarge = {14, 500, 0, 0, text},
            .labelMedium = {12, 500, 0, 0, text},
            .labelSmall = {11, 500, 0.9, 0, faint},
        };
    }
};

} // namespace lumivanta
