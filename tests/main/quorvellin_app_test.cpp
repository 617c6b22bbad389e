/*
 * Runs the application object over fake windows, displays and preferences and checks how it reacts
 * to dark mode, to a hidden window and to a first run. The fixture builds a real WindowTrayService
 * on the fakes, and appDeps prepares the preference and the timer before it hands out pointers to
 * everything. Effects may arrive through the event loop, so several tests poll for them with a
 * time limit.
 */
#include "app/main/quorvellin_app.h"
#include "app/screens/onboarding/onboarding_screen.h"
#include "app/services/reminder_service.h"
#include "app/services/window_tray_service.h"
#include "tests/support/fake_displays.h"
#include "tests/support/fake_host_window.h"
#include "tests/support/fake_root_view.h"
#include "tests/support/fake_window_appearance.h"
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
class QuorvellinAppTest : public test::TimerTest
{
protected:
    // Takes the addresses of members declared further down, which is fine in the body because by
    // then they have all been constructed.
    QuorvellinAppTest()
    {
        WindowTrayService::Deps deps;
        deps.hostWindow = &window;
        deps.appearance = &appearance;
        deps.displays = &displays;
        deps.rootView = &root;
        deps.hostMessenger = &hostChannel;
        windowService = std::make_unique<WindowTrayService>(std::move(deps));
    }

    // The first-run preference is stored before the app exists, since the app chooses its first
    // screen on construction. The pointers handed out stay owned by the fixture, so an app built
    // from them must go before it does, as the local ones in the tests do.
    QuorvellinApp::Deps appDeps(bool firstRun = false)
    {
        setPref("is_first_run", firstRun);
        TimerService &timer = start();
        QuorvellinApp::Deps d;
        d.settings = settings.get();
        d.database = database.get();
        d.windows = windowService.get();
        d.hostWindow = &window;
        d.navigation = &navigation;
        d.timer = &timer;
        // windows is a separate object from the base fixture, not the window declared below.
        d.timerPage = {&timer, &navigation, database.get(), &windows};
        d.breakScreen = {&timer, settings.get(), &navigation, &windows};
        d.reminders = &reminders;
        return d;
    }

    // Order matters: window and appearance are constructed from timeline, and windowService comes
    // after the fakes so that it is destroyed before them.
    test::Timeline timeline;
    test::FakeHostWindow window{timeline};
    test::FakeWindowAppearance appearance{timeline};
    test::FakeDisplays displays;
    test::FakeRootView root;
    InProcessMessenger hostChannel;
    std::unique_ptr<WindowTrayService> windowService;
    // Dereferences database during construction, so the base fixture must already have created it
    // in its own constructor.
    ReminderService reminders{*database, [](Reminder, bool) -> QCoro::Task<> { co_return; }};
};
} // namespace

TEST_F(QuorvellinAppTest, background_follows_dark_mode_and_the_toggle_stores_it)
{
    setPref("is_dark_mode", false);
    QuorvellinApp app(appDeps());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.background == QColor(0xFFEDF0F6u); }, 1000));
    ASSERT_NE(app.homeScreen(), nullptr);

    test::wait(settings->setDarkMode(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.background == QColor(0xFF0F1116u); }, 1000));
    EXPECT_EQ(prefs->values.value(QStringLiteral("is_dark_mode")), QVariant(true));
}

TEST_F(QuorvellinAppTest, hiding_the_window_saves_the_last_active_time)
{
    QuorvellinApp app(appDeps());
    // The app must have set this callback while it was constructed. Calling it directly takes the
    // place of a real window being hidden.
    ASSERT_TRUE(windowService->onWindowHidden);
    // Nothing may be stored yet, or the wait below would succeed without the callback having done
    // anything.
    ASSERT_FALSE(lastActive->stored.has_value());
    windowService->onWindowHidden();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastActive->stored.has_value(); }, 1000));
}

TEST_F(QuorvellinAppTest, a_first_run_shows_the_onboarding_until_it_completes)
{
    QuorvellinApp app(appDeps(true));
    EXPECT_TRUE(app.showOnboarding());
    ASSERT_NE(app.onboardingScreen(), nullptr);
    EXPECT_EQ(app.homeScreen(), nullptr);

    test::wait(app.onboardingScreen()->_finishOnboarding());
    EXPECT_EQ(prefs->values.value(QStringLiteral("is_first_run")), QVariant(false));
    EXPECT_FALSE(app.showOnboarding());
    ASSERT_NE(app.homeScreen(), nullptr);
    // The home screen is there as soon as onboarding finishes, but the old screen may be removed a
    // little later, so its removal is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.onboardingScreen() == nullptr; }, 1000));
}

// Two logged names differ from Qt's: ApplicationActive becomes "resumed" and ApplicationSuspended
// "paused", which matters when searching a log.
TEST(QuorvellinAppLifecycle, names_the_states_it_logs)
{
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationActive), QStringLiteral("resumed"));
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationInactive), QStringLiteral("inactive"));
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationHidden), QStringLiteral("hidden"));
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationSuspended), QStringLiteral("paused"));
}
