/*
 * Gathers the page's service pointers in one place, three from the service locator and the window
 * control from its own accessor; the struct owns none of them.
 */
#include "app/screens/timer/timer_page_services.h"

#include "app/services/database_service.h"
#include "app/services/navigation_service.h"
#include "app/services/window_tray_window_control.h"
#include "app/timer/timer_service.h"
#include "app/utils/service_locator.h"

namespace lumivanta {

TimerPageServices TimerPageServices::fromRegistry()
{
    ServiceLocator &r = getIt();
    return {&r.get<TimerService>(), &r.get<NavigationService>(), &r.get<DatabaseService>(), &windowControl()};
}

} // namespace lumivanta
