/*
 * Turns the plain numbers of a text style into Qt fonts and distances; font() is the base on which
 * tabularFont() and the fallback of lineSpacing() build.
 */
#include "app/utils/app_type.h"

#include <QFontMetricsF>

namespace lumivanta {

QStringList AppType::fontFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QFont TextStyle::font() const
{
    QFont f;
    f.setFamilies(AppType::fontFamilies());
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

QFont TextStyle::tabularFont() const
{
    QFont f = font();
    f.setKerning(false);
    return f;
}

qreal TextStyle::lineSpacing() const
{
    // Size 14 with lineHeight 1.5 gives 21 pixels; with lineHeight 0 the font's metrics decide.
    return lineHeight > 0 ? lineHeight * pixelSize : QFontMetricsF(font()).lineSpacing();
}

} // namespace lumivanta
