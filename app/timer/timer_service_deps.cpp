// The timer's collaborators as the registry holds them.
#include "app/services/database_service.h"
#include "app/services/navigation_service.h"
#include "app/services/notification_service.h"
#include "app/services/reminder_service.h"
#include "app/services/system_idle_service.h"
#include "app/services/window_tray_window_control.h"
#include "app/settings/settings_service.h"
#include "app/timer/database_timer_store.h"
#include "app/timer/timer_service.h"
#include "app/utils/service_locator.h"

namespace lumivanta {

// The service keeps these pointers, so the registered objects must outlive it. The timer source
// stays at its default.
TimerService::Deps TimerService::Deps::fromRegistry()
{
    ServiceLocator &r = getIt();
    Deps deps;
    // Lives as long as the service, until the process exits.
    deps.settings = &r.get<SettingsService>();
    // TimerService never deletes the store, and each call creates another one, so call this once
    // per service.
    deps.store = new DatabaseTimerStore(r.get<DatabaseService>());
    deps.idle = &r.get<SystemIdleService>();
    deps.windows = &windowControl();
    deps.navigation = &r.get<NavigationService>();
    deps.notifications = &r.get<NotificationService>();
    ReminderService &reminders = r.get<ReminderService>();
    // Captures the registered object itself, not the local name, so the callback stays valid after
    // this function returns.
    deps.onFocusSecondTick = [&reminders](int secondsUntilBreak) { reminders.onFocusSecondTick(secondsUntilBreak); };
    return deps;
}

} // namespace lumivanta
