// A day's figures and the range statistics grouped by local date.
#include "app/services/database_service.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// Writes rows into the fixture's database and reads the figures back through the service. The
// summary rows go in as plain SQL, the others through the calls of the database and the service.
class Statistics : public DatabaseTest
{
protected:
    Statistics() : service(std::make_unique<FakeLastActiveStore>()) {}

    AppDatabase &db() { return service.database(); }

    std::int64_t focus(const QDateTime &start, std::optional<std::int64_t> actual, bool completed = false,
                       std::int64_t skips = 0, std::int64_t snoozes = 0)
    {
        // A null `actual` stands for a session still running. The skip and snooze counts belong to
        // the focus row, not to a break row.
        FocusSessionsCompanion c = FocusSessionsCompanion::insert(start, 1200);
        c.actualDurationSeconds = actual;
        c.wasCompleted = completed;
        c.skipBreakCount = skips;
        c.snoozeCount = snoozes;
        return wait(db().insertFocusSession(c));
    }
    void pause(const QDateTime &start, std::int64_t actual, const char *type = "short", bool completed = false,
               bool endedEarly = false)
    {
        BreakSessionsCompanion c = BreakSessionsCompanion::insert(start, 180);
        c.actualDurationSeconds = actual;
        c.breakType = QString::fromLatin1(type);
        c.wasCompleted = completed;
        // A break ended early is stored as skipped; it feeds breaksEndedEarly() and is kept apart
        // from the skip count of the focus rows.
        c.wasSkipped = endedEarly;
        wait(db().insertBreakSession(c));
    }
    void hold(const QDateTime &start) { wait(service.startOnHold(start, start.addSecs(3600))); }
    void summary(const QDate &date, int completed, const char *productivity)
    {
        // The row is keyed by local midnight in epoch seconds. The score is pasted in as SQL text,
        // so "NULL" stores a real null and "0.75" a number.
        execSql(dbPath(), QStringLiteral("INSERT INTO daily_summaries (date, focus_sessions_completed, productivity_score) VALUES (%1, %2, %3)")
                              .arg(date.startOfDay().toSecsSinceEpoch())
                              .arg(completed)
                              .arg(QLatin1String(productivity)));
    }

    DatabaseService service;
};
} // namespace

TEST(DailyStatsRecord, the_empty_record_gives_zero_everywhere)
{
    const DailyStats empty = DailyStats::empty();
    EXPECT_EQ(empty.focusMinutes + empty.breakMinutes + empty.completedSessions + empty.onHoldCount, 0);
    EXPECT_EQ(empty.productivityScore, 0.0);
    EXPECT_TRUE(empty.focusSessions.empty() && empty.breakSessions.empty());
    EXPECT_EQ(empty.naturalBreaks, (NaturalBreakStats{0, 0.0}));
    EXPECT_EQ(empty.breaksCompleted() + empty.breaksEndedEarly() + empty.breaksSkipped() + empty.breaksSnoozed()
                  + empty.totalBreakCount() + empty.totalBreakTime(),
              0);
}

TEST_F(Statistics, a_days_figures_come_from_its_rows_and_its_stored_summary)
{
    const QDate day(2026, 3, 2);
    focus(local(2026, 3, 2, 9), 119, true, 1, 2);
    focus(local(2026, 3, 2, 11), std::nullopt); // still running
    pause(local(2026, 3, 2, 9, 20), 300, "short", true);
    pause(local(2026, 3, 2, 10), 150, "natural");
    pause(local(2026, 3, 2, 10, 30), 0, "short", false, true);
    hold(local(2026, 3, 2, 13));
    hold(local(2026, 3, 1, 13));
    focus(local(2026, 3, 1, 9), 3600, true); // the day before

    DailyStats stats = wait(service.getStatsForDate(local(2026, 3, 2, 15)));
    // Minutes are cut, not rounded: 119 s gives 1. The running session adds no time but is in the
    // list, hence two sessions.
    EXPECT_EQ(stats.focusMinutes, 1);
    EXPECT_EQ(stats.focusSessions.size(), 2u);
    // 300 + 150 + 0 = 450 s, which is 7.5 minutes and is cut to 7. The natural break counts here
    // as well.
    EXPECT_EQ(stats.breakMinutes, 7);
    EXPECT_EQ(stats.totalBreakTime(), 7);
    EXPECT_EQ(stats.totalBreakCount(), 3);
    // The natural figure keeps its fraction: 150 s gives 2.5 minutes.
    EXPECT_EQ(stats.naturalBreaks, (NaturalBreakStats{1, 2.5}));
    EXPECT_EQ(stats.breaksCompleted(), 1);
    EXPECT_EQ(stats.breaksEndedEarly(), 1);
    EXPECT_EQ(stats.breaksSkipped(), 1);
    EXPECT_EQ(stats.breaksSnoozed(), 2);
    EXPECT_EQ(stats.onHoldCount, 1);
    // Without a summary row the completed focus row does not count.
    EXPECT_EQ(stats.completedSessions, 0);
    EXPECT_EQ(stats.productivityScore, 0.0);
    EXPECT_EQ(wait(service.getNaturalBreakStats(local(2026, 3, 2))), stats.naturalBreaks);

    // The stored count of 5 is taken as it stands, although only one focus row of that day is
    // completed, and a null score reads as 0.
    summary(day, 5, "NULL");
    stats = wait(service.getStatsForDate(local(2026, 3, 2, 15)));
    EXPECT_EQ(stats.completedSessions, 5);
    EXPECT_EQ(stats.productivityScore, 0.0);
}

TEST_F(Statistics, a_range_has_one_entry_per_local_date_across_clock_changes)
{
    const QDate first(2025, 6, 1);
    const QDate last(2026, 5, 31); // 365 dates: the autumn change of 2025 and the spring change of 2026
    focus(first.startOfDay(), 600, true);
    // This day has 25 hours, so 23:30 lies 24.5 hours after its midnight. A window of fixed 24
    // hours would lose the session to 27 October, which is checked to be empty.
    focus(local(2025, 10, 26, 23, 30), 1200, true); // after the 24 hours of the long day
    focus(local(2026, 3, 3), 60);                   // exactly at midnight: only the new date
    focus(QDateTime(last, QTime(23, 59, 59)), 120);
    focus(last.addDays(1).startOfDay(), 900); // outside
    // The day before has 23 hours, so a fixed 24-hour window for 29 March would reach to 01:00 and
    // take in this break.
    pause(local(2026, 3, 30, 0, 30), 90, "natural");
    summary(QDate(2026, 3, 2), 3, "0.75");
    hold(local(2026, 3, 2, 13));
    hold(local(2026, 3, 2, 15));

    // The times of day do not matter: a start at 18:00 still includes the session at midnight of
    // the first date, and an end at 08:00 the one at 23:59:59 of the last.
    const QMap<QDateTime, DailyStats> range = wait(service.getDailyStatsForRange(local(2025, 6, 1, 18), local(2026, 5, 31, 8)));
    ASSERT_EQ(range.size(), 365);
    // The map iterates in key order, so this walk proves that each local midnight of the range has
    // an entry, also on dates without rows.
    QDate expected = first;
    for (auto it = range.cbegin(); it != range.cend(); ++it, expected = expected.addDays(1))
        ASSERT_EQ(it.key(), expected.startOfDay());

    EXPECT_EQ(range.value(first.startOfDay()).focusMinutes, 10);
    EXPECT_EQ(range.value(local(2025, 10, 26)).focusMinutes, 20);
    EXPECT_EQ(range.value(local(2025, 10, 27)).focusSessions.size(), 0u);
    EXPECT_EQ(range.value(local(2026, 3, 2)).focusSessions.size(), 0u);
    EXPECT_EQ(range.value(local(2026, 3, 3)).focusSessions.size(), 1u);
    EXPECT_EQ(range.value(local(2026, 3, 29)).breakSessions.size(), 0u);
    EXPECT_EQ(range.value(local(2026, 3, 30)).naturalBreaks, (NaturalBreakStats{1, 1.5}));
    EXPECT_EQ(range.value(last.startOfDay()).focusMinutes, 2);
    const DailyStats withSummary = range.value(local(2026, 3, 2));
    EXPECT_EQ(withSummary.completedSessions, 3);
    EXPECT_EQ(withSummary.productivityScore, 0.75);
    EXPECT_EQ(withSummary.onHoldCount, 2);

    // The single-day window of 2 March reaches the midnight row; the range gives it to 3 March only.
    EXPECT_EQ(wait(service.getStatsForDate(local(2026, 3, 2))).focusSessions.size(), 1u);
    // The same date at both ends gives one entry, not none.
    EXPECT_EQ(wait(service.getDailyStatsForRange(local(2026, 3, 2), local(2026, 3, 2))).size(), 1);
}
