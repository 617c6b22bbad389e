/*
 * Tests a moment against a weekly window and finds the window's next start or its end today. A
 * window is a set of weekdays plus two minutes of the day, so it cannot run past midnight.
 */
#include "app/timer/working_hours.h"

namespace lumivanta {

namespace {
// The local date-time of a minute of a day; 1440 is the next midnight.
QDateTime atMinute(const QDate &date, int minute)
{
    // 1080 gives 18:00 on the same day; 1440 gives one extra day and 00:00, as QTime has no hour
    // 24.
    return QDateTime(date.addDays(minute / 1440), QTime((minute % 1440) / 60, minute % 60));
}
} // namespace

bool WorkingHours::isWithin(const QDateTime &t) const
{
    if (!enabled)
        return true;
    if (!weekdays.count(t.date().dayOfWeek()))
        return false;
    const int m = t.time().hour() * 60 + t.time().minute();
    // With 480 and 1080, 08:00 and 17:59:59 are within and 18:00 is not.
    return startMinute <= m && m < endMinute;
}

std::optional<QDateTime> WorkingHours::nextStart(const QDateTime &t) const
{
    // Day 7 is needed when Monday is the only weekday and t is Monday after the start: day 0 has
    // passed, so next Monday is the answer.
    for (int i = 0; i <= 7 && !weekdays.empty(); ++i) {
        const QDate day = t.date().addDays(i);
        const QDateTime candidate = atMinute(day, startMinute);
        if (weekdays.count(day.dayOfWeek()) && candidate > t)
            return candidate;
    }
    return std::nullopt;
}

std::optional<QDateTime> WorkingHours::endOfToday(const QDateTime &t) const
{
    // isWithin is also true while disabled, hence the separate test.
    if (!enabled || !isWithin(t))
        return std::nullopt;
    return atMinute(t.date(), endMinute);
}

WorkingHours WorkingHours::copyWith(std::optional<bool> enabled, std::optional<std::set<int>> weekdays,
                                    std::optional<int> startMinute, std::optional<int> endMinute) const
{
    return WorkingHours{enabled.value_or(this->enabled), weekdays.value_or(this->weekdays),
                        startMinute.value_or(this->startMinute), endMinute.value_or(this->endMinute)};
}

} // namespace lumivanta
