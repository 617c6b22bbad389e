/*
 * Checks that a cell notifies on equal writes too, and that the exception of a detached task
 * reaches the uncaught-error handler.
 */
#include "core/cell.h"
#include "core/detach.h"
#include "tests/support/wait.h"

#include <QCoroTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

TEST(EveryWriteCell, notifies_on_equal_writes)
{
    EveryWriteCell<QString> cell(QStringLiteral("en"));
    int notified = 0;
    auto n = cell.addNotifier([&] { ++notified; });
    cell.set(QStringLiteral("en"));
    cell.set(QStringLiteral("en"));
    cell.set(QStringLiteral("de"));
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(cell.value(), QStringLiteral("de"));
}

namespace {
QCoro::Task<> failLater()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    throw AppError(QStringLiteral("boom"));
}
} // namespace

TEST(Detach, sends_the_failure_of_an_unawaited_task_to_the_uncaught_handler)
{
    QString seen;
    auto previous = setUncaughtErrorHandler([&](std::exception_ptr e, const QString &) {
        seen = errorText(e);
        return true;
    });
    detach(failLater());
    // The task fails only after its 5 ms sleep, so the event loop has to run meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 2000));
    EXPECT_EQ(seen, QStringLiteral("boom"));
    // The handler holds a reference to the local string, so it must not outlive the test.
    setUncaughtErrorHandler(previous);
}
