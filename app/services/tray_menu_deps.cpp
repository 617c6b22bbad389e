// The menu's collaborators as the registry holds them, with the timer service behind the menu's seam.
#include "app/screens/timer/on_hold_sheet.h"
#include "app/services/database_service.h"
#include "app/services/navigation_service.h"
#include "app/services/tray_menu.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_service.h"
#include "app/utils/service_locator.h"

#include <QCoreApplication>

namespace lumivanta {

namespace {
// The menu's view of the timer service, private to this file. It borrows the service, which must
// outlive it.
class TimerServiceTrayTimer final : public TrayTimer
{
public:
    explicit TimerServiceTrayTimer(TimerService &timer) : _timer(timer) {}

    TrayTimerReading read() override
    {
        TrayTimerReading r;
        r.holdUntil = _timer._suspendedUntilSignal.value();
        r.outsideWorkingHours = _timer._holdReasonSignal.value() == HoldReason::schedule;
        const TimerState state = _timer._state.value();
        // States other than focusing and breaking all become other; the hold is carried separately
        // in holdUntil.
        r.phase = state == TimerState::focusing   ? TrayTimerReading::Phase::focusing
                  : state == TimerState::breaking ? TrayTimerReading::Phase::onBreak
                                                  : TrayTimerReading::Phase::other;
        r.remainingSeconds = _timer._remainingTime.value();
        return r;
    }
    QCoro::Task<> takeBreak() override { return _timer.takeBreak(); }
    QCoro::Task<> suspend(std::chrono::seconds duration) override { return _timer.suspend(duration); }
    QCoro::Task<> resumeFromSuspension() override { return _timer.resumeFromSuspension(); }

private:
    TimerService &_timer;
};

// A named coroutine with the pointer as a parameter, so the pointer lives in the coroutine's own
// frame while the query runs.
QCoro::Task<int> holdsToday(DatabaseService *database)
{
    const DailyStats stats = co_await database->getTodayStats();
    co_return int(stats.onHoldCount);
}

// Resolves the services when the sheet is opened. The callbacks keep raw pointers, so the
// registered services must outlive the sheet.
OnHoldSheet::Deps onHoldSheetDeps()
{
    OnHoldSheet::Deps deps;
    deps.settings = &getIt().get<SettingsService>();
    TimerService *timer = &getIt().get<TimerService>();
    DatabaseService *database = &getIt().get<DatabaseService>();
    deps.putOnHold = [timer](QDateTime until) { return timer->putOnHold(std::move(until)); };
    // This lambda only calls the coroutine. Were it a coroutine itself, its capture would vanish
    // with the lambda object while the task was still suspended.
    deps.holdsToday = [database] { return holdsToday(database); };
    return deps;
}
} // namespace

// Icon, settings and navigation are looked up at once and must already be registered. The timer is
// left for its first use.
TrayMenu::Deps TrayMenu::Deps::fromRegistry()
{
    ServiceLocator &r = getIt();
    Deps d;
    d.icon = &r.get<TrayIcon>();
    d.settings = &r.get<SettingsService>();
    d.navigation = &r.get<NavigationService>();
    // The one lookup of the timer service: the first one creates it.
    auto adapter = std::make_shared<std::unique_ptr<TimerServiceTrayTimer>>();
    // A std::function needs a copyable target, which a lambda owning a unique_ptr is not. The
    // shared holder solves that, and all copies of these dependencies share one adapter.
    d.timer = [adapter]() -> TrayTimer * {
        // While no timer is registered this yields null and stores nothing, so a later call tries
        // again.
        if (!*adapter && getIt().isRegistered<TimerService>())
            *adapter = std::make_unique<TimerServiceTrayTimer>(getIt().get<TimerService>());
        return adapter->get();
    };
    // The qualified name is needed: inside this struct the plain name finds the member being
    // assigned, not the free function.
    d.showOnHoldSheet = [](QWidget *context) { return lumivanta::showOnHoldSheet(context, onHoldSheetDeps()); };
    // Ends the Qt event loop with this code and returns to the caller, rather than ending the
    // process on the spot.
    d.exitProcess = [](int code) { QCoreApplication::exit(code); };
    return d;
}

} // namespace lumivanta
