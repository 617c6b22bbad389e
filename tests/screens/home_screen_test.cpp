/*
 * Drives the home screen with real widgets and checks what it shows for each page, timer state,
 * theme and language. A test moves the navigation service or assigns the timer property, and the
 * screen answers by swapping its page, marking a rail entry, adding or dropping the banner and
 * fading the background. The navigation service is shared by all tests, so `Home` puts it back on
 * the timer page before it builds a screen. Widgets are laid out and deleted by posted events, so
 * checks that depend on either call settle() first, and fades are waited for.
 */
#include "app/screens/home_screen.h"

#include "app/l10n/locale_frame.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"
#include "app/widgets/app_navigation_bar.h"
#include "app/widgets/custom_title_bar.h"
#include "app/widgets/drag_to_move_area.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/navigation_rail_item.h"
#include "app/widgets/window_frame_control.h"
#include "tests/support/eventually.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lumivanta;

namespace {

// The cast is unchecked: the test program must have created a QApplication, not just a
// QCoreApplication, before the first call.
QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// Made on the first call and never deleted, so it outlives every screen that follows it. Its
// current page carries over from one test to the next.
NavigationService &navigation()
{
    static NavigationService *const service = new NavigationService;
    return *service;
}

// processEvents() alone does not run deferred deletes when no event loop is active, so they are
// sent separately. Without the second call a replaced page would still be alive when a test checks
// that it is gone.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One screen with its own timer and theme, shown unless a test asks for it hidden. `screen` is
// declared last and so destroyed first, while the timer it is bound to and the counter its
// callback writes still exist.
struct Home
{
    explicit Home(bool dark = false, bool shown = true)
    {
        // The theme is set on the whole application, so it comes before the widgets are built and
        // has to be set again for each `Home`.
        applyTheme(app(), dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        navigation().navigateTo(NavigationItem::timer);
        screen = std::make_unique<HomeScreen>(navigation(), [this] { ++toggles; }, dark);
        // A binding, not a copy: assigning `timer` later reaches the screen at once.
        screen->setTimerState(QBindable<TimerState>(&timer).makeBinding());
        screen->resize(1200, 800);
        if (shown) {
            screen->show();
            settle(); // the tree built on showing is shown and laid out by posted events
        }
    }
    QProperty<TimerState> timer{TimerState::none};
    int toggles = 0;
    std::unique_ptr<HomeScreen> screen;
};

// Stands in for the native window. maximize() and unmaximize() change the flag that isMaximized()
// reports, so a second double click sees the result of the first. The question itself is not
// recorded, which keeps `calls` to the actions.
class RecordingWindow : public WindowFrameControl
{
public:
    QCoro::Task<> startDragging() override
    {
        calls << QStringLiteral("drag");
        co_return;
    }
    QCoro::Task<bool> isMaximized() override { co_return maximized; }
    QCoro::Task<> maximize() override
    {
        calls << QStringLiteral("maximize");
        maximized = true;
        co_return;
    }
    QCoro::Task<> unmaximize() override
    {
        calls << QStringLiteral("unmaximize");
        maximized = false;
        co_return;
    }
    QStringList calls;
    bool maximized = false;
};

} // namespace

// The timer state picks the colours, with idle counted as a break. The page picks the strength:
// both settings pages, statistics and debug stay at 0.35 whatever the timer does, while the others
// go from 0.6 without a timer to 1.0 with one.
TEST(HomeScreen, ambience_follows_the_page_and_the_timer)
{
    constexpr Brightness b = Brightness::light;
    const QColor tide = AppColor::tideOn(b), balm = AppColor::balmOn(b);
    struct Case
    {
        NavigationItem page;
        TimerState state;
        HomeAmbience expected;
    };
    const Case cases[] = {
        {NavigationItem::timer, TimerState::none, {tide, balm, 0.6}},
        {NavigationItem::health, TimerState::none, {tide, balm, 0.6}},
        {NavigationItem::settings, TimerState::none, {tide, balm, 0.35}},
        {NavigationItem::health, TimerState::focusing, {tide, hexColor(0x2F5BC4), 1.0}},
        {NavigationItem::reminder, TimerState::breaking, {balm, hexColor(0x0F7D68), 1.0}},
        {NavigationItem::settings, TimerState::breaking, {balm, hexColor(0x0F7D68), 0.35}},
        {NavigationItem::settingsTimer, TimerState::idle, {balm, hexColor(0x0F7D68), 0.35}},
        {NavigationItem::statistics, TimerState::focusing, {tide, hexColor(0x2F5BC4), 0.35}},
        {NavigationItem::debug, TimerState::none, {tide, balm, 0.35}},
        {NavigationItem::timer, TimerState::idle, {balm, hexColor(0x0F7D68), 1.0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(homeAmbience(c.page, c.state, b), c.expected) << int(c.page) << " " << int(c.state);
}

TEST(HomeScreen, rail_navigates_and_marks_the_current_page)
{
    Home home;
    AppNavigationBar *rail = home.screen->rail();
    ASSERT_NE(rail, nullptr);
    // A real click, so this covers the way from the rail through the navigation service and back
    // to the rail's marking.
    QTest::mouseClick(rail->entry(NavigationItem::health), Qt::LeftButton);
    EXPECT_EQ(navigation().currentItem.value(), NavigationItem::health);
    EXPECT_TRUE(rail->entry(NavigationItem::health)->isSelected());
    EXPECT_FALSE(rail->entry(NavigationItem::timer)->isSelected());

    QTest::mouseClick(rail->entry(NavigationItem::settingsTimer), Qt::LeftButton);
    EXPECT_EQ(navigation().currentItem.value(), NavigationItem::settingsTimer);

    // Pages without an entry select none.
    for (NavigationItem page : {NavigationItem::statistics, NavigationItem::debug}) {
        navigation().navigateTo(page);
        for (NavigationItem entry : {NavigationItem::timer, NavigationItem::health, NavigationItem::reminder,
                                     NavigationItem::settingsTimer, NavigationItem::settings})
            EXPECT_FALSE(rail->entry(entry)->isSelected()) << int(page);
    }
}

TEST(HomeScreen, pages_are_created_afresh_on_each_visit_and_kept_across_timer_changes)
{
    Home home;
    QList<NavigationItem> built;
    // Setting the factory on a shown screen rebuilds the current page at once. That is why `built`
    // starts with a timer entry before any navigation.
    home.screen->setPageFactory([&](NavigationItem page) {
        built << page;
        return HomeScreen::placeholderPage(page);
    });
    // QPointer turns null when the widget is deleted, so it can be asked about the page after it
    // is gone.
    QPointer<QWidget> first = home.screen->currentPage();
    home.timer = TimerState::focusing;
    EXPECT_EQ(home.screen->currentPage(), first.data()) << "a timer change keeps the page";

    navigation().navigateTo(NavigationItem::health);
    navigation().navigateTo(NavigationItem::timer);
    // The replaced page is only marked for deletion; this runs the deletes that the null check
    // below depends on.
    settle();
    // The timer change added no entry, and the second visit to the timer page built a new widget
    // instead of bringing back the first.
    EXPECT_EQ(built, (QList<NavigationItem>{NavigationItem::timer, NavigationItem::health, NavigationItem::timer}));
    EXPECT_TRUE(first.isNull()) << "the earlier timer page is gone";
    EXPECT_NE(home.screen->currentPage(), nullptr);
}

TEST(HomeScreen, nothing_is_built_while_the_window_is_hidden)
{
    Home home(false, false);
    int built = 0;
    // On a hidden screen, unlike a shown one, setting the factory builds nothing.
    home.screen->setPageFactory([&](NavigationItem page) {
        ++built;
        return HomeScreen::placeholderPage(page);
    });
    navigation().navigateTo(NavigationItem::health);
    home.timer = TimerState::focusing;
    EXPECT_EQ(built, 0);
    EXPECT_EQ(home.screen->frame(), nullptr);
    EXPECT_EQ(home.screen->currentPage(), nullptr);

    // Shown, it builds the page the navigation is on; hidden and released, the tree goes again.
    home.screen->show();
    settle();
    EXPECT_EQ(built, 1);
    ASSERT_NE(home.screen->rail(), nullptr);
    EXPECT_TRUE(home.screen->rail()->entry(NavigationItem::health)->isSelected());
    // The timer changed while there was no tree; the background built later still starts with the
    // focus colour.
    EXPECT_EQ(home.screen->background()->secondaryWash(), hexColor(0x2F5BC4));
    home.screen->hide();
    // Hiding alone keeps the tree; this call drops it, so the move to the settings page below has
    // nothing to update.
    home.screen->releaseContent();
    navigation().navigateTo(NavigationItem::settings);
    settle();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(home.screen->currentPage(), nullptr);
    home.screen->show();
    // Checked without settle(): the page is built during show() itself, not by a later event.
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(home.screen->rail()->entry(NavigationItem::settings)->isSelected());

    // Hidden without a release, the page it kept gives way to a move made meanwhile.
    home.screen->hide();
    navigation().navigateTo(NavigationItem::health);
    settle();
    // A move while hidden is only noted. The kept health or settings page is not replaced until
    // the screen is shown again.
    EXPECT_EQ(built, 2);
    home.screen->show();
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(home.screen->rail()->entry(NavigationItem::health)->isSelected());
}

TEST(HomeScreen, break_page_replaces_the_whole_frame_and_back)
{
    Home home;
    // Leaves from a page other than the timer, so the way back shows that the screen follows the
    // navigation and does not fall back to its first page.
    navigation().navigateTo(NavigationItem::reminder);
    navigation().navigateTo(NavigationItem::breakTime);
    settle();
    EXPECT_EQ(home.screen->frame(), nullptr);
    EXPECT_EQ(home.screen->rail(), nullptr);
    ASSERT_NE(home.screen->currentPage(), nullptr);
    // Without a frame the page is a direct child of the screen; on the way back it has to sit
    // inside the new frame again.
    EXPECT_EQ(home.screen->currentPage()->parentWidget(), home.screen.get()) << "fills the window";

    navigation().navigateTo(NavigationItem::reminder);
    settle();
    ASSERT_NE(home.screen->rail(), nullptr);
    EXPECT_TRUE(home.screen->rail()->entry(NavigationItem::reminder)->isSelected());
    EXPECT_TRUE(home.screen->frame()->isAncestorOf(home.screen->currentPage()));
}

TEST(HomeScreen, status_banner_shows_on_every_page_but_the_timer)
{
    Home home;
    int made = 0;
    // The factory returns a bare pointer and the test never deletes it, so the widget passes to
    // the screen. Nothing is made yet, because the screen is on the timer page.
    home.screen->setStatusBannerFactory([&] {
        ++made;
        return new QWidget;
    });
    EXPECT_EQ(home.screen->statusBanner(), nullptr);
    navigation().navigateTo(NavigationItem::reminder);
    EXPECT_NE(home.screen->statusBanner(), nullptr);
    home.timer = TimerState::focusing;
    navigation().navigateTo(NavigationItem::health);
    EXPECT_NE(home.screen->statusBanner(), nullptr);
    // Neither the timer change nor the move from one page with a banner to another made a second
    // one.
    EXPECT_EQ(made, 1) << "kept between pages with a banner";
    navigation().navigateTo(NavigationItem::timer);
    EXPECT_EQ(home.screen->statusBanner(), nullptr);
}

TEST(HomeScreen, background_fades_to_the_focus_washes)
{
    Home home;
    navigation().navigateTo(NavigationItem::health);
    home.screen->show();
    AmbientBackground *bg = home.screen->background();
    // The timer and health pages share 0.6 while no timer runs, so no fade is under way when the
    // focus phase begins.
    EXPECT_DOUBLE_EQ(bg->intensity(), 0.6);
    home.timer = TimerState::focusing;
    // secondaryWash() and intensity() give the goal of the fade as soon as it starts. shownWash()
    // gives what is painted, which matches only at the end, so it is read after the wait.
    EXPECT_EQ(bg->secondaryWash(), hexColor(0x2F5BC4));
    EXPECT_DOUBLE_EQ(bg->intensity(), 1.0);
    EXPECT_TRUE(bg->isAnimating()) << "fades instead of jumping";
    ASSERT_TRUE(test::eventually([&] { return !bg->isAnimating(); }, 2000));
    EXPECT_EQ(bg->shownWash(1), withOpacity(hexColor(0x2F5BC4), 0.18));
}

TEST(HomeScreen, theme_button_toggles_and_says_the_other_mode_in_english)
{
    LocaleFrame frame(LocaleFrame::mainLanguages);
    // The app is switched to German so that the English tooltips below prove that these texts are
    // not translated.
    frame.setLanguage(QStringLiteral("de"));
    for (const bool dark : {false, true}) {
        Home home(dark);
        GlyphButton *button = home.screen->rail()->themeButton();
        // The button names and pictures the mode a click would lead to: a dark screen offers the
        // sun and "Light Mode".
        EXPECT_EQ(button->toolTip(), dark ? QStringLiteral("Light Mode") : QStringLiteral("Dark Mode"));
        EXPECT_EQ(button->icon(), dark ? QStringLiteral("sun") : QStringLiteral("moon"));
        QTest::mouseClick(button, Qt::LeftButton);
        // The click only runs the callback. Each round has a new `Home`, so the count starts at 0
        // again.
        EXPECT_EQ(home.toggles, 1);
    }
}

TEST(HomeScreen, rail_relabels_when_the_language_changes)
{
    LocaleFrame frame(LocaleFrame::mainLanguages);
    Home home;
    home.screen->show();
    // Kept across the language change on purpose: the same entry must get a new text, not be
    // replaced by another widget.
    NavigationRailItem *health = home.screen->rail()->entry(NavigationItem::health);
    EXPECT_EQ(health->label()->text(), QStringLiteral("Health"));
    frame.setLanguage(QStringLiteral("de"));
    settle();
    EXPECT_EQ(health->label()->text(), QStringLiteral("Gesundheit"));
    EXPECT_EQ(home.screen->rail()->entry(NavigationItem::settingsTimer)->label()->text(),
              QStringLiteral("Timer-Einstellungen"));
}

TEST(HomeScreen, title_strip_drags_and_double_click_zooms)
{
    Home home;
    RecordingWindow window;
    home.screen->setWindowControl(&window);
    home.screen->show();
    DragToMoveArea *strip = home.screen->frame()->dragArea();
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 1200, CustomTitleBar::stripHeight));
    // childAt() returns the topmost child, and x = 40 lies above the rail, so the strip gets the
    // mouse there first.
    EXPECT_EQ(home.screen->childAt(QPoint(40, 20)), strip) << "the strip lies over the rail and the page";

    // The move of 40 pixels with the button held turns the press into a drag; a press alone would
    // not be told from a click.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(600, 20));
    QTest::mouseMove(strip, QPoint(640, 30));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(640, 30));
    QTest::mouseDClick(strip, Qt::LeftButton, {}, QPoint(600, 20));
    QTest::mouseDClick(strip, Qt::LeftButton, {}, QPoint(600, 20));
    // The window's methods are coroutines, so the calls are waited for. The first double click
    // finds the window not maximized and maximizes it, the second finds it maximized and restores
    // it; neither may add another drag.
    ASSERT_TRUE(test::eventually([&] { return window.calls.size() == 3; }, 1000)) << window.calls.size();
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("drag"), QStringLiteral("maximize"), QStringLiteral("unmaximize")}));
}

// Takes three shots for each pair of language and theme, twelve in all, and checks one detail in
// the pixels of each.
TEST(HomeScreen, screenshots_in_both_themes_and_languages)
{
    LocaleFrame frame(LocaleFrame::mainLanguages);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        frame.setLanguage(language);
        for (const bool dark : {false, true}) {
            Home home(dark);
            home.screen->show();
            const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            struct Shot
            {
                NavigationItem page;
                TimerState state;
                const char *name;
            };
            for (const Shot &s : {Shot{NavigationItem::timer, TimerState::none, "timer"},
                                  Shot{NavigationItem::health, TimerState::focusing, "health-focusing"},
                                  Shot{NavigationItem::settings, TimerState::breaking, "settings-break"}}) {
                navigation().navigateTo(s.page);
                home.timer = s.state;
                // Changing page or timer starts a fade. A shot taken before its end would show
                // mixed colours that differ from run to run.
                ASSERT_TRUE(test::eventually([&] { return !home.screen->background()->isAnimating(); }, 2000));
                settle();
                // The name carries page, theme and language, for example home-timer-dark-en, so no
                // shot replaces another.
                const QImage shot = test::screenshot(
                    *home.screen, QStringLiteral("home-%1-%2-%3").arg(QLatin1String(s.name), theme, language));
                // The rail's hairline at x = 79: a little darker (light) or lighter (dark) than the
                // glass beside it.
                const QRgb line = shot.pixel(79, 400), glass = shot.pixel(70, 400);
                // qGray() reduces each pixel to one brightness, so the comparison holds for any
                // tint of the background. The direction flips with the theme, since the line must
                // stand out from dark glass by being lighter and from light glass by being darker.
                if (dark)
                    EXPECT_GT(qGray(line), qGray(glass)) << s.name;
                else
                    EXPECT_LT(qGray(line), qGray(glass)) << s.name;
            }
        }
    }
}
