// The statistics of the session store: one day, and a range of days grouped by local date.
#include "app/services/database_service.h"

#include "core/clock.h"

#include <QHash>

namespace lumivanta {

namespace {
const QString startTime = QStringLiteral("start_time");

// Sums the seconds before dividing: three rows of 50 s make 150 s, so 2 minutes, where rounding
// each row would give 0. A row without a duration, such as one still running, adds nothing.
template<typename Row>
int minutesOf(const std::vector<Row> &rows)
{
    std::int64_t seconds = 0;
    for (const Row &r : rows)
        seconds += r.actualDurationSeconds.value_or(0);
    return int(seconds / 60);
}

// Minutes keep their fraction here, unlike in minutesOf(): 90 s gives 1.5. A natural break without
// a duration still raises the count.
NaturalBreakStats naturalBreaksOf(const std::vector<BreakSession> &breaks)
{
    NaturalBreakStats stats;
    std::int64_t seconds = 0;
    for (const BreakSession &b : breaks) {
        if (b.breakType != QLatin1String("natural"))
            continue;
        ++stats.count;
        seconds += b.actualDurationSeconds.value_or(0);
    }
    stats.minutes = double(seconds) / 60.0;
    return stats;
}

// Completed sessions and productivity come from the stored summary, not from the rows.
DailyStats dailyStatsOf(const DailySummary *summary, std::vector<FocusSession> focus, std::vector<BreakSession> breaks,
                        NaturalBreakStats natural, int holds)
{
    DailyStats stats;
    // The minutes must be taken before the vectors are moved into the result below.
    stats.focusMinutes = minutesOf(focus);
    stats.breakMinutes = minutesOf(breaks);
    // A day without a stored summary shows 0 for both figures, even if it has sessions.
    stats.completedSessions = summary ? int(summary->focusSessionsCompleted) : 0;
    stats.productivityScore = summary ? summary->productivityScore.value_or(0.0) : 0.0;
    stats.focusSessions = std::move(focus);
    stats.breakSessions = std::move(breaks);
    stats.naturalBreaks = natural;
    stats.onHoldCount = holds;
    return stats;
}

struct DayRows
{
    // Points into the summaries vector of getDailyStatsForRange(), which must outlive this struct
    // and stay unchanged.
    const DailySummary *summary = nullptr;
    std::vector<FocusSession> focus;
    std::vector<BreakSession> breaks;
    int holds = 0;
};
} // namespace

QCoro::Task<DailyStats> DatabaseService::getTodayStats() { return getStatsForDate(clock().now()); }

QCoro::Task<DailyStats> DatabaseService::getStatsForDate(QDateTime date)
{
    const std::optional<DailySummary> summary = co_await _database.getDailySummary(date);
    std::vector<FocusSession> focus = co_await _database.getFocusSessionsForDate(date);
    std::vector<BreakSession> breaks = co_await _database.getBreakSessionsForDate(date);
    // The natural breaks are among the rows just read: the table is read once.
    const NaturalBreakStats natural = naturalBreaksOf(breaks);
    const DayWindow day = dayWindow(date);
    // Counts holds by their start alone, whether open or ended.
    const int holds = int(_database.select(_database.onHolds, Where::between(startTime, day.start, day.end)).size());
    co_return dailyStatsOf(summary ? &*summary : nullptr, std::move(focus), std::move(breaks), natural, holds);
}

QCoro::Task<NaturalBreakStats> DatabaseService::getNaturalBreakStats(QDateTime date)
{
    co_return naturalBreaksOf(co_await _database.getBreakSessionsForDate(date));
}

// Reads each table once for the whole range and then sorts the rows into days, so the number of
// queries does not grow with the range. From 3 March 15:00 to 5 March 09:00 it covers 3 March
// 00:00:00 to 5 March 23:59:59 and returns three entries. An end date before the start date gives
// an empty map.
QCoro::Task<QMap<QDateTime, DailyStats>> DatabaseService::getDailyStatsForRange(QDateTime start, QDateTime end)
{
    const QDate firstDate = start.toLocalTime().date();
    const QDate lastDate = end.toLocalTime().date();
    const QDateTime from = firstDate.startOfDay();
    // The last second of the day and not the next midnight: between() includes its end and would
    // otherwise take in rows of the following day.
    const QDateTime to(lastDate, QTime(23, 59, 59));

    // The start-time indexes give the rows in start order, without a sort; the order within a
    // day changes no figure.
    const QString byStart = QStringLiteral("\"start_time\"");
    const std::vector<DailySummary> summaries =
        _database.select(_database.dailySummaries, Where::between(QStringLiteral("date"), from, to));
    std::vector<FocusSession> focus = _database.select(_database.focusSessions, Where::between(startTime, from, to), byStart);
    std::vector<BreakSession> breaks = _database.select(_database.breakSessions, Where::between(startTime, from, to), byStart);
    const std::vector<OnHold> holds = _database.select(_database.onHolds, Where::between(startTime, from, to), byStart);

    QHash<QDate, DayRows> days;
    for (const DailySummary &s : summaries) {
        // The hash keys must be local dates, like those the loop below asks for.
        DayRows &day = days[s.date.date()];
        // If a date has several summary rows, the first one read is used.
        if (!day.summary)
            day.summary = &s;
    }
    // A session belongs to the date it started on: one from 23:50 to 00:20 counts in full for the
    // first day.
    for (FocusSession &f : focus)
        days[f.startTime.date()].focus.push_back(std::move(f));
    for (BreakSession &b : breaks)
        days[b.startTime.date()].breaks.push_back(std::move(b));
    for (const OnHold &h : holds)
        ++days[h.startTime.date()].holds;

    QMap<QDateTime, DailyStats> result;
    for (QDate date = firstDate; date <= lastDate; date = date.addDays(1)) {
        // take() gives an empty DayRows for a date without rows, so quiet days still get an entry,
        // filled with zeros.
        DayRows day = days.take(date);
        // Computed ahead of the call below, whose arguments move the breaks away.
        const NaturalBreakStats natural = naturalBreaksOf(day.breaks);
        result.insert(date.startOfDay(),
                      dailyStatsOf(day.summary, std::move(day.focus), std::move(day.breaks), natural, day.holds));
    }
    co_return result;
}

} // namespace lumivanta
