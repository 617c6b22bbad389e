/*
 * Fills the Deps structures of the services and screens from the ServiceLocator. A plain get
 * creates a service on the spot when its lazy factory has not run yet, so these functions also
 * decide what is created together. Lookups that would lead back to a service still being built sit
 * in lambdas that run later: the timer service needs the window service, whose tray menu in turn
 * needs the timer service.
 */
#include "app/main/service_deps.h"
#include "platform/extra_windows.h"

#include "app/screens/timer/on_hold_sheet.h"
#include "app/services/database_service.h"
#include "app/services/error_logging_service.h"
#include "app/services/launch_at_login.h"
#include "app/services/navigation_service.h"
#include "app/services/notification_service.h"
#include "app/services/reminder_service.h"
#include "app/services/system_idle_service.h"
#include "app/services/timer_service_tray_timer.h"
#include "app/services/window_control.h"
#include "app/settings/settings_service.h"
#include "app/timer/database_timer_store.h"
#include "app/utils/app_config.h"
#include "app/utils/service_locator.h"
#include "core/detach.h"
#include "platform/channels/binary_messenger.h"
#include "platform/displays.h"
#include "platform/host_window.h"
#include "platform/ini_preferences_store.h"
#include "platform/root_view.h"
#include "platform/tray_icon.h"
#include "platform/window_appearance.h"
#include "platform/xdg_url_launcher.h"

#include <QCoreApplication>

namespace lumivanta {

namespace {
// Looked up when a report is made, so a failed lookup fails the report, not its caller.
QCoro::Task<> reportThroughErrorLogging(std::exception_ptr error, QVariantMap context, std::optional<QString> stack)
{
    // The parameters are values, so the coroutine's frame owns error, context and stack while a
    // detached report is suspended.
    co_await getIt().get<ErrorLoggingService>().logError(error, std::move(context), std::move(stack));
}

// A free coroutine, so the pointer is copied into its frame. A capturing lambda that was itself a
// coroutine would read it from the lambda object, which may be gone after a suspension.
QCoro::Task<int> holdsToday(DatabaseService *database)
{
    const DailyStats stats = co_await database->getTodayStats();
    co_return int(stats.onHoldCount);
}
} // namespace

SettingsService *createSettingsService(LaunchAtLogin &launchAtLogin)
{
    // Passes the report function rather than the logger, so creating the settings, which the
    // database and the timer need early, does not create ErrorLoggingService.
    return new SettingsService(std::make_shared<IniPreferencesStore>(), launchAtLogin, reportThroughErrorLogging);
}

// Runs inside the TimerService factory, so nothing looked up here may look up TimerService while
// it is being built.
TimerService::Deps timerServiceDeps(ServiceLocator &r)
{
    TimerService::Deps deps;
    // Lives as long as the service, until the process exits.
    deps.settings = &r.get<SettingsService>();
    deps.store = new DatabaseTimerStore(r.get<DatabaseService>());
    deps.idle = &r.get<SystemIdleService>();
    deps.windows = &r.get<WindowControl>();
    deps.navigation = &r.get<NavigationService>();
    deps.notifications = &r.get<NotificationService>();
    ReminderService &reminders = r.get<ReminderService>();
    deps.onFocusSecondTick = [&reminders](int secondsUntilBreak) { reminders.onFocusSecondTick(secondsUntilBreak); };
    deps.reportError = [](std::exception_ptr error, QVariantMap context, QString stack) {
        // The callback returns nothing to wait for, so the report runs detached. The optional
        // stack is always engaged here, even for an empty string.
        detach(reportThroughErrorLogging(std::move(error), std::move(context), std::move(stack)));
    };
    return deps;
}

TrayMenu::Deps trayMenuDeps(ServiceLocator &r)
{
    TrayMenu::Deps d;
    d.icon = &r.get<TrayIcon>();
    d.settings = &r.get<SettingsService>();
    d.navigation = &r.get<NavigationService>();
    // The one lookup of the timer service: the first one creates it.
    auto adapter = std::make_shared<std::unique_ptr<TimerServiceTrayTimer>>();
    ServiceLocator *registry = &r;
    // The adapter sits in a shared_ptr because std::function needs a copyable target; all copies
    // of the callback then share one adapter. While no TimerService is registered the result is
    // null, and the next call tries again.
    d.timer = [adapter, registry]() -> TrayTimer * {
        if (!*adapter && registry->isRegistered<TimerService>())
            *adapter = std::make_unique<TimerServiceTrayTimer>(registry->get<TimerService>());
        return adapter->get();
    };
    // onHoldSheetDeps looks up the timer service at once, so it is called only when the sheet
    // opens. Calling it here would recurse while the timer service's own factory is creating the
    // window service.
    d.showOnHoldSheet = [registry](QWidget *context) { return showOnHoldSheet(context, onHoldSheetDeps(*registry)); };
    d.exitProcess = [](int code) { QCoreApplication::exit(code); };
    return d;
}

OnHoldSheet::Deps onHoldSheetDeps(ServiceLocator &r)
{
    OnHoldSheet::Deps d;
    d.settings = &r.get<SettingsService>();
    TimerService *timer = &r.get<TimerService>();
    DatabaseService *database = &r.get<DatabaseService>();
    d.putOnHold = [timer](QDateTime until) { return timer->putOnHold(std::move(until)); };
    d.holdsToday = [database] { return holdsToday(database); };
    return d;
}

SettingsScreen::Deps settingsScreenDeps(ServiceLocator &r)
{
    // Shared by all calls and alive until the process exits, so the pointer in the returned Deps
    // outlasts the screen.
    static XdgUrlLauncher urls;
    SettingsScreen::Deps d;
    d.settings = &r.get<SettingsService>();
    d.urls = &urls;
    d.version = AppConfig::version();
    WindowTrayService *windows = &r.get<WindowTrayService>();
    d.createHiddenBreakWindows = [windows] { return windows->createHiddenBreakWindows(); };
    d.closeHiddenBreakWindows = [windows] { return windows->closeHiddenBreakWindows(); };
    return d;
}

TimerSettingsScreen::Deps timerSettingsScreenDeps(ServiceLocator &r)
{
    TimerSettingsScreen::Deps d;
    d.settings = &r.get<SettingsService>();
    TimerService *timer = &r.get<TimerService>();
    d.updateIdleSettings = [timer] { timer->updateIdleSettings(); };
    d.applyWorkingHours = [timer] { return timer->applyWorkingHours(); };
    return d;
}

DebugScreen::Deps debugScreenDeps(ServiceLocator &r)
{
    DebugScreen::Deps d;
    d.reminders = &r.get<ReminderService>();
    d.hostWindow = &r.get<HostWindow>();
    d.displays = &r.get<Displays>();
    WindowTrayService *windows = &r.get<WindowTrayService>();
    // The false is the argument that setupLocator's reminder callback passes as preview: reminders
    // from the debug screen are shown as real ones.
    d.showReminder = [windows](Reminder reminder) { return windows->showReminder(std::move(reminder), false); };
    d.showWindow = [windows] { return windows->showWindow(); };
    return d;
}

WindowTrayService::Deps windowTrayServiceDeps(ServiceLocator &r)
{
    WindowTrayService::Deps d;
    d.hostWindow = &r.get<HostWindow>();
    d.appearance = &r.get<WindowAppearance>();
    d.displays = &r.get<Displays>();
    d.rootView = &r.get<RootView>();
    d.hostMessenger = &hostMessenger();
    ServiceLocator *registry = &r;
    d.reportError = [registry](std::exception_ptr error, QVariantMap context, QString stack) {
        // Without a registered ErrorLoggingService the error is dropped here; otherwise the report
        // runs detached.
        if (registry->isRegistered<ErrorLoggingService>())
            detach(registry->get<ErrorLoggingService>().logError(std::move(error), std::move(context), std::move(stack)));
    };
    d.navigateToTimer = [registry] { return registry->get<NavigationService>().navigateToTimer(); };
    d.tray = trayMenuDeps(r);
    if (r.isRegistered<ExtraWindows>())
        d.extraWindows = &r.get<ExtraWindows>();
    d.windowChannels = &r.get<WindowMessenger>();
    return d;
}

MainChannelDeps mainChannelDeps(ServiceLocator &r)
{
    ServiceLocator *registry = &r;
    MainChannelDeps deps;
    // The written return types matter: a lambda's deduced return type drops the reference and
    // would ask for a copy of the service.
    deps.timer = [registry]() -> TimerService & { return registry->get<TimerService>(); };
    deps.windows = [registry]() -> WindowControl & { return registry->get<WindowControl>(); };
    deps.navigation = [registry]() -> NavigationService & { return registry->get<NavigationService>(); };
    deps.markReminderDone = [registry](QString id) { return registry->get<ReminderService>().markDone(std::move(id)); };
    return deps;
}

TimerPageServices timerPageServices(ServiceLocator &r)
{
    // Filled by position, so the order must match the struct's fields. A braced list is evaluated
    // from left to right, so the timer service is looked up first.
    return {&r.get<TimerService>(), &r.get<NavigationService>(), &r.get<DatabaseService>(), &r.get<WindowControl>()};
}

BreakScreen::Deps breakScreenDeps(ServiceLocator &r)
{
    return BreakScreen::Deps{&r.get<TimerService>(), &r.get<SettingsService>(), &r.get<NavigationService>(),
                             &r.get<WindowControl>()};
}

QuorvellinApp::Deps quorvellinAppDeps(ServiceLocator &r)
{
    QuorvellinApp::Deps d;
    d.settings = &r.get<SettingsService>();
    d.database = &r.get<DatabaseService>();
    d.windows = &r.get<WindowTrayService>();
    d.hostWindow = &r.get<HostWindow>();
    d.navigation = &r.get<NavigationService>();
    d.timer = &r.get<TimerService>();
    d.reminders = &r.get<ReminderService>();
    d.timerPage = timerPageServices(r);
    d.breakScreen = breakScreenDeps(r);
    d.settingsScreen = settingsScreenDeps(r);
    d.timerSettingsScreen = timerSettingsScreenDeps(r);
    d.debugScreen = debugScreenDeps(r);
    return d;
}

} // namespace lumivanta
