/*
 * Fills the process-wide registry with factories in two steps, the host's platform facilities and
 * the main runtime's services. A factory runs at the first lookup of its type and fetches what it
 * needs from the same registry, so one lookup can create a chain of services. Whatever a factory
 * looks up must be registered by then, and its lookups must not lead back to its own type.
 */
#include "app/main/setup_locator.h"

#include "app/main/service_deps.h"
#include "app/services/database_service.h"
#include "app/services/error_logging_service.h"
#include "app/services/health_service.h"
#include "app/services/navigation_service.h"
#include "app/services/notification_service.h"
#include "app/services/reminder_service.h"
#include "app/services/settings_last_active_store.h"
#include "app/services/system_idle_service.h"
#include "app/services/window_tray_service.h"
#include "app/services/window_tray_window_control.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_service.h"
#include "app/utils/service_locator.h"
#include "platform/freedesktop_notifications.h"
#include "platform/crash_reporter.h"
#include "platform/displays.h"
#include "platform/extra_windows.h"
#include "platform/host_window.h"
#include "platform/idle_source.h"
#include "platform/root_view.h"
#include "platform/tray_icon.h"
#include "platform/window_appearance.h"
#include "platform/window_controller.h"

namespace lumivanta {

void registerPlatformFacilities(PlatformFacilities f)
{
    ServiceLocator &r = getIt();
    r.registerLazySingleton<WindowController>(std::move(f.windowController)); // extra windows
    // local notifications: registered here by the notifications facility
    r.registerLazySingleton<WindowAppearance>(std::move(f.windowAppearance));
    // bundle metadata: registered here by the bundle-metadata facility
    r.registerLazySingleton<Displays>(std::move(f.displays));
    // crash-reporting bridge, preferences store, SQLite (nothing to register), menu-bar status
    // item, URL opener: registered here by their facilities, in this order
    r.registerLazySingleton<TrayIcon>(std::move(f.trayIcon));
    r.registerLazySingleton<HostWindow>(std::move(f.hostWindow));
    r.registerLazySingleton<RootView>(std::move(f.rootView));
    r.registerLazySingleton<WindowMessenger>(std::move(f.windowChannels));
    // Stays unregistered without a factory: windowTrayServiceDeps takes the registration as the
    // sign that this runtime has extra windows.
    if (f.extraWindows)
        r.registerLazySingleton<ExtraWindows>(std::move(f.extraWindows));
}

void setupLocator(LaunchAtLogin &launchAtLogin)
{
    ServiceLocator &r = getIt();
    r.registerLazySingleton<NavigationService>([] { return new NavigationService; });
    // The factory keeps this address and runs at the first settings lookup, which may come long
    // after this function has returned, so the object must still exist then.
    LaunchAtLogin *launch = &launchAtLogin;
    r.registerLazySingleton<SettingsService>([launch] { return createSettingsService(*launch); });
    r.registerLazySingleton<DatabaseService>([] {
        // Creating the database also creates the settings, which its last-active store works on.
        return new DatabaseService(std::make_unique<SettingsLastActiveStore>(getIt().get<SettingsService>()));
    });
    r.registerLazySingleton<HealthService>([] { return new HealthService; });
    r.registerLazySingleton<NotificationService>([] {
        // The hooks look services up when they are called. The timer service takes
        // NotificationService as a collaborator, so fetching the timer while building it here
        // would recurse.
        NotificationHooks hooks;
        hooks.snoozeMinutes = [] { return getIt().get<SettingsService>().snoozeMinutes(); };
        // Asks isCreated, since the timer is registered from the start and a get would create it
        // just to answer.
        hooks.hasTimer = [] { return getIt().isCreated<TimerService>(); };
        // The timer's call is synchronous; the co_return makes the lambda a coroutine, which gives
        // the Task the hook has to return.
        hooks.skipUpcomingBreak = []() -> QCoro::Task<> {
            getIt().get<TimerService>().skipUpcomingBreak();
            co_return;
        };
        hooks.snooze = [](int minutes) -> QCoro::Task<> {
            getIt().get<TimerService>().snooze(minutes);
            co_return;
        };
        hooks.closeToTray = [] { return getIt().get<WindowTrayService>().closeToTray(); };
        return new NotificationService(std::make_unique<FreedesktopNotifications>(), std::move(hooks));
    });
    r.registerLazySingleton<WindowTrayService>([] { return new WindowTrayService(windowTrayServiceDeps(getIt())); });
    // The window service behind the timer's seam.
    r.registerLazySingleton<WindowControl>([] { return new WindowTrayWindowControl(getIt().get<WindowTrayService>()); });
    r.registerLazySingleton<ErrorLoggingService>([] { return new ErrorLoggingService(getIt().get<CrashReporter>()); });
    r.registerLazySingleton<ReminderService>([] {
        DatabaseService &database = getIt().get<DatabaseService>();
        WindowTrayService &windows = getIt().get<WindowTrayService>();
        return new ReminderService(database, [&windows](Reminder reminder, bool preview) {
            return windows.showReminder(std::move(reminder), preview);
        });
    });
    r.registerLazySingleton<SystemIdleService>([] {
        // The threshold is read once, at creation; a later change of the setting does not arrive
        // through this factory.
        return new SystemIdleService(getIt().get<SettingsService>().idleThresholdSeconds(), createIdleSource());
    });
    // The first lookup also creates, where they do not exist yet, the settings, database, idle,
    // window, navigation, notification and reminder services that timerServiceDeps asks for.
    r.registerLazySingleton<TimerService>([] { return new TimerService(timerServiceDeps(getIt())); });
}

} // namespace lumivanta
