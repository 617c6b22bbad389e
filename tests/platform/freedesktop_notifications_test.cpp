#include "platform/freedesktop_notifications.h"
#include "tests/support/private_bus.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lumivanta;
using test::FakeDBusService;
using test::PrivateBus;
using ::testing::ElementsAre;

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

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

TEST(FreedesktopNotifications, without_a_bus_there_is_no_answer_and_no_failure)
{
    FreedesktopNotifications notifications; // the test's session bus is disabled
    EXPECT_EQ(test::wait(notifications.initialize(breakSetup())), std::nullopt);
    EXPECT_EQ(test::wait(notifications.requestPermissions({})), std::nullopt);
    EXPECT_FALSE(test::wait(notifications.launchDetails()).didLaunchFromNotification);
    EXPECT_NO_THROW(test::wait(notifications.cancel(2)));
}

TEST(FreedesktopNotifications, answers_whether_a_server_is_on_the_bus_and_leaves_its_notifications_alone)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    FreedesktopNotifications notifications(bus.connect());
    EXPECT_EQ(test::wait(notifications.initialize(breakSetup())), false);

    FakeDBusService server(bus, kService, kPath);
    server.on(QStringLiteral("GetServerInformation"), [](const QDBusMessage &call) {
        return call.createReply({QStringLiteral("fake"), QStringLiteral("test"), QStringLiteral("1"), QStringLiteral("1.2")});
    });
    EXPECT_EQ(test::wait(notifications.initialize(breakSetup())), true);
    EXPECT_EQ(test::wait(notifications.requestPermissions({})), true);

    // Another program's notification may hold server id 2: cancelling ours must not close it.
    test::wait(notifications.cancel(2));
    EXPECT_THAT(server.calls, ElementsAre("GetServerInformation", "GetServerInformation"));

    // A category becomes the Notify actions: key, title, key, title.
    EXPECT_THAT(notifications.actionsOf(QStringLiteral("all")),
                ElementsAre("skip_break", "Skip Break", "snooze_2_min", "+2 min"));
    EXPECT_TRUE(notifications.actionsOf(QStringLiteral("none")).isEmpty());
}
