// The menu's seam over the registry's timer service: what it reads and the holds it starts.
#include "app/main/service_deps.h"
#include "app/services/tray_menu.h"
#include "app/utils/service_locator.h"
#include "tests/support/fake_tray_icon.h"
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;
using namespace std::chrono_literals;
using Phase = TrayTimerReading::Phase;

namespace {
// Registers the tray icon, settings and navigation but leaves the timer service out, so a test can
// see the menu both without it and with it. The registered functions return pointers to the
// fixture's own members.
class TrayMenuTimer : public TimerTest
{
protected:
    TrayMenuTimer()
    {
        getIt().resetForTests();
        getIt().registerLazySingleton<TrayIcon>([this] { return &icon; });
        getIt().registerLazySingleton<SettingsService>([this] { return settings.get(); });
        getIt().registerLazySingleton<NavigationService>([this] { return &navigation; });
    }
    // The body of a destructor runs before the members are destroyed, so the registry drops the
    // functions that capture this while the objects behind them still exist.
    ~TrayMenuTimer() override { getIt().resetForTests(); }

    FakeTrayIcon icon;
};
} // namespace

TEST_F(TrayMenuTimer, reads_the_registered_timer_and_holds_through_it)
{
    TrayMenu::Deps deps = trayMenuDeps(getIt());
    EXPECT_EQ(deps.timer(), nullptr) << "a timer without a registered timer service";

    int creations = 0;
    getIt().registerLazySingleton<TimerService>([this, &creations] {
        ++creations;
        return &start();
    });
    // The same deps object that gave null above now finds the service, so the lookup happens at
    // the call and not when the deps are built.
    TrayTimer *timer = deps.timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(creations, 1) << "the first lookup creates the timer service";
    EXPECT_EQ(timer->read().phase, Phase::other);
    EXPECT_FALSE(timer->read().holdUntil.has_value());

    wait(timer->suspend(1h));
    ASSERT_EQ(holdRows().size(), 1u);
    TrayTimerReading held = timer->read();
    EXPECT_EQ(held.holdUntil, time.clock.now().addSecs(3600));
    EXPECT_FALSE(held.outsideWorkingHours);

    run(90);
    wait(timer->resumeFromSuspension());
    TrayTimerReading focusing = timer->read();
    EXPECT_FALSE(focusing.holdUntil.has_value());
    EXPECT_EQ(focusing.phase, Phase::focusing);
    EXPECT_EQ(focusing.remainingSeconds, settings->focusDurationMinutes() * 60);

    wait(timer->takeBreak());
    EXPECT_EQ(timer->read().phase, Phase::onBreak);
    EXPECT_EQ(deps.timer(), timer);
    EXPECT_EQ(creations, 1);
}

TEST_F(TrayMenuTimer, a_hold_outside_the_working_hours_reads_as_such)
{
    // The start and end minutes are not set here. With the defaults of 480 and 1080, which are
    // 08:00 and 18:00, hour 19 lies past the end and the hold lasts until hour 8 of the next day.
    time.clock.setNow(at(2, 19));
    setPref("working_hours_enabled", true);
    setPref("working_hours_days", QStringLiteral("1,2,3,4,5"));
    getIt().registerLazySingleton<TimerService>([this] { return &start(); });
    const TrayMenu::Deps deps = trayMenuDeps(getIt());
    TrayTimer *timer = deps.timer();
    ASSERT_NE(timer, nullptr);
    // The local variable timer hides the fixture's method of the same name, so the call has to go
    // through this.
    const bool entered = wait(this->timer().applyWorkingHours());
    ASSERT_TRUE(entered);
    const TrayTimerReading r = timer->read();
    EXPECT_TRUE(r.outsideWorkingHours);
    EXPECT_EQ(r.holdUntil, at(3, 8));
}
