/*
 * Runs window operations through a queue and checks their order, the time limit, the log lines and
 * the error reports. Operations are coroutines that add start and end marks to a shared timeline,
 * so overlap or a wrong order shows up in a list of strings. The queue hands failures and timeouts
 * to a reporter that stores them in the fixture. A test can replace the time limit or the
 * microsecond counter through WindowOpTiming, and it waits for its tasks before the locals they
 * point to go away.
 */
#include "app/services/window_op_queue.h"
#include "core/errors.h"
#include "tests/support/log_text.h"
#include "tests/support/timeline.h"
#include "tests/support/wait.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

namespace {
// A reported failure in comparable form: the exception is reduced to its text, and the stack to
// whether there was one, since its content varies.
struct Report
{
    QString error;
    QVariantMap context;
    bool hasStack = false;
};

// The name is taken by value so that the coroutine keeps its own copy across the sleep. The
// timeline is a bare pointer and must outlive the task.
QCoro::Task<> record(test::Timeline *timeline, QString name, std::chrono::milliseconds duration)
{
    timeline->add(name + QStringLiteral(" start"));
    co_await QCoro::sleepFor(duration);
    timeline->add(name + QStringLiteral(" end"));
}

QCoro::Task<> markStart(test::Timeline *timeline, const QElapsedTimer *clock, qint64 *startedAt)
{
    *startedAt = clock->elapsed();
    timeline->add(QStringLiteral("b start"));
    co_return;
}

// Moves the fake counter forward without any real waiting, so an operation appears to take exactly
// this long to a queue that reads the counter before and after it.
QCoro::Task<> takeMicroseconds(std::int64_t *now, std::int64_t micros)
{
    *now += micros;
    co_return;
}

QCoro::Task<> failSoon()
{
    // Suspends first, so the exception is thrown after the operation has already returned control
    // once.
    co_await QCoro::sleepFor(1ms);
    throw AppError(QStringLiteral("boom"));
}

class WindowOpQueueTest : public ::testing::Test
{
protected:
    void SetUp() override { test::startLog(); }

    // The reporter captures this, so a queue must not outlive the fixture. The tests keep their
    // queues as locals.
    WindowOpQueue makeQueue(WindowOpTiming timing = {})
    {
        return WindowOpQueue([this](std::exception_ptr e, QVariantMap context, QString stack) {
            reports.push_back({errorText(e), context, !stack.isEmpty()});
        }, std::move(timing));
    }

    // Returns a function and not a task, because a QCoro task starts running as soon as it is
    // created. The queue thus decides when the start mark is written.
    WindowOpQueue::Operation op(QString name, std::chrono::milliseconds duration)
    {
        return [this, name, duration] { return record(&timeline, name, duration); };
    }

    test::Timeline timeline;
    std::vector<Report> reports;
};
} // namespace

TEST_F(WindowOpQueueTest, runs_operations_one_at_a_time_in_queue_order)
{
    WindowOpQueue queue = makeQueue();
    QCoro::Task<> first = queue.run(QStringLiteral("first"), op(QStringLiteral("a"), 30ms));
    QCoro::Task<> second = queue.run(QStringLiteral("second"), op(QStringLiteral("b"), 0ms));
    EXPECT_TRUE(timeline.entries.isEmpty()) << "an operation started inside the caller's stack";
    // Waiting for the second task is enough, since it cannot start before the first has ended.
    test::wait(std::move(second));
    EXPECT_EQ(timeline.entries, QStringList({"a start", "a end", "b start", "b end"}));
    EXPECT_TRUE(reports.empty());
    const QString log = test::logText();
    EXPECT_TRUE(log.contains(QStringLiteral("window: first done in "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("window: second done in ")));
}

TEST_F(WindowOpQueueTest, overrunning_operation_is_released_reported_and_keeps_running)
{
    WindowOpTiming timing;
    timing.timeLimit = 100ms;
    WindowOpQueue queue = makeQueue(timing);
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<> stuck = queue.run(QStringLiteral("showWindow"), op(QStringLiteral("a"), 400ms));
    qint64 secondStartedAt = -1;
    WindowOpQueue::Operation second = [&] { return markStart(&timeline, &clock, &secondStartedAt); };
    test::wait(queue.run(QStringLiteral("hideWindow"), std::move(second)));

    // The second operation may start once the first is released at 100 ms. The bound of 90 leaves
    // some room for timer tolerance and still lies far below the 400 ms the first one needs.
    EXPECT_GE(secondStartedAt, 90);
    EXPECT_EQ(timeline.entries, QStringList({"a start", "b start"})) << "the released operation was not left running";
    EXPECT_EQ(queue.generation(), 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].context, QVariantMap({{"window_op", "showWindow"}, {"reason", "timeout"}}));
    EXPECT_TRUE(reports[0].hasStack);
    EXPECT_TRUE(test::logText().contains(
        QStringLiteral("ERROR [main] window: showWindow still running after 10 s, releasing the queue")));

    // The released operation still writes to the fixture's timeline, so the test waits for its end
    // both to prove that it ran on and to keep the timeline alive for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return timeline.entries.contains(QStringLiteral("a end")); }, 2000))
        << "the released operation was cancelled";
    test::wait(std::move(stuck));
}

TEST_F(WindowOpQueueTest, slow_line_starts_above_one_and_a_half_seconds)
{
    struct Case
    {
        std::int64_t micros;
        const char *line;
    };
    // The limit is compared in microseconds but printed in whole milliseconds: 1'500'001 is above
    // it and gives the warning, yet shows as 1500 ms. The fraction is cut off and not rounded, so
    // 999 gives 0 and 2'345'999 gives 2345.
    const Case cases[] = {{999, "INFO  [main] window: op done in 0 ms"},
                          {1'500'000, "INFO  [main] window: op done in 1500 ms"},
                          {1'500'001, "WARN  [main] window: op was slow: 1500 ms"},
                          {2'345'999, "WARN  [main] window: op was slow: 2345 ms"}};
    for (const Case &c : cases) {
        std::int64_t now = 0;
        WindowOpTiming timing;
        timing.microseconds = [&now] { return now; };
        WindowOpQueue queue = makeQueue(timing);
        const std::int64_t micros = c.micros;
        WindowOpQueue::Operation takesTime = [&now, micros] { return takeMicroseconds(&now, micros); };
        test::wait(queue.run(QStringLiteral("op"), std::move(takesTime)));
        // The log grows over all the cases, so the check looks at its last line.
        EXPECT_TRUE(test::logText().endsWith(QLatin1String(c.line) + QLatin1Char('\n'))) << c.micros;
    }
}

TEST_F(WindowOpQueueTest, failed_operation_is_logged_reported_and_the_queue_goes_on)
{
    WindowOpQueue queue = makeQueue();
    WindowOpQueue::Operation failing = [] { return failSoon(); };
    QCoro::Task<> first = queue.run(QStringLiteral("showWindowSnooze"), std::move(failing));
    test::wait(queue.run(QStringLiteral("after"), op(QStringLiteral("b"), 0ms)));
    test::wait(std::move(first)); // the queued task itself never fails

    EXPECT_EQ(timeline.entries, QStringList({"b start", "b end"}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].error, QStringLiteral("boom"));
    // A failure has no reason entry, unlike a timeout, and it leaves the generation at 0, because
    // the queue was not released early.
    EXPECT_EQ(reports[0].context, QVariantMap({{"window_op", "showWindowSnooze"}}));
    EXPECT_EQ(queue.generation(), 0);
    EXPECT_TRUE(test::logText().contains(QStringLiteral("ERROR [main] window: showWindowSnooze failed: boom")));
}
