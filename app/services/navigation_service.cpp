/*
 * Sets the page cell that readers follow; the navigation tasks never suspend, so the page has
 * already changed when a caller gets the task back.
 */
#include "app/services/navigation_service.h"

namespace lumivanta {

void NavigationService::navigateTo(NavigationItem item) { currentItem = item; }

QCoro::Task<> NavigationService::navigateToTimer()
{
    navigateTo(NavigationItem::timer);
    co_return;
}

QCoro::Task<> NavigationService::navigateToBreak()
{
    navigateTo(NavigationItem::breakTime);
    co_return;
}

QCoro::Task<> NavigationService::navigateToSettings()
{
    navigateTo(NavigationItem::settings);
    co_return;
}

QWidget *NavigationService::currentContext() const { return navigatorKey.currentContext(); }

} // namespace lumivanta
