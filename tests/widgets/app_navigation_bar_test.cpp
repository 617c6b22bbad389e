/*
 * Tests the navigation rail from a single entry up to the whole bar. Entry colours are read twice,
 * as the target set at once by selection or hover and as the shown colour that fades towards it.
 * The bar is then checked for its geometry, glass and order of entries, and its timer settings
 * image for being drawn in a single colour.
 */
#include "app/widgets/app_navigation_bar.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/navigation_rail_item.h"
#include "app/widgets/tinted_svg.h"
#include "tests/support/eventually.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// Sends the enter or leave event straight to the widget, so hover does not depend on where the
// real pointer is. sendEvent() returns after delivery, which lets the events live on the stack.
void hover(QWidget *w, bool in)
{
    if (in) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}
} // namespace

TEST(NavigationRail, entry_colour_follows_selection_and_hover)
{
    applyTheme(app(), AppTheme::lightTheme());
    const ColorScheme &c = currentTheme().colors;
    NavigationRailItem item(QStringLiteral("timer"), QStringLiteral("Timer"), [] {});
    item.show();
    EXPECT_EQ(item.targetColour(), withOpacity(c.onSurface, 0.6));
    EXPECT_EQ(item.targetFill().alpha(), 0);
    hover(&item, true);
    EXPECT_EQ(item.targetColour(), c.onSurface);
    EXPECT_GT(item.targetFill().alpha(), 0) << "a faint fill while hovered";
    EXPECT_NE(item.shownColour(), c.onSurface) << "fades over 120 ms";
    ASSERT_TRUE(test::eventually([&] { return item.shownColour() == c.onSurface; }, 1000)) << item.shownColour().name().toStdString();

    item.setSelected(true);
    EXPECT_EQ(item.targetColour(), c.primary) << "selection wins over hover";
    // rgb() leaves out the alpha, so the selected fill may be a translucent primary.
    EXPECT_EQ(item.targetFill().rgb(), c.primary.rgb());
    hover(&item, false);
    EXPECT_EQ(item.targetColour(), c.primary);
    EXPECT_EQ(item.cursor().shape(), Qt::PointingHandCursor);
}

TEST(NavigationRail, is_80_px_of_square_borderless_chrome_with_entries_in_order)
{
    applyTheme(app(), AppTheme::lightTheme());
    AppNavigationBar rail(NavigationItem::health, [](NavigationItem) {}, false, [] {});
    rail.resize(80, 800);
    rail.show();
    EXPECT_EQ(rail.width(), AppNavigationBar::railWidth);
    EXPECT_EQ(rail.panel()->level(), GlassLevel::chrome);
    EXPECT_EQ(rail.panel()->radii(), CornerRadii::all(0));
    EXPECT_FALSE(rail.panel()->showBorder());
    EXPECT_EQ(rail.panel()->geometry(), QRect(0, 0, 79, 800)) << "the hairline takes x = 79";

    // Starts below zero so that an entry at y = 0 would still pass the first comparison.
    int previous = -1;
    for (NavigationItem page : {NavigationItem::timer, NavigationItem::health, NavigationItem::reminder,
                                NavigationItem::settingsTimer, NavigationItem::settings}) {
        // Mapped to the rail, since y() alone is relative to each entry's own parent.
        const int y = rail.entry(page)->mapTo(&rail, QPoint(0, 0)).y();
        EXPECT_GT(y, previous) << int(page);
        previous = y;
    }
    EXPECT_GT(rail.themeButton()->mapTo(&rail, QPoint(0, 0)).y(), previous);
    // A page without an entry gives null, so callers must check before using the result.
    EXPECT_EQ(rail.entry(NavigationItem::statistics), nullptr);
    EXPECT_TRUE(rail.entry(NavigationItem::health)->isSelected());
}

TEST(NavigationRail, timer_settings_icon_is_drawn_in_one_colour)
{
    const QColor colour(0x3D, 0x6F, 0xE5);
    // 24 px at a ratio of 2 gives an image of 48 x 48 pixels.
    const QImage icon = tintedSvg(QString::fromLatin1(AppNavigationBar::timerSettingsIcon), QSize(24, 24), 2, colour);
    ASSERT_FALSE(icon.isNull()) << "the image is in the resources";
    EXPECT_EQ(icon.size(), QSize(48, 48));
    int covered = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor px = icon.pixelColor(x, y);
            // Soft edge pixels are skipped; the colour is compared on fully opaque ones.
            if (px.alpha() < 255)
                continue;
            ++covered;
            EXPECT_EQ(px.rgb(), colour.rgb());
        }
    // Without this count, a fully transparent image would pass the loop above.
    EXPECT_GT(covered, 100);
}
