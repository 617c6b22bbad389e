// Working hours, the end of a "rest of the day" hold and how a hold's end is written.
#include "app/timer/hold_times.h"
#include "app/timer/working_hours.h"
#include "tests/support/timer_harness.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// Monday to Friday, 08:00 to 18:00. 2026-03-02 is a Monday.
const WorkingHours office{true, {1, 2, 3, 4, 5}, 480, 1080};

// Renders to the minute and turns an empty optional into "none", so expected and actual values can
// be compared, and printed on failure, as plain strings. Seconds take no part in such a
// comparison.
std::string text(const std::optional<QDateTime> &t)
{
    return t ? t->toString(QStringLiteral("ddd yyyy-MM-dd HH:mm")).toStdString() : "none";
}
} // namespace

TEST(WorkingHoursTest, within_runs_from_the_start_minute_to_before_the_end_minute_on_working_days)
{
    ScopedTimeZone zone("Europe/Berlin");
    const struct
    {
        WorkingHours hours;
        QDateTime t;
        bool within;
    } cases[] = {
        {office, at(4, 8, 0), true},
        {office, at(4, 17, 59, 59), true},
        {office, at(4, 18, 0), false},
        {office, at(4, 7, 59), false},
        {office, at(7, 12, 0), false},                        // Saturday
        {office.copyWith(false), at(7, 3, 0), true},          // not enforced
        {office.copyWith(std::nullopt, std::set<int>{}), at(4, 12, 0), false},
        {office.copyWith(std::nullopt, std::nullopt, 0, 1440), at(4, 23, 59), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.hours.isWithin(c.t), c.within) << text(c.t);
}

TEST(WorkingHoursTest, next_start_is_the_first_working_start_strictly_after_the_moment)
{
    // The last row needs a zone with summer time: the clock goes forward between Friday 27 and
    // Monday 30 March, so adding the 61 wall-clock hours as elapsed time would give 09:00 instead
    // of 08:00.
    ScopedTimeZone zone("Europe/Berlin");
    const struct
    {
        WorkingHours hours;
        QDateTime t;
        std::optional<QDateTime> next;
    } cases[] = {
        {office, at(6, 18, 30), at(9, 8, 0)},  // Friday evening: Monday
        {office, at(9, 7, 0), at(9, 8, 0)},
        {office, at(9, 8, 0), at(10, 8, 0)},   // exactly at the start: the next day
        {office.copyWith(false), at(7, 12, 0), at(9, 8, 0)}, // does not look at `enabled`
        {office.copyWith(std::nullopt, std::set<int>{1}), at(2, 9, 0), at(9, 8, 0)}, // a week ahead
        {office.copyWith(std::nullopt, std::set<int>{}), at(2, 9, 0), std::nullopt},
        // Across the change to summer time (29 March): still 08:00 on the wall clock.
        {office, local(2026, 3, 27, 19, 0), local(2026, 3, 30, 8, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(c.hours.nextStart(c.t)), text(c.next)) << text(c.t);
}

TEST(WorkingHoursTest, end_of_today_only_within_enforced_hours)
{
    ScopedTimeZone zone("Europe/Berlin");
    EXPECT_EQ(text(office.endOfToday(at(4, 10, 0))), text(at(4, 18, 0)));
    EXPECT_EQ(text(office.endOfToday(at(4, 19, 0))), "none");
    EXPECT_EQ(text(office.copyWith(false).endOfToday(at(4, 10, 0))), "none");
    // An end minute of 1440 is midnight, which belongs to the next date, so a hold asked for at
    // 23:00 on the 4th ends at 00:00 on the 5th.
    EXPECT_EQ(text(office.copyWith(std::nullopt, std::nullopt, 480, 1440).endOfToday(at(4, 23, 0))), text(at(5, 0, 0)));
}

class RestOfDayEnd : public TimerTest
{
};

TEST_F(RestOfDayEnd, ends_with_the_working_hours_or_at_midnight)
{
    // Only the enabled switch is set here; the 18:00 end comes from hours that the fixture's
    // settings already hold.
    setPref("working_hours_enabled", true);
    EXPECT_EQ(restOfDayEnd(at(4, 10, 0), *settings), at(4, 18, 0));
    // An hour past the end, as with the setting switched off below, there is no working end left
    // to use, so the hold runs to the next midnight.
    EXPECT_EQ(restOfDayEnd(at(4, 19, 0), *settings), at(5, 0, 0));
    setPref("working_hours_enabled", false);
    EXPECT_EQ(restOfDayEnd(at(4, 10, 0), *settings), at(5, 0, 0));
}

TEST(FormatHoldUntil, names_the_weekday_only_on_another_day)
{
    ScopedTimeZone zone("Europe/Berlin");
    const QDateTime now = at(4, 14, 7, 42); // Wednesday
    EXPECT_EQ(formatHoldUntil(at(4, 15, 15), QStringLiteral("en"), now), QStringLiteral("15:15"));
    // Midnight is less than ten hours ahead, yet it falls on another date, so the weekday is
    // shown.
    EXPECT_EQ(formatHoldUntil(at(5, 0, 0), QStringLiteral("en"), now), QStringLiteral("Thu 00:00"));
    EXPECT_EQ(formatHoldUntil(at(9, 8, 5), QStringLiteral("de"), now), QStringLiteral("Mo. 08:05"));
    // Same weekday, one week later: the choice rests on the date, since comparing weekdays alone
    // would drop the "Wed".
    EXPECT_EQ(formatHoldUntil(at(4, 9, 0).addDays(7), QStringLiteral("en"), now), QStringLiteral("Wed 09:00"));
}
