#include "core/cell.h"
#include "core/detach.h"
#include "app/utils/service_locator.h"
#include "tests/support/wait.h"

#include <QCoroTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
struct Counter
{
    static inline int created = 0;
    Counter() { ++created; }
};
struct NeedsCounter
{
    explicit NeedsCounter(Counter &c) : counter(c) {}
    Counter &counter;
};
} // namespace

TEST(ServiceLocator, creates_lazily_once_and_resolves_dependencies_in_order)
{
    ServiceLocator locator;
    Counter::created = 0;
    locator.registerLazySingleton<Counter>([] { return new Counter; });
    locator.registerLazySingleton<NeedsCounter>([&] { return new NeedsCounter(locator.get<Counter>()); });
    EXPECT_EQ(Counter::created, 0);
    NeedsCounter &n = locator.get<NeedsCounter>();
    EXPECT_EQ(Counter::created, 1);
    EXPECT_EQ(&n.counter, &locator.get<Counter>());
    EXPECT_EQ(&n, &locator.get<NeedsCounter>());
    EXPECT_EQ(Counter::created, 1);
    EXPECT_THROW(locator.get<int>(), std::logic_error);
    delete &locator.get<NeedsCounter>(); // the product never frees services; the test does
    delete &locator.get<Counter>();
}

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 2000));
    EXPECT_EQ(seen, QStringLiteral("boom"));
    setUncaughtErrorHandler(previous);
}
