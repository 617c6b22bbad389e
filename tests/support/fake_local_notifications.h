#pragma once
// A local-notifications facility that records what it is asked and answers what the test sets.
#include "platform/local_notifications.h"

#include <QString>

namespace lumivanta::test {

class FakeLocalNotifications final : public LocalNotifications
{
public:
    QCoro::Task<std::optional<bool>> initialize(NotificationSetup setup) override;
    QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissions permissions) override;
    QCoro::Task<NotificationLaunchDetails> launchDetails() override { co_return launch; }
    QCoro::Task<> cancel(int id) override;

    // Answers and failures.
    std::optional<bool> permission = true;
    NotificationLaunchDetails launch;
    QString initializeFailure;
    QString cancelFailure;

    // Record.
    int initializations = 0;
    int permissionRequests = 0;
    NotificationSetup setup;
    QList<int> cancelled;
};

} // namespace lumivanta::test
