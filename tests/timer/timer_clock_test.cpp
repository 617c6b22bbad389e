// The engine against the wall clock: steps backwards, sleep, and lengths from the preferences that
// no period could have.
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;
using namespace std::chrono_literals;

namespace {
// Short periods keep the arithmetic small: 120 s of focus and 60 s of break. They are set in the
// constructor, so they are in place before a test creates the service.
class WallClock : public TimerTest
{
protected:
    WallClock()
    {
        setPref("focus_duration_minutes", 2);
        setPref("break_duration_minutes", 1);
    }
};
} // namespace

TEST_F(WallClock, a_step_backwards_moves_the_running_period_with_it)
{
    const struct
    {
        const char *name;
        bool duringBreak;
        std::int64_t stepSeconds;
    } cases[] = {
        {"focus, 10 min back", false, -600},
        {"focus, 1 s back", false, -1},
        {"break, 10 min back", true, -600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the clock stepped and advanced, so each case goes back to 09:00
        // and gets a new service. The database file is kept, which is why the rows are read with
        // back().
        time.clock.setNow(at(2, 9, 0));
        restart();
        wait(timer().startFocus());
        if (c.duringBreak)
            wait(timer().takeBreak());
        run(30);
        time.clock.jumpWall(c.stepSeconds);
        // Long enough for the engine to notice the step, but short of a whole second, so the
        // remaining time is still 90 s or 30 s.
        run(0.4);
        const int total = c.duringBreak ? 60 : 120;
        EXPECT_EQ(timer()._remainingTime.value(), total - 30) << "no time gained or lost by the step";
        run(total - 30);
        EXPECT_EQ(timer()._state.value(), c.duringBreak ? TimerState::focusing : TimerState::breaking)
            << "the period lasts as long as set";

        // A failed ASSERT leaves just this lambda, so the remaining cases still run.
        const auto rowOk = [](const QDateTime &start, const std::optional<QDateTime> &end, std::optional<std::int64_t> actual,
                              std::int64_t expected) {
            ASSERT_TRUE(end && actual);
            // The start has to move with the clock. For a focus period begun at 09:00 and stepped
            // back 10 min after 30 s, the end falls at about 08:52, before the original start.
            EXPECT_GE(*end, start) << "ends before it starts";
            EXPECT_EQ(*actual, expected);
        };
        if (c.duringBreak) {
            const BreakSession b = breakRows().back();
            rowOk(b.startTime, b.endTime, b.actualDurationSeconds, 60);
        } else {
            const FocusSession f = focusRows().back();
            rowOk(f.startTime, f.endTime, f.actualDurationSeconds, 120);
        }
    }
}

TEST_F(WallClock, a_step_backwards_during_a_hold_or_an_absence)
{
    start();
    wait(timer().suspend(30min));
    run(600);
    // The hold was set at 09:00 for 09:30. At 09:10 the clock returns to 09:00 with 20 min left,
    // so the end becomes 09:20.
    time.clock.jumpWall(-600);
    run(30); // the 30 s check reads the clock
    EXPECT_EQ(timer()._suspendedUntilSignal.value(), at(2, 9, 20)) << "the end moves back with the clock";
    // 600 s before the step and 1200 s after it make up the full 30 min.
    run(1200 - 30);
    EXPECT_FALSE(timer().isOnHold()) << "the hold ends after the 30 min it was set for";
    const OnHold h = holdRows().back();
    ASSERT_TRUE(h.endedAt);
    EXPECT_GE(*h.endedAt, h.startTime);
}

TEST_F(WallClock, a_row_never_holds_more_than_its_period_could)
{
    // Asleep for 8 h (the monotonic clock stands still) during a 2 min focus period, then during
    // a 1 min break.
    start();
    wait(timer().startFocus());
    run(30);
    time.clock.suspend(8 * 3600);
    run(0.4);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking) << "the first tick after waking starts the break";
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("showWindowSnooze"))) << "without a prompt";
    // The wall clock has advanced by more than 8 h since the start, but the row is limited to the
    // planned 120 s.
    EXPECT_EQ(focusRows()[0].actualDurationSeconds, 120);

    run(10);
    time.clock.suspend(8 * 3600);
    run(0.4);
    EXPECT_EQ(breakRows()[0].actualDurationSeconds, 60);

    // A snoozed period holds its snooze too.
    run(115);
    // The snooze runs from this moment, not from the original end: 115 s plus 60 s gives a limit
    // of 175 s, not 180 s.
    timer().snooze(1);
    run(30);
    time.clock.suspend(3600);
    run(0.4);
    EXPECT_EQ(focusRows()[1].actualDurationSeconds, 115 + 60);
}

TEST_F(WallClock, lengths_beyond_a_day_are_used_as_a_day_with_one_warning)
{
    // 1440 min is the longest length accepted as it stands; 1441 is the first to be cut and to
    // cause a warning. The largest value would overflow a 32-bit int if converted to seconds.
    const struct
    {
        const char *key;
        int minutes;
        TimerState state; // where the length shows
        int totalSeconds;
    } cases[] = {
        {"focus_duration_minutes", 2147483647, TimerState::focusing, 86400},
        {"focus_duration_minutes", 1441, TimerState::focusing, 86400},
        {"focus_duration_minutes", 1440, TimerState::focusing, 86400},
        {"break_duration_minutes", 2147483647, TimerState::breaking, 86400},
        {"long_break_duration_minutes", 2147483647, TimerState::breaking, 86400},
    };
    setPref("long_break_enabled", true);
    // With an interval of one session, the first break after a focus period is already a long one.
    setPref("long_break_interval_sessions", 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.minutes));
        // Undoes the length a previous focus case set. The case's own value is written afterwards,
        // so it wins when the key is the same.
        setPref("focus_duration_minutes", 2);
        setPref("long_break_enabled", QLatin1String(c.key) == QLatin1String("long_break_duration_minutes"));
        setPref(c.key, c.minutes);
        restart();
        const int before = int(lines().size());
        // The second round reads the same length again and must not repeat the warning. The
        // restart above lets the next case warn anew.
        for (int i = 0; i < 2; ++i) {
            wait(timer().startFocus());
            if (c.state == TimerState::breaking)
                wait(timer().takeBreak());
            EXPECT_EQ(timer()._totalSeconds.value(), c.totalSeconds);
            timer().reset();
        }
        const QString warning = QStringLiteral("WARN timer: %1 is %2, using 1440 min").arg(QLatin1String(c.key)).arg(c.minutes);
        EXPECT_EQ(lines().mid(before).count(warning), c.minutes > 1440 ? 1 : 0) << lines().mid(before).join('\n').toStdString();
        // The limited length also has to reach the stored row, not just the signal the views read.
        const std::int64_t planned = c.state == TimerState::breaking ? breakRows().back().plannedDurationSeconds
                                                                     : focusRows().back().plannedDurationSeconds;
        EXPECT_EQ(planned, c.totalSeconds);
    }
}
