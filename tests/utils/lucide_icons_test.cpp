/*
 * Checks that icon names map to code points and that the icon font really draws them. Each known
 * name is looked up, turned into a glyph string, and painted into a small image whose solid pixels
 * are counted.
 */
#include "app/utils/lucide_icons.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace lumivanta;

TEST(LucideIcons, names_resolve_to_code_points_that_draw)
{
    const struct
    {
        const char *name;
        char32_t code;
    } icons[] = {{"alarmClock", 0xE03A}, {"bell", 0xE059}, {"coffee", 0xE096}, {"droplet", 0xE0B4}};
    ASSERT_FALSE(LucideIcons::family().isEmpty()) << "font registered from the resources";
    const QFont font = LucideIcons::font(24);
    EXPECT_EQ(font.pixelSize(), 24);
    const QFontMetrics metrics(font);
    for (const auto &icon : icons) {
        const QString name = QLatin1String(icon.name);
        ASSERT_EQ(LucideIcons::codepoint(name), std::optional<char32_t>(icon.code)) << icon.name;
        EXPECT_EQ(LucideIcons::glyph(name), QString::fromUcs4(&icon.code, 1));
        EXPECT_TRUE(metrics.inFontUcs4(icon.code)) << icon.name;

        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it must be cleared before its pixels are
        // counted.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, LucideIcons::glyph(name));
        // Painting has to be finished before the pixels are read.
        p.end();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(inked, 20) << icon.name << " draws a visible glyph";
    }
    // Lookup is exact: "alarmClock" is known, but its hyphenated and capitalised spellings are
    // not. An unknown name gives no code point and an empty glyph.
    for (const char *unknown : {"", "alarm-clock", "AlarmClock", "noSuchIcon"}) {
        EXPECT_EQ(LucideIcons::codepoint(QLatin1String(unknown)), std::nullopt) << unknown;
        EXPECT_TRUE(LucideIcons::glyph(QLatin1String(unknown)).isEmpty());
    }
}
