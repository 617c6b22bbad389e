/*
 * Checks that NavigationService keeps the current page in an observable value and tells its
 * observers about real changes only. Pages are set through navigateTo() or a shortcut task, and
 * both end in the same currentItem. The service also hands out the bound navigator widget without
 * keeping it alive.
 */
#include "app/services/navigation_service.h"
#include "tests/support/wait.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace lumivanta;

TEST(NavigationService, starts_on_the_timer_and_notifies_only_on_a_change_of_page)
{
    NavigationService navigation;
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    int notified = 0;
    auto notifier = navigation.currentItem.addNotifier([&] { ++notified; });

    // The timer is already the current page, so this must not notify.
    navigation.navigateTo(NavigationItem::timer);
    EXPECT_EQ(notified, 0);
    navigation.navigateTo(NavigationItem::health);
    navigation.navigateTo(NavigationItem::health);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::health);
}

TEST(NavigationService, shortcuts_set_their_page)
{
    struct Case
    {
        QCoro::Task<> (NavigationService::*go)();
        NavigationItem expected;
    };
    for (const Case &c : {Case{&NavigationService::navigateToBreak, NavigationItem::breakTime},
                          Case{&NavigationService::navigateToSettings, NavigationItem::settings},
                          Case{&NavigationService::navigateToTimer, NavigationItem::timer}}) {
        NavigationService navigation;
        // Starts from a page that no case expects. From the initial timer page, navigateToTimer
        // would pass even if it did nothing.
        navigation.navigateTo(NavigationItem::reminder);
        test::wait((navigation.*c.go)());
        EXPECT_EQ(navigation.currentItem.value(), c.expected);
    }
}

TEST(NavigationService, current_context_is_the_bound_navigator_while_it_lives)
{
    NavigationService navigation;
    EXPECT_EQ(navigation.currentContext(), nullptr);
    auto navigator = std::make_unique<QWidget>();
    navigation.navigatorKey.bind(navigator.get());
    EXPECT_EQ(navigation.currentContext(), navigator.get());
    // The widget is destroyed without being unbound, and the service must then answer null, not a
    // dangling pointer.
    navigator.reset();
    EXPECT_EQ(navigation.currentContext(), nullptr);
}
