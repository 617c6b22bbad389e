/*
 * Checks that copyWith on the focus and break states changes the values passed in and leaves the
 * rest of the state alone. Each copy is compared field by field with the state it came from.
 */
#include "app/timer/timer_state.h"

#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
const QDateTime kStart(QDate(2026, 3, 2), QTime(9, 50, 30));
}

TEST(TimerState, a_focus_copy_keeps_its_row_and_start_and_changes_what_it_is_given)
{
    const TimerFocusing focus(7, kStart, 1200, 1200, 0);
    struct Case
    {
        std::shared_ptr<const TimerFocusing> copy;
        std::int64_t planned, remaining, snooze;
    };
    // The arguments are remaining, planned length and snooze, in that order. A planned length left
    // out or given as std::nullopt keeps the old one, so copyWith(300, std::nullopt, 297) still
    // plans 1200.
    const Case cases[] = {
        {focus.copyWith(900), 1200, 900, 0},
        {focus.copyWith(300, std::nullopt, 297), 1200, 300, 297},
        {focus.copyWith(1200, 2395), 2395, 1200, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.copy->sessionId, 7);
        EXPECT_EQ(c.copy->startTime, kStart);
        EXPECT_EQ(c.copy->startMs, kStart.toMSecsSinceEpoch());
        EXPECT_EQ(c.copy->plannedDurationSeconds, c.planned);
        EXPECT_EQ(c.copy->remaining, c.remaining);
        EXPECT_EQ(c.copy->snoozeSeconds, c.snooze);
    }
}

TEST(TimerState, a_break_copy_keeps_its_row_start_and_length)
{
    const TimerBreaking pause(3, kStart, 300, 300);
    const auto copy = pause.copyWith(120);
    EXPECT_EQ(copy->sessionId, 3);
    EXPECT_EQ(copy->startTime, kStart);
    EXPECT_EQ(copy->startMs, kStart.toMSecsSinceEpoch());
    EXPECT_EQ(copy->plannedDurationSeconds, 300);
    EXPECT_EQ(copy->remaining, 120);
    EXPECT_EQ(copy->toString(), "TimerBreaking(remaining: 120s)");
}
