/*
 * Answers permission requests with the value a test set and records the calls that get past the
 * configured failures.
 */
#include "tests/support/fake_local_notifications.h"

#include "core/errors.h"

namespace lumivanta::test {

QCoro::Task<std::optional<bool>> FakeLocalNotifications::initialize(NotificationSetup s)
{
    // Thrown before anything is recorded, so initializations counts successes only and setup keeps
    // its previous value.
    if (!initializeFailure.isEmpty())
        throw AppError(initializeFailure);
    ++initializations;
    setup = std::move(s);
    co_return permission;
}

QCoro::Task<std::optional<bool>> FakeLocalNotifications::requestPermissions(NotificationPermissions)
{
    ++permissionRequests;
    co_return permission;
}

QCoro::Task<> FakeLocalNotifications::cancel(int id)
{
    if (!cancelFailure.isEmpty())
        throw AppError(cancelFailure);
    // Ids are kept in call order, repeats included.
    cancelled << id;
    co_return;
}

} // namespace lumivanta::test
