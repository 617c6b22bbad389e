// Day queries, completions, the daily summary, the move out of the documents folder and bad files.
#include "app/services/app_database.h"
#include "platform/folders.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// Inserts a focus row planned for 1200 seconds and waits for its id. end_time is not set here, so
// even a row inserted as completed has no end, and without an actual value it stands for a period
// still running.
std::int64_t focusRow(AppDatabase &db, const QDateTime &start, std::optional<std::int64_t> actual = std::nullopt,
                      bool completed = false)
{
    FocusSessionsCompanion c = FocusSessionsCompanion::insert(start, 1200);
    c.actualDurationSeconds = actual;
    c.wasCompleted = completed;
    return wait(db.insertFocusSession(c));
}

// Stores the actual duration even when it is 0 and sets neither the completed nor the skipped
// flag. A test that needs one of those outcomes passes the returned id on to completeBreakSession
// or skipBreakSession.
std::int64_t breakRow(AppDatabase &db, const QDateTime &start, std::int64_t actual, const char *type = "short")
{
    BreakSessionsCompanion c = BreakSessionsCompanion::insert(start, 180);
    c.actualDurationSeconds = actual;
    c.breakType = QString::fromLatin1(type);
    return wait(db.insertBreakSession(c));
}

// The parent folder is made first because QFile does not create folders. WriteOnly truncates, so
// an existing file is replaced. A failed ASSERT leaves this helper alone and the calling test runs
// on; the macro also requires the void return type.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Keeps the order in which the query returned the rows, so comparing two lists checks the sorting
// as well as the selection. The template serves focus and break rows alike, since both have a
// startTime.
template<typename Row>
QList<QDateTime> startsOf(const std::vector<Row> &rows)
{
    QList<QDateTime> starts;
    for (const Row &r : rows)
        starts << r.startTime;
    return starts;
}
} // namespace

using DayQueries = DatabaseTest;

// The rows go in out of order, yet each expected list is ascending, so the queries have to sort by
// start time. A row at exactly midnight belongs to two days, the one it ends and the one it
// begins.
TEST_F(DayQueries, a_day_runs_from_local_midnight_for_24_hours_both_ends_included)
{
    AppDatabase db;
    const QDateTime nextMidnight = local(2026, 3, 3);
    // 26 October lasts 25 hours here, so 24 hours counted from its midnight end at 23:00. A row at
    // 23:30 is past that end and still before the midnight that opens the 27th.
    const QDateTime lastHourOfLongDay = local(2025, 10, 26, 23, 30);     // clocks went back that morning
    // 29 March lasts 23 hours here, so its 24-hour window runs until 01:00 on the 30th. The 00:30
    // row therefore shows up under both the 29th and the 30th.
    const QDateTime firstHourAfterShortDay = local(2026, 3, 30, 0, 30); // clocks went forward the day before
    for (const QDateTime &t : {nextMidnight, local(2026, 3, 2, 12), local(2026, 3, 2), lastHourOfLongDay, firstHourAfterShortDay}) {
        // Both tables get the same start times, which lets one expected list serve the focus query
        // and the break query.
        focusRow(db, t);
        breakRow(db, t, 60, "natural");
    }
    // The day is given with a time such as 15:00 or 08:00 to show that the queries go back to
    // local midnight on their own before they count the window.
    const struct
    {
        QDateTime day;
        QList<QDateTime> starts;
    } cases[] = {
        {local(2026, 3, 2, 15), {local(2026, 3, 2), local(2026, 3, 2, 12), nextMidnight}},
        {nextMidnight, {nextMidnight}},
        {local(2025, 10, 26, 8), {}},
        {local(2025, 10, 27, 8), {}},
        {local(2026, 3, 29, 8), {firstHourAfterShortDay}},
        {local(2026, 3, 30, 8), {firstHourAfterShortDay}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(startsOf(wait(db.getFocusSessionsForDate(c.day))), c.starts);
        EXPECT_EQ(startsOf(wait(db.getBreakSessionsForDate(c.day))), c.starts);
    }
    // The 23:30 row of the long day lies in neither day's window.
    EXPECT_EQ(dayWindow(local(2025, 10, 26, 8)).end, local(2025, 10, 26, 23));
}

using Completions = DatabaseTest;

// Completing a focus row writes its notes column too: called without a note it turns "earlier
// note" into NULL, while snooze_count stays 2. A caller that wants to keep a note has to pass it
// again.
TEST_F(Completions, write_their_columns_and_keep_the_rest)
{
    AppDatabase db;
    FocusSessionsCompanion focus = FocusSessionsCompanion::insert(local(2026, 3, 2, 9), 1200);
    focus.notes = QStringLiteral("earlier note");
    focus.snoozeCount = 2;
    const std::int64_t focusId = wait(db.insertFocusSession(focus));
    // The result is the number of rows changed, 1 here and 0 for the unknown id below, which is
    // not an error. The last argument marks the row interrupted, and such a row still counts as
    // completed: both flags read 1.
    EXPECT_EQ(wait(db.completeFocusSession(focusId, local(2026, 3, 2, 9, 10), 600, true)), 1);
    EXPECT_EQ(wait(db.completeFocusSession(focusId + 1, local(2026, 3, 2, 9, 10), 600, false)), 0);
    // Times are stored as whole epoch seconds, so the subtraction in SQL gives the length
    // directly: 09:10 minus 09:00 is 600.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT end_time - start_time, actual_duration_seconds, was_completed, was_interrupted,"
                                                 " points_earned, snooze_count, notes FROM focus_sessions")),
              QStringLiteral("600|600|1|1|0|2|NULL"));

    BreakSessionsCompanion done = BreakSessionsCompanion::insert(local(2026, 3, 2, 9, 10), 180);
    done.healthyActivity = QStringLiteral("stretch");
    done.notes = QStringLiteral("before");
    const std::int64_t doneId = wait(db.insertBreakSession(done));
    // The second row is a copy of the first apart from its note, so differences in the final rows
    // come from completing one and skipping the other.
    BreakSessionsCompanion ended = done;
    ended.notes = QStringLiteral("kept");
    const std::int64_t endedId = wait(db.insertBreakSession(ended));
    // Completing replaces both the note and the healthy activity: "before" becomes "after", and
    // "stretch" becomes NULL because no activity is passed. Skipping, below, touches neither, so
    // that row keeps "stretch" and "kept".
    EXPECT_EQ(wait(db.completeBreakSession(doneId, local(2026, 3, 2, 9, 13), 180, QStringLiteral("after"))), 1);
    wait(db.skipBreakSession(endedId, local(2026, 3, 2, 9, 11), 60));
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, actual_duration_seconds, was_completed, was_skipped, healthy_activity,"
                                                 " notes, break_type FROM break_sessions ORDER BY id")),
              QStringLiteral("%1|180|1|0|NULL|after|short\n%2|60|0|1|stretch|kept|short").arg(doneId).arg(endedId));
}

// An end can lie before the start when the wall clock is set back during a session. Both values
// are bounded separately: with a start of 09:00:00 and an end of 08:50:04, the stored end is
// 09:00:00 and the stored duration 0 instead of -596.
TEST_F(Completions, never_end_a_row_before_it_starts_or_store_negative_seconds)
{
    AppDatabase db;
    const QDateTime start = local(2026, 3, 2, 9);
    const struct
    {
        const char *name;
        QDateTime end;
        std::int64_t actual;
        QString expected; // end - start | actual
    } cases[] = {
        {"an ordinary end", start.addSecs(120), 120, QStringLiteral("120|120")},
        {"an end before the start", start.addSecs(-596), -596, QStringLiteral("0|0")},
    };
    for (const auto &c : cases) {
        // Each case makes fresh rows and selects them by id, so rows from the previous case can
        // stay in the tables without affecting the result.
        const std::int64_t f = focusRow(db, start);
        wait(db.completeFocusSession(f, c.end, c.actual, false));
        const std::int64_t b = breakRow(db, start, 0);
        wait(db.completeBreakSession(b, c.end, c.actual));
        const std::int64_t k = breakRow(db, start, 0);
        wait(db.skipBreakSession(k, c.end, c.actual));
        const QString select = QStringLiteral("SELECT end_time - start_time, actual_duration_seconds FROM %1 WHERE id = %2");
        EXPECT_EQ(queryRows(dbPath(), select.arg(QStringLiteral("focus_sessions")).arg(f)).trimmed(), c.expected) << c.name;
        EXPECT_EQ(queryRows(dbPath(), select.arg(QStringLiteral("break_sessions")).arg(b)).trimmed(), c.expected) << c.name;
        EXPECT_EQ(queryRows(dbPath(), select.arg(QStringLiteral("break_sessions")).arg(k)).trimmed(), c.expected) << c.name;
    }
}

// SQLite reports a locked file as busy at once unless the connection has been told to wait. The
// 400 ms lock would make the completion throw if AppDatabase did not wait for the lock to go.
TEST_F(Completions, wait_for_another_process_that_holds_the_file_briefly)
{
    AppDatabase db;
    // This insert also creates the file. The other connection opens it without the create flag and
    // would fail if it did not exist yet.
    const std::int64_t id = focusRow(db, local(2026, 3, 2, 9));
    std::atomic<bool> locked = false;
    std::thread other([&] {
        // A second connection with its own lock stands in for the other process; SQLite makes the
        // two exclude each other in the same way.
        SQLite::Database reader(QFile::encodeName(dbPath()).toStdString(), SQLite::OPEN_READWRITE);
        reader.exec("BEGIN EXCLUSIVE");
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        reader.exec("COMMIT");
    });
    // The completion must not start until the lock is really held. Otherwise it could slip in
    // first and the test would pass without having waited for anything.
    while (!locked)
        std::this_thread::yield();
    EXPECT_NO_THROW(wait(db.completeFocusSession(id, local(2026, 3, 2, 9, 20), 1200, false)));
    // The thread has to be joined before its object goes out of scope, or the program is
    // terminated. EXPECT_NO_THROW lets the test go on after a failure, so the join is still
    // reached.
    other.join();
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT was_completed FROM focus_sessions")).trimmed(), QStringLiteral("1"));
}

using DailySummaryUpdate = DatabaseTest;

// The summary is rebuilt from the rows rather than added to, so repeated calls cannot count a
// session twice. The expected totals below follow from three focus rows and three breaks on 2
// March.
TEST_F(DailySummaryUpdate, recomputes_every_column_from_the_days_rows)
{
    AppDatabase db;
    const QString summary = QStringLiteral("SELECT date, total_focus_time_seconds, total_break_time_seconds, focus_sessions_completed,"
                                           " focus_sessions_skipped, focus_sessions_interrupted, break_sessions_completed,"
                                           " break_sessions_skipped, natural_breaks_count, total_points_earned, productivity_score,"
                                           " health_compliance_score FROM daily_summaries");
    const QString midnight = QString::number(local(2026, 3, 2).toSecsSinceEpoch());

    // A day without rows still gets a summary, dated at local midnight although 09:00 was passed.
    // Both scores are 0.0, so the share of zero rows must not be worked out as a division by zero.
    wait(db.updateDailySummary(local(2026, 3, 2, 9)));
    EXPECT_EQ(queryRows(dbPath(), summary), midnight + QStringLiteral("|0|0|0|0|0|0|0|0|0|0.0|0.0"));

    focusRow(db, local(2026, 3, 2, 9), 1200, true);
    FocusSessionsCompanion interrupted = FocusSessionsCompanion::insert(local(2026, 3, 2, 10), 1200);
    interrupted.actualDurationSeconds = std::int64_t(300);
    interrupted.wasCompleted = true;
    interrupted.wasInterrupted = true;
    interrupted.pointsEarned = 50;
    wait(db.insertFocusSession(interrupted));
    // This row has no duration yet. It adds nothing to the focus total but does count in the
    // number of focus rows that the productivity score is divided by.
    const std::int64_t running = focusRow(db, local(2026, 3, 2, 11));
    wait(db.completeBreakSession(breakRow(db, local(2026, 3, 2, 9, 20), 300), local(2026, 3, 2, 9, 25), 300));
    wait(db.skipBreakSession(breakRow(db, local(2026, 3, 2, 10, 5), 0), local(2026, 3, 2, 10, 6), 60));
    BreakSessionsCompanion natural = BreakSessionsCompanion::insert(local(2026, 3, 2, 10, 30), 0);
    natural.breakType = QStringLiteral("natural");
    natural.actualDurationSeconds = std::int64_t(150);
    natural.healthyActivity = QStringLiteral("walk");
    wait(db.insertBreakSession(natural));
    // If this row were taken in by mistake, the break total would be 1509 instead of 510.
    breakRow(db, local(2026, 3, 1, 23, 59), 999); // the day before

    wait(db.updateDailySummary(local(2026, 3, 2, 18)));
    // Focus time is 1200 + 300 = 1500 and break time 300 + 60 + 150 = 510. The scores are left out
    // of the text comparison because they are repeating fractions; they are compared as doubles
    // below.
    EXPECT_TRUE(queryRows(dbPath(), summary).startsWith(midnight + QStringLiteral("|1500|510|2|0|1|1|1|1|50|")));
    const DailySummary row = *wait(db.getDailySummary(local(2026, 3, 2)));
    EXPECT_EQ(row.productivityScore, 2.0 / 3.0) << "a running row counts among the focus rows";
    // One break in three, the natural one with a walk, earns the health score. The break that was
    // merely completed does not count towards it.
    EXPECT_EQ(row.healthComplianceScore, 1.0 / 3.0);

    // A second call updates the same row.
    wait(db.completeFocusSession(running, local(2026, 3, 2, 11, 20), 1200, false));
    // The finished row brings focus time to 1500 + 1200 = 2700 and the score to 3 of 3.
    wait(db.updateDailySummary(local(2026, 3, 2, 20)));
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM daily_summaries")), 1);
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT total_focus_time_seconds, productivity_score FROM daily_summaries")),
              QStringLiteral("2700|1.0"));
}

class DocumentsMove : public DatabaseTest
{
protected:
    static QString oldPath() { return folders::documents() + QStringLiteral("/lumivanta.db"); }

    // A current database with one focus row, placed in the documents folder.
    static void databaseInDocuments()
    {
        {
            // The inner scope closes the database before the rename, so the file on disk is
            // complete and no connection still has it open under its old path.
            AppDatabase db;
            focusRow(db, local(2026, 3, 1, 9));
        }
        // The rename fails if the target folder is missing. Afterwards the support folder holds no
        // database, which is the condition for the move to take place at the next opening.
        QDir().mkpath(folders::documents());
        ASSERT_TRUE(QFile::rename(dbPath(), oldPath()));
    }
};

// A rollback journal belongs to the database file beside it, by name. Moving one without the other
// could lose the recovery data of an unfinished transaction, so both have to arrive together.
TEST_F(DocumentsMove, moves_the_file_and_its_journal_once)
{
    databaseInDocuments();
    const QByteArray journal(512, '\0'); // a journal that is not hot: SQLite leaves it alone
    {
        QFile j(oldPath() + QStringLiteral("-journal"));
        ASSERT_TRUE(j.open(QIODevice::WriteOnly));
        j.write(journal);
    }
    // The bytes are taken before AppDatabase opens anything. Comparing them at the end shows that
    // the move and the read that follows leave the content as it was.
    const QByteArray original = fileBytes(oldPath());
    LogTail log;
    ConsoleCapture console;
    AppDatabase db;
    // This first operation opens the database, and the move has to come before that. Finding the
    // row proves that the moved file was opened and not a new empty one.
    EXPECT_EQ(wait(db.getFocusSessionsForDate(local(2026, 3, 1))).size(), 1u);
    EXPECT_TRUE(console.text().contains(QStringLiteral("🔄 Migrating database from Documents to App Data...")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("db: moved ")));
    EXPECT_FALSE(QFileInfo::exists(oldPath()));
    EXPECT_FALSE(QFileInfo::exists(oldPath() + QStringLiteral("-journal")));
    EXPECT_EQ(fileBytes(dbPath() + QStringLiteral("-journal")), journal);
    EXPECT_EQ(fileBytes(dbPath()), original);
}

// A file already in the support folder wins, whatever it contains. The old one holds a focus row
// and the new one holds none, so a result of 0 rows tells which of them was opened.
TEST_F(DocumentsMove, leaves_both_files_alone_when_the_support_folder_has_one)
{
    databaseInDocuments();
    const QByteArray original = fileBytes(oldPath());
    execSql(dbPath(), QStringLiteral("VACUUM")); // an empty file of its own
    LogTail log;
    AppDatabase db;
    EXPECT_EQ(wait(db.getFocusSessionsForDate(local(2026, 3, 1))).size(), 0u);
    EXPECT_EQ(fileBytes(oldPath()), original);
    EXPECT_FALSE(log.text().contains(QStringLiteral("moved")));
}

TEST_F(DocumentsMove, a_failed_copy_is_logged_and_a_new_database_is_made)
{
    QDir().mkpath(oldPath()); // a folder by that name cannot be copied
    LogTail log;
    AppDatabase db;
    // The failed move does not reach the caller: the query runs normally and finds no such row in
    // the new database.
    EXPECT_EQ(wait(db.getFocusSessionById(1)), std::nullopt);
    EXPECT_TRUE(log.text().contains(QStringLiteral("moving the database out of Documents failed"))) << log.text().toStdString();
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
    EXPECT_TRUE(QFileInfo(oldPath()).isDir());
}

using BadFiles = DatabaseTest;

TEST_F(BadFiles, a_file_that_is_not_a_database_or_is_damaged_is_set_aside_with_its_journals)
{
    // The name of the set-aside file carries the clock's time in milliseconds. The test clock
    // stands still, so the name can be worked out beforehand and is the same for each case.
    const QString aside = dbPath() + QStringLiteral(".corrupt-") + QString::number(time.clock.unixMs());
    const auto damaged = [] {
        {
            AppDatabase db;
            // The rows make the file large enough for the damage below: it must exceed three pages
            // of 4096 bytes, that is 12288 bytes.
            for (int i = 0; i < 200; ++i)
                focusRow(db, local(2026, 3, 1, 9).addSecs(i));
        }
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 4096 * 3);
        // Starting at 4096 spares the first page with the file header, so the file still looks
        // like a database. The damage shows when later pages are read, and a check of the header
        // alone would miss it.
        f.seek(4096);
        f.write(QByteArray(8192, '\x5a')); // the pages after the first
    };
    // The empty header case is 15 bytes of text plus 4081 zeros, one page of 4096. It begins like
    // a database, but the remaining header fields are zero and describe no usable file.
    const struct
    {
        const char *name;
        std::function<void()> make;
    } cases[] = {
        {"notes, not a database", [] { writeFile(dbPath(), QByteArray("these are somebody's notes\n").repeated(100)); }},
        {"an empty header", [] { writeFile(dbPath(), QByteArray("SQLite format 3") + QByteArray(4081, '\0')); }},
        {"damaged pages", damaged},
    };
    const QByteArray journal(512, '\0'); // not hot: SQLite leaves it alone
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears what the previous case set aside; with the clock standing still, the next
        // file needs the same name.
        clearDatabaseFolders();
        c.make();
        writeFile(dbPath() + QStringLiteral("-journal"), journal);
        writeFile(dbPath() + QStringLiteral("-wal"), "not a log of this file");
        writeFile(dbPath() + QStringLiteral("-shm"), QByteArray(32768, '\0'));
        const QByteArray before = fileBytes(dbPath());
        LogTail log;

        AppDatabase db;
        // This insert is the first operation, so it opens the bad file, has it set aside and goes
        // on in a new database. The count of 1 below shows that none of the 200 rows of the
        // damaged file came along.
        const std::int64_t id = focusRow(db, local(2026, 3, 2, 9));
        EXPECT_TRUE(wait(db.getFocusSessionById(id)).has_value());
        EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM focus_sessions")), 1);
        EXPECT_EQ(fileBytes(aside), before);
        EXPECT_EQ(fileBytes(aside + QStringLiteral("-journal")), journal);
        // SQLite drops a log that is not one of the file's; nothing of the old file stays beside the new one.
        EXPECT_FALSE(QFileInfo::exists(dbPath() + QStringLiteral("-wal")));
        EXPECT_FALSE(QFileInfo::exists(dbPath() + QStringLiteral("-journal")));
        const QStringList warnings = log.text().split(QLatin1Char('\n')).filter(QStringLiteral(" WARN "));
        // ASSERT and not EXPECT, because warnings[0] is read next and would be out of range with
        // an empty list. Exactly one warning also means the file is reported once, not for each
        // operation.
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("db: ~/.local/share/lumivanta/lumivanta.db is not a usable database")))
            << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(QFileInfo(aside).fileName())) << warnings[0].toStdString();
    }
}

// These failures say nothing about the content of the file, so it must stay where it is. Setting
// aside a database that another program has locked would hide the user's data from them.
TEST_F(BadFiles, any_other_failure_to_open_fails_every_operation_naming_the_file)
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    std::unique_ptr<SQLite::Database> holder;
    // Each case blocks the opening in a different way: a folder under the file's name, a data
    // folder below /proc where nothing can be created, and an exclusive lock that outlasts the
    // wait.
    const struct
    {
        const char *name;
        std::function<void()> make;
    } cases[] = {
        {"a folder in its place", [] { QDir().mkpath(dbPath()); }},
        {"a read-only folder", [] { qputenv("XDG_DATA_HOME", "/proc/lumivanta-test"); }},
        {"locked by another program", [&] {
             { AppDatabase db; db.connection(); }
             holder = std::make_unique<SQLite::Database>(dbPath().toStdString(), SQLite::OPEN_READWRITE);
             holder->exec("BEGIN EXCLUSIVE");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearDatabaseFolders();
        c.make();
        AppDatabase db;
        // The second attempt checks that a failed opening leaves no half-open connection behind:
        // the same object has to report the same error again. Creating the AppDatabase does not
        // throw; the operations do.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                wait(db.insertFocusSession(FocusSessionsCompanion::insert(local(2026, 3, 2, 9), 1200)));
                ADD_FAILURE() << "opened";
            } catch (const AppError &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("cannot open the database ") + dbPath() + ": "))
                    << e.what();
            }
        }
        // Checked while the lock and the changed environment are still in effect, since
        // applicationSupport() is looked up for this case.
        EXPECT_TRUE(QDir(folders::applicationSupport()).entryList({QStringLiteral("*.corrupt-*")}).isEmpty());
        // Closing the connection releases its lock. The environment is restored next, because
        // otherwise the following case would still work below /proc.
        holder.reset();
        qputenv("XDG_DATA_HOME", dataHome);
    }
}

TEST_F(BadFiles, a_null_in_a_not_null_column_fails_the_read)
{
    {
        // Opening once creates a complete file. The table is then replaced from outside, so the
        // second opening finds a database with its schema already in place and does not build a
        // new one.
        AppDatabase db;
        db.connection();
    }
    // A table whose constraints an outside tool removed.
    execSql(dbPath(), QStringLiteral("DROP TABLE focus_sessions;"
                                     "CREATE TABLE focus_sessions (id INTEGER PRIMARY KEY, start_time, end_time, planned_duration_seconds,"
                                     " actual_duration_seconds, was_completed, was_skipped, was_interrupted, snooze_count,"
                                     " skip_break_count, points_earned, notes, tags);"
                                     "CREATE INDEX idx_focus_sessions_start_time ON focus_sessions (start_time);"
                                     "INSERT INTO focus_sessions (id, start_time, was_completed) VALUES (1, %1, 0);")
                                  .arg(local(2026, 3, 2, 9).toSecsSinceEpoch()));
    // Taken after the table was replaced. The comparison at the end shows that the failed read
    // neither repairs the file nor sets it aside.
    const QByteArray before = fileBytes(dbPath());
    AppDatabase db;
    try {
        wait(db.getFocusSessionsForDate(local(2026, 3, 2)));
        ADD_FAILURE() << "read a NULL into a required field";
    } catch (const InvalidDataError &e) {
        EXPECT_STREQ(e.what(), "NULL in the NOT NULL column focus_sessions.planned_duration_seconds");
    }
    EXPECT_EQ(fileBytes(dbPath()), before);
}

using DatabasePrivacy = DatabaseTest;

// The rollback journal contains copies of database pages, so it needs the same narrow permissions
// as the database itself. The second case checks that existing files with wider permissions are
// tightened too.
TEST_F(DatabasePrivacy, the_database_its_journal_and_its_folder_are_for_this_user_only)
{
    const auto mode = [](const QString &path) {
        // A path that cannot be read gives 0, which matches none of the expected modes, so a
        // missing file fails the test. The mask keeps the permission bits and drops the file type.
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    const QString journal = dbPath() + QStringLiteral("-journal");
    const struct
    {
        const char *name;
        bool leftOpenByEarlierVersions;
    } cases[] = {{"new files", false}, {"files an earlier version left readable", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearDatabaseFolders();
        if (c.leftOpenByEarlierVersions) {
            { AppDatabase db; db.connection(); }
            writeFile(journal, QByteArray(512, '\0'));
            // The folder gets 0755 because it needs the execute bit to be entered; the two files
            // get 0644. Others can then read all three paths before the database is opened again.
            for (const QString &path : {folders::applicationSupport(), dbPath(), journal})
                ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644);
        }
        AppDatabase db;
        // The journal exists while a transaction has written something and is removed at the
        // commit, so its mode has to be read inside the transaction, after the insert.
        db.transaction([&] {
            db.insert(db.focusSessions, FocusSessionsCompanion::insert(local(2026, 3, 2, 9), 1200));
            EXPECT_EQ(mode(journal), 0600u);
        });
        EXPECT_EQ(mode(folders::applicationSupport()), 0700u);
        EXPECT_EQ(mode(dbPath()), 0600u);
    }
}
