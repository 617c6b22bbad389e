// Database costs on ten years of generated history: a day's figures, range statistics, opening
// (with and without an upgrade from the first schema version) and writing one focus period and break.
#include "app/services/database_service.h"
#include "generated_history.h"
#include "platform/local_time_zone.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>

using namespace lumivanta;
using namespace lumivanta::bench;

namespace {
constexpr int years = 10;
// Paths of the two prepared files, set in main before the benchmarks run. Benchmarks work on
// copies made by placeCopy, so the templates stay as they were written.
QString v1Template;
QString v6Template;

void exec(SQLite::Database &db, const QString &sql) { db.exec(sql.toStdString()); }

// A first-version file with ten years of history up to today, written with the columns that
// version has, so that the same file serves the upgrade benchmark.
void writeHistory(const QString &path)
{
    QFile schema(QStringLiteral(LUMIVANTA_FIXTURES_DIR "/schema_v1.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        qFatal("missing schema_v1.sql");
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    exec(db, QString::fromUtf8(schema.readAll()));
    // Rows that come with the schema script are cleared first. The two extra tables carry holds
    // and completions through the upgrade, until fillVersion6Tables moves them to their real
    // tables.
    exec(db, QStringLiteral("DELETE FROM focus_sessions; DELETE FROM break_sessions; DELETE FROM daily_summaries;"
                            " CREATE TABLE extra_holds (start_time INTEGER, planned_until INTEGER, ended_at INTEGER);"
                            " CREATE TABLE extra_completions (reminder_id TEXT, completed_at INTEGER);"));
    // One transaction spans some 3,650 days of inserts; without it SQLite would commit each row
    // separately. Leaving before the commit rolls everything back.
    SQLite::Transaction t(db);
    SQLite::Statement focus(db, "INSERT INTO focus_sessions (start_time, end_time, planned_duration_seconds, actual_duration_seconds,"
                                " was_completed, snooze_count, points_earned) VALUES (?, ?, 1200, ?, ?, ?, 0)");
    SQLite::Statement pause(db, "INSERT INTO break_sessions (focus_session_id, start_time, end_time, planned_duration_seconds,"
                                " actual_duration_seconds, was_completed, was_skipped, break_type) VALUES (?, ?, ?, 180, ?, ?, ?, ?)");
    SQLite::Statement summary(db, "INSERT INTO daily_summaries (date, total_focus_time_seconds, total_break_time_seconds,"
                                  " focus_sessions_completed, productivity_score) VALUES (?, ?, ?, ?, ?)");
    SQLite::Statement hold(db, "INSERT INTO extra_holds VALUES (?, ?, ?)");
    SQLite::Statement completion(db, "INSERT INTO extra_completions VALUES (?, ?)");
    const QDate today = QDate::currentDate();
    // Counts the focus rows inserted and serves as their row id for the breaks, which relies on
    // ids running from 1 in insertion order.
    std::int64_t focusId = 0;
    for (QDate day = today.addYears(-years); day <= today; day = day.addDays(1)) {
        const std::int64_t morning = QDateTime(day, QTime(8, 0)).toSecsSinceEpoch();
        std::int64_t completed = 0;
        for (int i = 0; i < focusPerDay; ++i) {
            const GeneratedPeriod period(day, morning, i);
            completed += period.completed;
            insertFocus(focus, period);
            ++focusId;
            pause.bind(1, focusId);
            // A bind without a value stores NULL, so a natural break belongs to no focus period.
            // Bindings survive reset(), which is why the id is bound anew in every round.
            if (period.natural)
                pause.bind(1);
            bindBreak(pause, 2, period);
            // Natural is tested first and so wins at i = 3, where the long condition holds as
            // well. A day gets natural breaks at 3 and 10, long ones at 7 and 11, and eleven short
            // ones.
            pause.bind(7, period.natural ? "natural" : (i % 4 == 3 ? "long" : "short"));
            pause.exec();
            pause.reset();
        }
        // Among 15 consecutive values of i, (i + day) % 5 is zero three times, so 12 periods a day
        // are completed. The summary then holds 14400 focus seconds, 2700 break seconds and a
        // score of 12 / 15 = 0.8.
        summary.bind(1, std::int64_t(day.startOfDay().toSecsSinceEpoch()));
        summary.bind(2, completed * 1200);
        summary.bind(3, std::int64_t(focusPerDay * 180));
        summary.bind(4, completed);
        summary.bind(5, double(completed) / focusPerDay);
        summary.exec();
        summary.reset();
        insertHold(hold, day, morning);
        insertCompletions(completion, morning, 3600);
    }
    t.commit();
}

// Copies the tables added at version 6 into place once the file has been upgraded.
void fillVersion6Tables(const QString &path)
{
    // Works only on an upgraded file, since the target tables do not exist before. Dropping the
    // carrier tables and then running VACUUM keeps their pages out of the size of the version 6
    // template.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    exec(db, QStringLiteral("INSERT INTO on_holds (start_time, planned_until, ended_at) SELECT * FROM extra_holds;"
                            " INSERT INTO reminder_completions (reminder_id, completed_at) SELECT * FROM extra_completions;"
                            " DROP TABLE extra_holds; DROP TABLE extra_completions; VACUUM;"));
}

void placeCopy(const QString &from)
{
    QDir().mkpath(QFileInfo(AppDatabase::path()).absolutePath());
    // QFile::copy refuses to overwrite, so the old file has to go first. A journal left from it
    // must go as well, or SQLite could try to roll it back into the new copy.
    QFile::remove(AppDatabase::path());
    QFile::remove(AppDatabase::path() + QStringLiteral("-journal"));
    if (!QFile::copy(from, AppDatabase::path()))
        qFatal("copy failed");
}

// Opening the history file of the version given (6: no upgrade; 1: every step).
void openAtVersion(benchmark::State &state)
{
    const QString &file = state.range(0) == 1 ? v1Template : v6Template;
    // Each round needs a fresh copy, because a file once upgraded has no steps left to run.
    // Copying is kept out of the timing; the destruction of db at the end of the round is
    // included.
    for (auto _ : state) {
        state.PauseTiming();
        placeCopy(file);
        state.ResumeTiming();
        AppDatabase db;
        db.connection();
    }
}

// One service on a copy of the history for the read benchmarks.
DatabaseService &readService()
{
    // The library may call a benchmark function several times while it settles on an iteration
    // count; the static makes the copy and the opening happen once for all of them. The service is
    // never deleted.
    static DatabaseService *service = [] {
        placeCopy(v6Template);
        auto *s = new DatabaseService(std::make_unique<MemoryLastActive>());
        s->database().connection();
        return s;
    }();
    return *service;
}

void todayStats(benchmark::State &state)
{
    DatabaseService &service = readService();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumivanta::test::wait(service.getTodayStats()));
}

void rangeStats(benchmark::State &state)
{
    DatabaseService &service = readService();
    // Taken once, so every round asks for the same range. An argument of 13 reaches back over 14
    // calendar dates, 364 over 365.
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumivanta::test::wait(service.getDailyStatsForRange(now.addDays(-state.range(0)), now)));
}

void todayReminderCounts(benchmark::State &state)
{
    DatabaseService &service = readService();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumivanta::test::wait(service.getReminderCompletionCounts(QDateTime::currentDateTime())));
}

void insertAndCompleteFocus(benchmark::State &state)
{
    AppDatabase &db = readService().database();
    // Every round leaves another row for today in the shared database, so the read benchmarks are
    // registered ahead of the two that insert.
    for (auto _ : state) {
        const QDateTime now = QDateTime::currentDateTime();
        const std::int64_t id = lumivanta::test::wait(db.insertFocusSession(FocusSessionsCompanion::insert(now, 1200)));
        lumivanta::test::wait(db.completeFocusSession(id, now, 1200, false));
    }
}

// The break's completion recomputes the day's summary, which reads the day's rows.
void insertAndCompleteBreak(benchmark::State &state)
{
    DatabaseService &service = readService();
    for (auto _ : state) {
        const QDateTime now = QDateTime::currentDateTime();
        const std::int64_t id = lumivanta::test::wait(service.database().insertBreakSession(BreakSessionsCompanion::insert(now, 180)));
        lumivanta::test::wait(service.completeBreakSessionById(id, 180));
    }
}
} // namespace

// Runs before the benchmarks that use readService, whose connection stays open on the path that
// placeCopy replaces here. The count is fixed at 10 because every round also copies the whole
// file, which the timing does not show.
BENCHMARK(openAtVersion)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(todayStats)->Unit(benchmark::kMillisecond);
BENCHMARK(rangeStats)->Arg(13)->Arg(364)->Unit(benchmark::kMillisecond);
BENCHMARK(todayReminderCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(insertAndCompleteFocus)->Unit(benchmark::kMillisecond);
BENCHMARK(insertAndCompleteBreak)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // As the program does at its start: with TZ unset the zone is read once.
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    // Both variables must point into the scratch directory before a database path is asked for:
    // placeCopy deletes whatever lies at AppDatabase::path().
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/data")));
    qputenv("HOME", QFile::encodeName(scratch.path()));

    v1Template = scratch.path() + QStringLiteral("/history-v1.db");
    v6Template = scratch.path() + QStringLiteral("/history-v6.db");
    writeHistory(v1Template);
    placeCopy(v1Template);
    // The temporary opens the version 1 copy, which upgrades it, and is destroyed at the end of
    // this statement, before fillVersion6Tables opens the same file. Only the filled result
    // becomes the version 6 template.
    AppDatabase().connection();
    fillVersion6Tables(AppDatabase::path());
    QFile::copy(AppDatabase::path(), v6Template);
    std::printf("history: %lld bytes at version 6\n", static_cast<long long>(QFileInfo(v6Template).size()));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#else
#include <cstdio>
// Built when the benchmark header is not found, so the program still compiles and exits with 0.
int main()
{
    std::puts("Google Benchmark is not installed; nothing to measure.");
    return 0;
}
#endif
