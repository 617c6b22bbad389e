#include "app/services/notification_service.h"
#include "core/errors.h"
#include "tests/support/fake_local_notifications.h"
#include "tests/support/wait.h"

#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lumivanta;
using test::FakeLocalNotifications;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {
QCoro::Task<> done() { co_return; }
// The message is taken by value because a coroutine copies its parameters into its own frame. The
// co_return makes this a coroutine, so the error is raised where the task is awaited.
QCoro::Task<> failing(QString message)
{
    throw AppError(message);
    co_return;
}

// The service over a fake facility, with hooks that record what the timer and window are asked.
struct Subject
{
    Subject()
    {
        auto owned = std::make_unique<FakeLocalNotifications>();
        // The raw pointer is taken before owned is moved into the service, which then owns the
        // fake. It is valid as long as service lives.
        facility = owned.get();
        NotificationHooks hooks;
        // Reads the member at each call, so a test can change the setting after the service is
        // built.
        hooks.snoozeMinutes = [this] { return snoozeMinutes; };
        hooks.hasTimer = [this] { return hasTimer; };
        hooks.skipUpcomingBreak = [this] { calls << QStringLiteral("skip"); return done(); };
        // The call is recorded before the outcome is chosen, so a failed snooze still shows up in
        // calls.
        hooks.snooze = [this](int m) {
            calls << QStringLiteral("snooze %1").arg(m);
            return snoozeFailure.isEmpty() ? done() : failing(snoozeFailure);
        };
        hooks.closeToTray = [this] { calls << QStringLiteral("closeToTray"); return done(); };
        service = std::make_unique<NotificationService>(std::move(owned), std::move(hooks));
    }
    void respond(QString action, QString payload = {})
    {
        test::wait(service->onNotificationResponse({std::move(action), std::move(payload)}));
    }

    FakeLocalNotifications *facility;
    std::unique_ptr<NotificationService> service;
    int snoozeMinutes = 5;
    bool hasTimer = true;
    QString snoozeFailure;
    QStringList calls;
};

// Gives each action as "id=title", for example "snooze_2_min=+2 min", so one matcher checks ids,
// titles and their order.
QStringList titles(const NotificationCategory &category)
{
    QStringList out;
    for (const NotificationAction &a : category.actions)
        out << a.id + QLatin1Char('=') + a.title;
    return out;
}
} // namespace

TEST(NotificationService, sets_up_the_categories_once_with_the_snooze_minutes_of_that_moment)
{
    Subject s;
    testing::internal::CaptureStdout();
    test::wait(s.service->initialize());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("📱 NotificationService initialized\n"));
    // The setting changes between the two calls. The second initialize() must not reach the
    // facility, so the titles below still say +5.
    s.snoozeMinutes = 7;
    test::wait(s.service->initialize());
    EXPECT_EQ(s.facility->initializations, 1);
    EXPECT_TRUE(s.service->initialized());

    const NotificationSetup &setup = s.facility->setup;
    ASSERT_EQ(setup.categories.size(), 4);
    EXPECT_EQ(setup.categories[0].id, "break_reminder_all");
    EXPECT_THAT(titles(setup.categories[0]),
                ElementsAre("skip_break=Skip Break", "snooze_2_min=+2 min", "snooze_custom=+5 min"));
    EXPECT_EQ(setup.categories[1].id, "break_reminder_skip_only");
    EXPECT_THAT(titles(setup.categories[1]), ElementsAre("skip_break=Skip Break"));
    EXPECT_EQ(setup.categories[2].id, "break_reminder_snooze_only");
    EXPECT_THAT(titles(setup.categories[2]), ElementsAre("snooze_2_min=+2 min", "snooze_custom=+5 min"));
    EXPECT_EQ(setup.categories[3].id, "break_reminder_none");
    EXPECT_THAT(setup.categories[3].actions, IsEmpty());
    EXPECT_TRUE(setup.permissions.alert && setup.permissions.sound && setup.permissions.badge);
    EXPECT_FALSE(setup.permissions.provisional || setup.permissions.critical);

    // The title kept 5; choosing the action snoozes by the setting of now.
    ASSERT_TRUE(setup.onResponse);
    // The callback returns before the work is done, so the checks below run the event loop until
    // the hooks have been called, for at most 1000 ms.
    setup.onResponse({QStringLiteral("snooze_custom"), {}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.calls.size() == 2; }, 1000));
    EXPECT_THAT(s.calls, ElementsAre("snooze 7", "closeToTray"));
    // The permission request is also waited for, as it need not have been made by the time
    // initialize() finishes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.facility->permissionRequests == 1; }, 1000));
}

TEST(NotificationService, a_failing_facility_fails_the_set_up)
{
    Subject s;
    // Set before initialize(), since the fake fails during that call. The service must not count
    // itself as initialized afterwards.
    s.facility->initializeFailure = QStringLiteral("no facility");
    EXPECT_THROW(test::wait(s.service->initialize()), AppError);
    EXPECT_FALSE(s.service->initialized());
}

TEST(NotificationService, routes_an_action_by_its_id_or_payload)
{
    // The action id and the payload are both searched, and the first rule that matches either of
    // them wins. A custom snooze takes its minutes from the setting, 5 here, so "snooze_custom_10"
    // also snoozes by 5.
    struct Case
    {
        const char *action;
        const char *payload;
        QStringList calls;
    };
    const QStringList none;
    const Case cases[] = {
        {"skip_break", "", {"skip", "closeToTray"}},
        {"", "skip_break", {"skip", "closeToTray"}},
        {"snooze_2_min", "skip_break", {"skip", "closeToTray"}}, // skip is tested first
        {"snooze_2_min", "", {"snooze 2", "closeToTray"}},
        {"", "snooze_2_min", {"snooze 2", "closeToTray"}},
        {"snooze_custom", "", {"snooze 5", "closeToTray"}},
        {"", "snooze_custom_10", {"snooze 5", "closeToTray"}}, // the number in it counts for nothing
        {"snooze_custom_3", "", {"snooze 5", "closeToTray"}},
        {"default", "reminder", none},
    };
    for (const Case &c : cases) {
        // A new Subject per case keeps the recorded calls of one case out of the next.
        Subject s;
        s.respond(QString::fromUtf8(c.action), QString::fromUtf8(c.payload));
        EXPECT_EQ(s.calls, c.calls) << c.action << " / " << c.payload;
    }
}

TEST(NotificationService, a_response_is_printed_and_ignored_without_a_timer)
{
    Subject s;
    s.hasTimer = false;
    testing::internal::CaptureStdout();
    // The payload is a null QString, which the log prints as "null". The response is still logged
    // before the missing timer stops it.
    test::wait(s.service->onNotificationResponse(
        {QStringLiteral("skip_break"), QString(), NotificationResponseType::selectedNotification}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, HasSubstr("📱 Notification response: actionId=skip_break, payload=null, type=selectedNotification\n"));
    EXPECT_THAT(out, HasSubstr("No TimerService registered"));
    EXPECT_THAT(s.calls, IsEmpty());
}

TEST(NotificationService, a_failing_action_is_printed_and_the_window_stays)
{
    Subject s;
    s.snoozeFailure = QStringLiteral("timer gone");
    testing::internal::CaptureStdout();
    s.respond(QStringLiteral("snooze_2_min"));
    // The error is caught in the service and printed, so respond() does not throw. closeToTray is
    // missing from the calls because it runs only after the action has succeeded.
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("❌ Error handling notification response: timer gone\n"));
    EXPECT_THAT(s.calls, ElementsAre("snooze 2"));
}

TEST(NotificationService, clearing_cancels_notification_two_and_never_fails)
{
    Subject s;
    testing::internal::CaptureStdout();
    test::wait(s.service->clearNotification());
    s.facility->cancelFailure = QStringLiteral("bus gone");
    test::wait(s.service->clearNotification());
    // The whole output is compared, so a further message in either call would fail the test.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "📱 Cleared notification with ID: 2\n"
                                                      "📱 Error clearing notification 2: bus gone\n");
    // The second attempt failed and is not in the list, so the one entry comes from the first.
    EXPECT_THAT(s.facility->cancelled, ElementsAre(2));
}

TEST(NotificationService, a_launch_from_a_notification_passes_its_response_on)
{
    Subject s;
    // The launch details are read during initialize(), so they are set before it. The response
    // then takes the same route as a live one, which is why the hooks are waited for.
    s.facility->launch = {true, NotificationResponse{QStringLiteral("skip_break"), {}}};
    testing::internal::CaptureStdout();
    test::wait(s.service->initialize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.calls.size() == 2; }, 1000));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("📱 App launched by notification: skip_break\n"));
    EXPECT_THAT(s.calls, ElementsAre("skip", "closeToTray"));
}
