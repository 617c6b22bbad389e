#include "platform/freedesktop_notifications.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lumivanta;
using ::testing::ElementsAre;

namespace {
NotificationSetup breakSetup()
{
    NotificationSetup setup;
    setup.categories = {
        {QStringLiteral("all"), {{QStringLiteral("skip_break"), QStringLiteral("Skip Break")},
                                 {QStringLiteral("snooze_2_min"), QStringLiteral("+2 min")}}},
        {QStringLiteral("none"), {}},
    };
    return setup;
}
} // namespace

// Whether a start leaves the session's notification server alone is checked end to end.
TEST(FreedesktopNotifications, answers_unknown_and_keeps_the_categories_as_notify_actions)
{
    FreedesktopNotifications notifications;
    EXPECT_EQ(test::wait(notifications.initialize(breakSetup())), std::nullopt);
    EXPECT_EQ(test::wait(notifications.requestPermissions({})), std::nullopt);
    EXPECT_FALSE(test::wait(notifications.launchDetails()).didLaunchFromNotification);
    EXPECT_NO_THROW(test::wait(notifications.cancel(2)));

    // A category becomes the Notify actions: key, title, key, title.
    EXPECT_THAT(notifications.actionsOf(QStringLiteral("all")),
                ElementsAre("skip_break", "Skip Break", "snooze_2_min", "+2 min"));
    EXPECT_TRUE(notifications.actionsOf(QStringLiteral("none")).isEmpty());
}
