/*
 * Derives the break figures of a day on each call from the two row lists, so nothing here has to
 * be kept in step when rows change.
 */
#include "app/models/daily_stats.h"

#include <algorithm>

namespace lumivanta {

int DailyStats::breaksCompleted() const
{
    return int(std::count_if(breakSessions.begin(), breakSessions.end(), [](const BreakSession &b) { return b.wasCompleted; }));
}

int DailyStats::breaksEndedEarly() const
{
    return int(std::count_if(breakSessions.begin(), breakSessions.end(), [](const BreakSession &b) { return b.wasSkipped; }));
}

int DailyStats::breaksSkipped() const
{
    // Rows with skipBreakCount 2, 0 and 1 give 3; no rows give 0.
    std::int64_t sum = 0;
    for (const FocusSession &f : focusSessions)
        sum += f.skipBreakCount;
    return int(sum);
}

int DailyStats::breaksSnoozed() const
{
    std::int64_t sum = 0;
    for (const FocusSession &f : focusSessions)
        sum += f.snoozeCount;
    return int(sum);
}

int DailyStats::totalBreakCount() const { return int(breakSessions.size()); }

} // namespace lumivanta
