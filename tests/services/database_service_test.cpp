// The session store: the start-up repair, the stamp, holds, reminders and the last-active time.
#include "app/services/database_service.h"
#include "platform/folders.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <limits>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// Gives each test a DatabaseService with a fake last-active store that the test can read and
// change from outside. Rows are mostly written through db(), past the service, so that they do not
// move its stamp.
class SessionStore : public DatabaseTest
{
protected:
    SessionStore()
    {
        // The service takes ownership of the fake, so the raw pointer has to be taken before the
        // move. It stays valid as long as this service exists.
        auto lastActive = std::make_unique<FakeLastActiveStore>();
        store = lastActive.get();
        service = std::make_unique<DatabaseService>(std::move(lastActive));
    }

    // The reference belongs to the current service. After nextRun() it has to be fetched again, as
    // the old service and its database are gone.
    AppDatabase &db() { return service->database(); }

    // A new process on the same file: what the rows written so far were left by an earlier run.
    void nextRun()
    {
        auto lastActive = std::make_unique<FakeLastActiveStore>();
        // The stored time must be copied while the pointer still leads to the old fake, which is
        // destroyed together with the old service two lines further on. The rows need no copying
        // because they are in the file.
        lastActive->stored = store->stored;
        store = lastActive.get();
        service = std::make_unique<DatabaseService>(std::move(lastActive));
    }

    // Leaves the row without an end or a duration, the state in which a closed app leaves a
    // running session.
    std::int64_t openFocus(const QDateTime &start)
    {
        return wait(db().insertFocusSession(FocusSessionsCompanion::insert(start, 1200)));
    }
    std::int64_t openBreak(const QDateTime &start, bool skipped = false)
    {
        BreakSessionsCompanion c = BreakSessionsCompanion::insert(start, 180);
        c.wasSkipped = skipped;
        return wait(db().insertBreakSession(c));
    }
    // Goes through the service, unlike the two helpers above, so starting a hold here also moves
    // the stamp.
    std::int64_t hold(const QDateTime &start, const QDateTime &until)
    {
        return wait(service->startOnHold(start, until));
    }

    FakeLastActiveStore *store = nullptr;
    std::unique_ptr<DatabaseService> service;
};

const QString restored = QStringLiteral("Session restored on app startup - app was closed during session");
} // namespace

// The limits are 60 seconds for a focus period and 30 for a break, counted from the start to the
// last-active time. Rows below the limit are removed; rows at or above it are closed with the
// restored note.
TEST_F(SessionStore, repair_closes_or_removes_the_rows_a_previous_run_left_open)
{
    // The extra 999 ms must not tip a short row over the limit. The row of 59 seconds would round
    // to 60 if the fraction were rounded up, but it is measured as 59 and removed.
    const QDateTime last = local(2026, 3, 2, 8).addMSecs(999);
    store->stored = last.toMSecsSinceEpoch();
    const QDateTime l = local(2026, 3, 2, 8);
    const std::int64_t short59 = openFocus(l.addSecs(-59));
    const std::int64_t kept60 = openFocus(l.addSecs(-60));
    // Starts five seconds after the app was last seen, so its length would be negative. It is
    // reported as invalid, without a number of seconds.
    const std::int64_t after = openFocus(l.addSecs(5));
    // A row that already has an end is not the repair's business: its 1200 seconds and empty note
    // must come out unchanged.
    const std::int64_t closed = openFocus(l.addSecs(-3600));
    wait(db().completeFocusSession(closed, l.addSecs(-2400), 1200, false));
    const std::int64_t break29 = openBreak(l.addSecs(-29));
    // The skipped flag was set before the app closed. The repair fills in the end, the duration
    // and the note but keeps was_skipped at 1.
    const std::int64_t break30 = openBreak(l.addSecs(-30), true);
    // This summary does not match the rows on purpose. If the repair recomputed the day, the 4
    // would change and the NULL score would be filled in.
    execSql(dbPath(), QStringLiteral("INSERT INTO daily_summaries (date, focus_sessions_completed) VALUES (%1, 4)")
                          .arg(local(2026, 3, 2).toSecsSinceEpoch()));

    // Without this the rows would belong to the current run, and the repair leaves those alone.
    nextRun();
    ConsoleCapture console;
    wait(service->cleanupIncompleteSessionsOnStartup());
    // Focus rows are dealt with before breaks, and within each kind in the order they were
    // inserted. The closed row produces no line.
    EXPECT_EQ(console.text(), QStringLiteral("🧹 Cleaning up incomplete sessions. Last active: 2026-03-02 08:00:00.999\n"
                                             "🗑️ Removed short focus session %1: 59s\n"
                                             "🔧 Restored focus session %2: 60s\n"
                                             "🗑️ Removed invalid focus session %3\n"
                                             "🗑️ Removed short break session %4: 29s\n"
                                             "🔧 Restored break session %5: 30s\n"
                                             "✅ Session cleanup completed\n")
                                  .arg(short59)
                                  .arg(kept60)
                                  .arg(after)
                                  .arg(break29)
                                  .arg(break30));
    const QString endL = QString::number(l.toSecsSinceEpoch());
    // The row closed at 60 seconds is marked interrupted and not completed, and receives 10
    // points. Its end is 08:00:00, since the column holds whole seconds and drops the 999 ms.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, end_time, actual_duration_seconds, was_completed, was_interrupted,"
                                                 " points_earned, notes FROM focus_sessions ORDER BY id")),
              QStringLiteral("%1|%2|60|0|1|10|%3\n%4|%5|1200|1|0|0|NULL")
                  .arg(kept60)
                  .arg(endL, restored)
                  .arg(closed)
                  .arg(l.addSecs(-2400).toSecsSinceEpoch()));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, end_time, actual_duration_seconds, was_completed, was_skipped, notes"
                                                 " FROM break_sessions")),
              QStringLiteral("%1|%2|30|0|1|%3").arg(break30).arg(endL, restored));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT focus_sessions_completed, productivity_score FROM daily_summaries")),
              QStringLiteral("4|NULL"));
    // The repair runs at start-up and does not announce its changes through the stamp, so code
    // that waits for the stamp is not told of them.
    EXPECT_EQ(service->sessionUpdate.writes(), 0u);
}

// Without a last-active time there is no end to give the open row, so it is neither guessed nor
// deleted, and a message says why.
TEST_F(SessionStore, repair_without_a_last_active_time_changes_nothing)
{
    openFocus(local(2026, 3, 2, 7));
    ConsoleCapture console;
    wait(service->cleanupIncompleteSessionsOnStartup());
    EXPECT_EQ(console.text(), QStringLiteral("🧹 No last active time found, skipping cleanup\n"));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT count(*), end_time FROM focus_sessions")), QStringLiteral("1|NULL"));
}

TEST_F(SessionStore, repair_leaves_this_runs_rows_and_uses_the_last_active_time_of_the_previous_run)
{
    // The previous run was last seen at 08:00; this run made the service at 09:00.
    store->stored = local(2026, 3, 2, 8).toMSecsSinceEpoch();
    const std::int64_t previous = openFocus(local(2026, 3, 2, 7, 30));
    nextRun();
    // Before the repair comes round, this run saves its own last-active time and starts a focus
    // period; the wall clock has gone back, so that row starts before the previous run's.
    time.clock.advance(10);
    // The store now holds 09:00:10. A repair that simply read it again would close the old row at
    // that time, with 5410 seconds instead of 1800.
    wait(service->saveLastActiveTime());
    // By its start time alone this row looks like an older one, an hour before 08:00, and would be
    // closed with 3600 seconds. It must stay open, so the start time cannot be what tells the runs
    // apart.
    const std::int64_t current = openFocus(local(2026, 3, 2, 7, 0));
    ConsoleCapture console;
    wait(service->cleanupIncompleteSessionsOnStartup());
    EXPECT_TRUE(console.text().contains(QStringLiteral("Last active: 2026-03-02 08:00:00.000")));
    EXPECT_FALSE(console.text().contains(QStringLiteral("Removed")));
    // The earlier row runs from 07:30 to 08:00, which gives 1800 seconds; the row of this run
    // keeps NULL in both columns.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, end_time, actual_duration_seconds FROM focus_sessions ORDER BY id")),
              QStringLiteral("%1|%2|1800\n%3|NULL|NULL").arg(previous).arg(local(2026, 3, 2, 8).toSecsSinceEpoch()).arg(current));
    // The repair uses the older time but must not write it back over the one that this run has
    // saved.
    EXPECT_EQ(store->stored, time.clock.now().toMSecsSinceEpoch());
}

TEST_F(SessionStore, repair_holds_the_end_between_the_rows_start_and_now)
{
    // Now is 09:00; each row of the earlier run started at 08:00 unless the case says otherwise.
    const QDateTime now = time.clock.now();
    const QDateTime eight = local(2026, 3, 2, 8);
    // The end is the last-active time, but not later than now and not earlier than the start. A
    // time a year ahead becomes 09:00, so the row gets 3600 seconds; one far back becomes the
    // start, so the length is 0 and the row goes. The two extreme values check that the arithmetic
    // also holds at the ends of the 64-bit range.
    const struct
    {
        const char *name;
        std::int64_t lastActiveMs;
        QDateTime start;
        QString expected; // end|actual, or "removed"
    } cases[] = {
        {"a damaged time far ahead", std::numeric_limits<std::int64_t>::max(), eight,
         QStringLiteral("%1|3600").arg(now.toSecsSinceEpoch())},
        {"a year ahead", now.addDays(365).toMSecsSinceEpoch(), eight, QStringLiteral("%1|3600").arg(now.toSecsSinceEpoch())},
        {"a damaged time far back", std::numeric_limits<std::int64_t>::min(), eight, QStringLiteral("removed")},
        {"a row that starts after now (the clock went back since)", now.addSecs(7200).toMSecsSinceEpoch(),
         now.addSecs(3600), QStringLiteral("removed")},
        {"an ordinary time", eight.addSecs(600).toMSecsSinceEpoch(), eight,
         QStringLiteral("%1|600").arg(eight.addSecs(600).toSecsSinceEpoch())},
    };
    for (const auto &c : cases) {
        // The row is written under the old service and the time is set on the old fake. nextRun()
        // then carries the time over and makes the row one of an earlier run.
        const std::int64_t id = openFocus(c.start);
        store->stored = c.lastActiveMs;
        nextRun();
        ConsoleCapture console;
        wait(service->cleanupIncompleteSessionsOnStartup());
        const QString row = queryRows(dbPath(), QStringLiteral("SELECT end_time, actual_duration_seconds FROM focus_sessions"
                                                               " WHERE id = %1").arg(id));
        // A removed row gives an empty result, which is turned into the word used in the table of
        // cases.
        EXPECT_EQ(row.isEmpty() ? QStringLiteral("removed") : row.trimmed(), c.expected) << c.name;
        EXPECT_TRUE(console.text().contains(QStringLiteral("✅ Session cleanup completed"))) << c.name;
        execSql(dbPath(), QStringLiteral("DELETE FROM focus_sessions"));
    }
}

// These operations run in the background or at start-up, where an exception would have no useful
// receiver. They print the failure and finish normally, and a read returns nullopt.
TEST_F(SessionStore, swallowing_operations_write_their_failure_and_return)
{
    store->failing = true;
    {
        ConsoleCapture console;
        wait(service->saveLastActiveTime());
        EXPECT_EQ(wait(service->getLastActiveTime()), std::nullopt);
        EXPECT_EQ(console.text(), QStringLiteral("❌ Error saving last active time: preferences unwritable\n"
                                                 "❌ Error getting last active time: preferences unreadable\n"));
    }
    store->failing = false;
    store->stored = local(2026, 3, 2, 8).toMSecsSinceEpoch();
    // The service exists already but has not opened its file, so the folder can still take the
    // name. The first database operation then meets it.
    QDir().mkpath(dbPath()); // a folder where the file belongs: the database cannot be opened
    QString failure;
    // The error text depends on the path and on SQLite's own wording. A separate AppDatabase meets
    // the same obstacle and supplies the exact text that the service has to print.
    try {
        AppDatabase probe;
        probe.connection();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(failure.isEmpty());
    ConsoleCapture console;
    // The id does not matter here, because the opening fails before a row is looked for.
    wait(service->incrementFocusSessionSnoozeCount(1));
    wait(service->incrementFocusSessionSkipBreakCount(1));
    wait(service->cleanupIncompleteSessionsOnStartup());
    EXPECT_TRUE(console.text().endsWith(QStringLiteral("❌ Error incrementing focus session snooze count: %1\n"
                                                       "❌ Error incrementing skip break count: %1\n"
                                                       "🧹 Cleaning up incomplete sessions. Last active: 2026-03-02 08:00:00.000\n"
                                                       "❌ Error during session cleanup: %1\n")
                                            .arg(failure)))
        << console.text().toStdString();
    // A write that failed must not move the stamp, or its watchers would reload for nothing.
    EXPECT_EQ(service->sessionUpdate.writes(), 0u);
}

TEST_F(SessionStore, last_active_time_is_kept_in_milliseconds)
{
    EXPECT_EQ(wait(service->getLastActiveTime()), std::nullopt);
    // Moves the clock to a time with a fraction of a second. Stored in whole seconds, the 234 ms
    // would be lost and the comparison below would fail.
    time.clock.advanceMs(1234);
    wait(service->saveLastActiveTime());
    EXPECT_EQ(store->stored, time.clock.now().toMSecsSinceEpoch());
    const QDateTime read = *wait(service->getLastActiveTime());
    EXPECT_EQ(read, time.clock.now());
    // Equal QDateTime values can differ in their time spec, so the local time is checked
    // separately; it decides which day and hour the value shows.
    EXPECT_EQ(read.timeSpec(), Qt::LocalTime);
}

// The clock stands still throughout, so each new stamp has the same value as the one before. A
// plain QProperty stays silent when an equal value is set, and the steps marked 1 would then go
// unnoticed.
TEST_F(SessionStore, the_stamp_moves_after_each_write_screens_show_even_at_the_same_time)
{
    int notified = 0;
    // The notifier has to be kept in a variable: destroying it ends the subscription and the
    // counter would stay at 0.
    const QPropertyNotifier watch = service->sessionUpdate.addNotifier([&] { ++notified; });
    EXPECT_EQ(service->sessionUpdate.value(), time.clock.now());
    const std::int64_t focus = openFocus(local(2026, 3, 2, 8, 30));
    const std::int64_t first = openBreak(local(2026, 3, 2, 8, 50));
    const std::int64_t second = openBreak(local(2026, 3, 2, 8, 55));
    ConsoleCapture console;
    // The steps build on each other: the hold with id 1 is started, ended and deleted in turn, so
    // the order matters. Skipping a break, ending a hold and writing reminders do succeed but are
    // expected to leave the stamp alone; the snooze of a missing row changes nothing.
    const struct
    {
        const char *step;
        std::function<void()> run;
        int moves;
    } timeline[] = {
        {"complete a break", [&] { wait(service->completeBreakSessionById(first, 120)); }, 1},
        {"skip a break", [&] { wait(service->skipBreakSession(30, second)); }, 0},
        {"snooze", [&] { wait(service->incrementFocusSessionSnoozeCount(focus)); }, 1},
        {"skip the coming break", [&] { wait(service->incrementFocusSessionSkipBreakCount(focus)); }, 1},
        {"snooze a missing row", [&] { wait(service->incrementFocusSessionSnoozeCount(focus + 1)); }, 0},
        {"start a hold", [&] { hold(time.clock.now(), time.clock.now().addSecs(3600)); }, 1},
        {"end a hold", [&] { wait(service->endOnHold(1, time.clock.now())); }, 0},
        {"delete a hold", [&] { wait(service->deleteOnHold(1)); }, 1},
        {"complete a reminder", [&] { wait(service->logReminderCompletion(QStringLiteral("posture"))); }, 1},
        {"write reminders", [&] { wait(service->insertOrUpdateReminders({RemindersCompanion::insert(QStringLiteral("eyes"), 20, QStringLiteral("eye"), 0)})); }, 0},
    };
    // The difference is taken for each step, so a stamp that moves twice in one operation fails
    // just like one that does not move.
    for (const auto &step : timeline) {
        const int before = notified;
        step.run();
        EXPECT_EQ(notified - before, step.moves) << step.step;
    }
    // Two lines in all: the snooze of the missing row is silent, and so are the steps for breaks,
    // holds and reminders.
    EXPECT_EQ(console.text(), QStringLiteral("📝 Incremented focus session snooze count to 1 for session %1\n"
                                             "📝 Incremented skip break count to 1 for focus session %1\n")
                                  .arg(focus));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT snooze_count, skip_break_count FROM focus_sessions")), QStringLiteral("1|1"));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT reminder_id, completed_at FROM reminder_completions")),
              QStringLiteral("posture|%1").arg(time.clock.now().toSecsSinceEpoch()));
}

TEST_F(SessionStore, completing_a_break_clamps_a_negative_duration_and_updates_the_summary)
{
    const std::int64_t id = openBreak(local(2026, 3, 2, 8, 59));
    ConsoleCapture console;
    // The duration is set to 0 and the break is completed all the same. The warning prints the
    // value as it was passed, -5, which helps to find where it came from.
    wait(service->completeBreakSessionById(id, -5, QStringLiteral("done")));
    EXPECT_EQ(console.text(), QStringLiteral("⚠️ Warning: Negative duration for break session %1: -5s\n").arg(id));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT end_time, actual_duration_seconds, was_completed, notes FROM break_sessions")),
              QStringLiteral("%1|0|1|done").arg(time.clock.now().toSecsSinceEpoch()));
    // No summary existed before, so completing the break has created the one for today, dated at
    // local midnight.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT date, break_sessions_completed FROM daily_summaries")),
              QStringLiteral("%1|1").arg(local(2026, 3, 2).toSecsSinceEpoch()));

    // A summary that cannot be written leaves the row completed and the stamp where it was.
    const std::int64_t other = openBreak(local(2026, 3, 2, 9));
    // With the table gone the row can still be written but the summary cannot. The exception
    // therefore comes after the first of the three steps: row, summary, stamp.
    execSql(dbPath(), QStringLiteral("DROP TABLE daily_summaries"));
    const std::uint64_t writes = service->sessionUpdate.writes();
    EXPECT_THROW(wait(service->completeBreakSessionById(other, 60)), std::exception);
    // The completed row is not rolled back with the failed summary. The stamp is moved last, so it
    // reports nothing until both writes have succeeded.
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT was_completed FROM break_sessions WHERE id = %1").arg(other)), 1);
    EXPECT_EQ(service->sessionUpdate.writes(), writes);
}

TEST_F(SessionStore, the_active_hold_is_the_newest_still_running_and_the_others_are_closed)
{
    const QDateTime now = time.clock.now();
    // Opens the file once so that its tables exist; the first DELETE below runs on a connection of
    // its own and would not find on_holds otherwise.
    db().connection();
    // An older hold is closed at its planned end or at now, whichever comes first. With now at
    // 09:00, a hold until 08:00 gets 08:00, and one until 09:30 gets 09:00.
    const struct
    {
        const char *name;
        QDateTime olderUntil;
        QDateTime olderClosedAt;
    } cases[] = {
        {"older one ran out", now.addSecs(-3600), now.addSecs(-3600)},
        {"both still running", now.addSecs(1800), now},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execSql(dbPath(), QStringLiteral("DELETE FROM on_holds"));
        const std::int64_t older = hold(now.addSecs(-7200), c.olderUntil);
        const std::int64_t newer = hold(now.addSecs(-600), now.addDays(1));
        // The lookup also writes: besides returning the newest hold it closes the older one, so it
        // should not be treated as a plain read.
        const std::optional<OnHold> active = wait(service->getActiveOnHold(now));
        ASSERT_TRUE(active);
        EXPECT_EQ(active->id, newer);
        EXPECT_EQ(active->endedAt, std::nullopt);
        EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, ended_at FROM on_holds ORDER BY id")),
                  QStringLiteral("%1|%2\n%3|NULL").arg(older).arg(c.olderClosedAt.toSecsSinceEpoch()).arg(newer));
    }
    // Two days later the newer hold, planned to end after one day, has run out too. There is no
    // active hold to return, and the lookup has closed this one as well.
    EXPECT_EQ(wait(service->getActiveOnHold(now.addDays(2))), std::nullopt);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM on_holds WHERE ended_at IS NULL")), 0);
}

TEST_F(SessionStore, reminder_batches_update_present_columns_and_fail_as_a_whole)
{
    RemindersCompanion posture = RemindersCompanion::insert(QStringLiteral("posture"), 30, QStringLiteral("armchair"), 0);
    posture.title = QStringLiteral("Sit up");
    posture.enabled = true;
    wait(service->insertReminder(posture));

    // Leaves title and enabled unset, which means they are not touched in an existing row: the
    // interval changes from 30 to 20 while "Sit up" and 1 remain. For the new "eyes" row the same
    // gaps are filled with NULL, 0 and "tide".
    RemindersCompanion changed = RemindersCompanion::insert(QStringLiteral("posture"), 20, QStringLiteral("armchair"), 0);
    wait(service->insertOrUpdateReminders({changed, RemindersCompanion::insert(QStringLiteral("eyes"), 20, QStringLiteral("eye"), 0)}));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, interval_minutes, title, enabled, tone FROM reminders ORDER BY id")),
              QStringLiteral("eyes|20|NULL|0|tide\nposture|20|Sit up|1|tide"));

    // Has an id but none of the other required columns. It comes second in the batch so that a
    // complete reminder precedes it; the count staying at 2 proves that "stand" was not kept
    // either.
    RemindersCompanion incomplete;
    incomplete.id = QStringLiteral("water");
    EXPECT_THROW(wait(service->insertOrUpdateReminders({RemindersCompanion::insert(QStringLiteral("stand"), 45, QStringLiteral("person"), 0), incomplete})),
                 InvalidDataError);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders")), 2);

    // One column is enough for an update, unlike for an insert. The result is the number of rows
    // changed, so an unknown id gives 0 instead of an error.
    RemindersCompanion tone;
    tone.tone = QStringLiteral("rose");
    EXPECT_EQ(wait(service->updateReminder(QStringLiteral("eyes"), tone)), 1);
    EXPECT_EQ(wait(service->updateReminder(QStringLiteral("nobody"), tone)), 0);
    const std::vector<Reminder> all = wait(service->getAllReminders());
    ASSERT_EQ(all.size(), 2u);
    // Picks the row by id so that the test does not depend on the order in which the reminders are
    // returned.
    const Reminder &eyes = all[0].id == QStringLiteral("eyes") ? all[0] : all[1];
    EXPECT_EQ(eyes.tone, QStringLiteral("rose"));
    EXPECT_EQ(eyes.iconName, QStringLiteral("eye"));
    EXPECT_EQ(eyes.title, std::nullopt);
}

TEST_F(SessionStore, completion_counts_are_per_reminder_from_inclusive_to_exclusive)
{
    const QDateTime from = local(2026, 3, 2);
    const QDateTime to = local(2026, 3, 3);
    // Written straight to the table because each completion needs its own time, whereas
    // logReminderCompletion uses the current one. The list has a row on each limit and one a
    // second outside or inside it.
    for (const auto &[id, at] : std::vector<std::pair<const char *, QDateTime>>{
             {"posture", from}, {"posture", from.addSecs(3600)}, {"eyes", to.addSecs(-1)}, {"eyes", to}, {"water", from.addSecs(-1)}})
        db().insert(db().reminderCompletions, ReminderCompletionsCompanion::insert(QString::fromLatin1(id), at));

    // "posture" counts twice, at 00:00 and at 01:00. "eyes" counts once, at 23:59:59, because its
    // second row lies exactly on the excluded end. "water" is a second too early and has no entry
    // at all, not an entry of 0.
    const QHash<QString, int> expected{{QStringLiteral("posture"), 2}, {QStringLiteral("eyes"), 1}};
    EXPECT_EQ(wait(service->getReminderCompletionCountsBetween(from, to)), expected);
    EXPECT_EQ(wait(service->getReminderCompletionCounts(local(2026, 3, 2, 15))), expected);
    // With the start included and the end excluded, a range from a moment to itself is empty,
    // although a row exists at that very moment.
    EXPECT_TRUE(wait(service->getReminderCompletionCountsBetween(from, from)).isEmpty());

    // A day of 25 hours (the clocks go back): its last hour still belongs to it.
    db().insert(db().reminderCompletions, ReminderCompletionsCompanion::insert(QStringLiteral("late"), local(2026, 10, 25, 23, 30)));
    // Midnight belongs to the next day, so the count for the 25th is 1 and not 2. The end of this
    // range is the next local midnight, unlike the fixed 24 hours used for focus and break rows.
    db().insert(db().reminderCompletions, ReminderCompletionsCompanion::insert(QStringLiteral("late"), local(2026, 10, 26)));
    EXPECT_EQ(wait(service->getReminderCompletionCounts(local(2026, 10, 25, 12))), (QHash<QString, int>{{QStringLiteral("late"), 1}}));

    // Deleting a reminder takes its completions with it. No "posture" reminder was inserted in
    // this test, so the completions go even when there is no reminder row to delete.
    wait(service->deleteReminder(QStringLiteral("posture")));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT DISTINCT reminder_id FROM reminder_completions ORDER BY reminder_id")),
              QStringLiteral("eyes\nlate\nwater"));
}

TEST_F(SessionStore, a_focus_period_and_a_break_show_in_the_days_summary_and_figures)
{
    const std::int64_t focus = openFocus(time.clock.now());
    time.clock.advance(1200);
    // Completes the focus period on the database itself, past the service. The summary checked at
    // the end still includes it, because completing the break recomputes the whole day.
    wait(db().completeFocusSession(focus, time.clock.now(), 1200, false));
    BreakSessionsCompanion b = BreakSessionsCompanion::insert(time.clock.now(), 180);
    b.focusSessionId = focus;
    const std::int64_t breakId = wait(db().insertBreakSession(b));
    time.clock.advance(180);
    wait(service->completeBreakSessionById(breakId, 180));

    // The figures are given in minutes where the rows hold seconds: 1200 / 60 = 20 and 180 / 60 =
    // 3.
    const DailyStats today = wait(service->getTodayStats());
    EXPECT_EQ(today.focusMinutes, 20);
    EXPECT_EQ(today.breakMinutes, 3);
    EXPECT_EQ(today.completedSessions, 1);
    EXPECT_EQ(today.productivityScore, 1.0);
    EXPECT_EQ(today.breaksCompleted(), 1);
    ASSERT_EQ(today.breakSessions.size(), 1u);
    EXPECT_EQ(today.breakSessions[0].focusSessionId, focus);
    // SELECT * also fixes the order and number of the columns. The last value is 0.0 because the
    // one break was completed without a healthy activity, while one completed focus row out of one
    // gives 1.0.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT * FROM daily_summaries")),
              QStringLiteral("%1|1200|180|1|0|0|1|0|0|0|1.0|0.0").arg(local(2026, 3, 2).toSecsSinceEpoch()));
}
