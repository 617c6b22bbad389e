/*
 * Checks how the ambient background reaches its colours: at once while hidden, by a timed fade
 * while shown. Most cases start from Shown, which sets the light theme, the washes and the
 * intensity before showing, so the first checks find settled values. A fade is then watched
 * through isAnimating() and the shown colours, and waited for with a time limit.
 */
#include "app/widgets/ambient_background.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "tests/support/eventually.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

struct Shown
{
    Shown()
    {
        // The theme and washes are set before show(), while changes still apply without a fade; in
        // the other order the first checks would meet a running animation.
        applyTheme(app(), AppTheme::lightTheme());
        background.resize(400, 300);
        background.setPrimaryWash(Qt::blue);
        background.setSecondaryWash(Qt::green);
        background.setIntensity(1);
        background.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&background));
    }
    AmbientBackground background;
};

} // namespace

TEST(AmbientBackground, washes_have_their_colours_and_strength)
{
    Shown s;
    const Brightness b = Brightness::light;
    EXPECT_EQ(s.background.shownBackground(), currentTheme().scaffoldBackground);
    EXPECT_EQ(s.background.shownWash(0), withOpacity(Qt::blue, 0.22));
    EXPECT_EQ(s.background.shownWash(1), withOpacity(Qt::green, 0.18));
    EXPECT_EQ(s.background.shownWash(2), withOpacity(AppColor::amberOn(b), 0.10));
}

TEST(AmbientBackground, intensity_zero_shows_only_the_background)
{
    Shown s;
    s.background.hide();
    // Hidden first, so both changes are in the picture without waiting.
    s.background.setIntensity(0);
    s.background.setBackground(QColor(0x20, 0x40, 0x60));
    const QImage shot = s.background.grab().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299), QPoint(320, 40)})
        EXPECT_EQ(shot.pixel(at), qRgb(0x20, 0x40, 0x60));
}

TEST(AmbientBackground, changes_fade_over_320_ms_while_shown)
{
    Shown s;
    QElapsedTimer clock;
    clock.start();
    s.background.setIntensity(0.5);
    s.background.setPrimaryWash(Qt::red);
    EXPECT_TRUE(s.background.isAnimating());
    // Full strength is 0.22, so intensity 0.5 gives 0.22 * 0.5 = 0.11.
    EXPECT_NE(s.background.shownWash(0), withOpacity(Qt::red, 0.11)) << "no jump";
    ASSERT_TRUE(test::eventually([&] { return !s.background.isAnimating(); }, 2000));
    // The clock starts before the change; 300 leaves 20 ms of slack for timer steps.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(s.background.shownWash(0), withOpacity(Qt::red, 0.11));
}

TEST(AmbientBackground, animations_stop_while_hidden)
{
    Shown s;
    s.background.setPrimaryWash(Qt::red);
    ASSERT_TRUE(s.background.isAnimating());
    s.background.hide();
    EXPECT_FALSE(s.background.isAnimating()) << "hiding ends the fade at its target";
    EXPECT_EQ(s.background.shownWash(0), withOpacity(Qt::red, 0.22));

    s.background.setIntensity(0.35);
    s.background.setBackground(Qt::white);
    EXPECT_FALSE(s.background.isAnimating()) << "a change while hidden is taken at once";
    EXPECT_EQ(s.background.shownBackground(), QColor(Qt::white));
}

TEST(AmbientBackground, theme_change_fades_the_page_colour)
{
    Shown s;
    applyTheme(app(), AppTheme::darkTheme());
    EXPECT_TRUE(s.background.isAnimating());
    ASSERT_TRUE(test::eventually([&] { return !s.background.isAnimating(); }, 2000));
    // The page colour was never set by hand here, so it follows the theme.
    EXPECT_EQ(s.background.shownBackground(), hexColor(0x0F1116));
    EXPECT_EQ(s.background.shownWash(2), withOpacity(AppColor::amberOn(Brightness::dark), 0.10));
}
