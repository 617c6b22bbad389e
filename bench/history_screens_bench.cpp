// The history screens on ten years of generated history, on the main thread with TZ unset: the
// heatmap's data (the year's range statistics and every day's score), the timer side panel's
// whole load and the health page from its creation to its first paint.
#include "app/l10n/locale_frame.h"
#include "app/screens/health/health_screen.h"
#include "app/screens/timer/timer_side_panel.h"
#include "app/services/database_service.h"
#include "app/services/health_score_calculator.h"
#include "app/services/navigation_service.h"
#include "app/services/reminder_service.h"
#include "app/utils/theme_style.h"
#include "generated_history.h"
#include "platform/local_time_zone.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>

using namespace lumivanta;
using namespace lumivanta::bench;

namespace {
// Ten years up to today: 15 focus periods a day, each followed by a break (every seventh a
// natural one), a hold every third day and eight reminder completions a day.
void writeHistory(SQLite::Database &db)
{
    // All rows go in as one transaction, which spares a commit per row; an exception before the
    // commit undoes the lot.
    SQLite::Transaction t(db);
    SQLite::Statement focus(db, "INSERT INTO focus_sessions (start_time, end_time, planned_duration_seconds,"
                                " actual_duration_seconds, was_completed, snooze_count) VALUES (?, ?, 1200, ?, ?, ?)");
    SQLite::Statement pause(db, "INSERT INTO break_sessions (start_time, end_time, planned_duration_seconds,"
                                " actual_duration_seconds, was_completed, was_skipped, break_type) VALUES (?, ?, 180, ?, ?, ?, ?)");
    SQLite::Statement hold(db, "INSERT INTO on_holds (start_time, planned_until, ended_at) VALUES (?, ?, ?)");
    SQLite::Statement done(db, "INSERT INTO reminder_completions (reminder_id, completed_at) VALUES (?, ?)");
    const QDate today = QDate::currentDate();
    for (QDate day = today.addYears(-10); day <= today; day = day.addDays(1)) {
        // Starting at 00:10 puts the day's rows early: the last period starts 14 * 1500 s later,
        // at 06:00, and its break is over at 06:23. A run after that hour has all of today's rows
        // in the past, barring a clock change that night.
        const std::int64_t morning = QDateTime(day, QTime(0, 10)).toSecsSinceEpoch();
        for (int i = 0; i < focusPerDay; ++i) {
            const GeneratedPeriod period(day, morning, i);
            insertFocus(focus, period);
            // Fills values 1 to 5, which leaves 6 for the break type. The statement names no focus
            // session, so these breaks are not linked to one.
            bindBreak(pause, 1, period);
            pause.bind(6, period.natural ? "natural" : "short");
            pause.exec();
            pause.reset();
        }
        insertHold(hold, day, morning);
        insertCompletions(done, morning, 600);
    }
    t.commit();
}

// The objects the screens are built from. The reminder service is constructed with the database,
// so database must stay declared above it. Its callback is an empty coroutine, and the timer state
// stays at none throughout.
struct Services
{
    DatabaseService database{std::make_unique<MemoryLastActive>()};
    ReminderService reminders{database, [](Reminder, bool) -> QCoro::Task<> { co_return; }};
    NavigationService navigation;
    QProperty<TimerState> timerState{TimerState::none};
};

Services &services()
{
    // Built on the first call, which main makes before the benchmarks start, so writing the
    // history is not timed. Opening the connection comes first, as the inserts need its tables.
    // The object is never deleted.
    static Services *s = [] {
        auto *created = new Services;
        SQLite::Database &db = created->database.database().connection();
        writeHistory(db);
        return created;
    }();
    return *s;
}

void heatmapData(benchmark::State &state)
{
    Services &s = services();
    const AppLocalizations &texts = AppLocalizations::of(nullptr);
    const HealthScoreCalculator calculator;
    for (auto _ : state) {
        const QDateTime now = QDateTime::currentDateTime();
        // Runs from midnight 365 days ago until now, which touches 366 calendar dates. Days with
        // neither focus periods nor breaks are not scored.
        const auto days = lumivanta::test::wait(s.database.getDailyStatsForRange(now.date().addDays(-365).startOfDay(), now));
        int sum = 0;
        for (const DailyStats &day : days)
            if (!day.focusSessions.empty() || !day.breakSessions.empty())
                sum += lumivanta::test::wait(calculator.analyzeHealthBehavior(day, texts)).score;
        // Handing over the sum keeps the compiler from dropping the scoring as unused work.
        benchmark::DoNotOptimize(sum);
    }
}

void sidePanelLoad(benchmark::State &state)
{
    Services &s = services();
    for (auto _ : state) {
        // A new panel in each round makes the load start over. Hiding it is not timed, but its
        // destruction at the end of the round is.
        TimerSidePanel panel({s.database, QBindable<TimerState>(&s.timerState).makeBinding(), s.navigation});
        panel.resize(420, 900);
        panel.show(); // loads, then builds its cards
        benchmark::DoNotOptimize(panel.score());
        state.PauseTiming();
        panel.hide();
        state.ResumeTiming();
    }
}

void healthPageFirstPaint(benchmark::State &state)
{
    Services &s = services();
    // Outside the loop and therefore not timed.
    lumivanta::test::wait(s.reminders.initialize());
    for (auto _ : state) {
        HealthScreen page({s.database, QBindable<TimerState>(&s.timerState).makeBinding(), s.reminders});
        page.resize(1100, 800);
        page.show();
        // show() alone may leave the painting to the event loop; repaint() paints before it
        // returns, so the first paint falls inside the measured time.
        page.repaint();
        state.PauseTiming();
        page.hide();
        // Handles events still pending for this page while the clock is stopped, so that they do
        // not count towards the next round.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK(heatmapData)->Unit(benchmark::kMillisecond);
BENCHMARK(sidePanelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(healthPageFirstPaint)->Unit(benchmark::kMillisecond);

// With --before: as the program was before the history indexes and the resolved time zone,
// for the figures to compare with.
bool takeBeforeFlag(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--before") {
            // Closes the gap so that the benchmark library gets only its own arguments: with "prog
            // --before x" the result is "prog x" and argc drops from 3 to 2. Copying forwards is
            // fine here, as the target starts before the source.
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return true;
        }
    }
    return false;
}

int main(int argc, char **argv)
{
    const bool before = takeBeforeFlag(argc, argv);
    // TZ is cleared in both modes, whatever the caller had set, so that pinning the zone is what
    // sets them apart. The environment has to be complete before the application object and the
    // database are created.
    qunsetenv("TZ");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/data")));
    qputenv("HOME", QFile::encodeName(scratch.path()));
    if (!before)
        pinLocalTimeZone();
    QApplication app(argc, argv);
    applyTheme(app, AppTheme::lightTheme());
    LocaleFrame frame(LocaleFrame::mainLanguages);
    SQLite::Database &db = services().database.database().connection();
    // The indexes are dropped after the history is written, so both modes read the same rows. DROP
    // INDEX without IF EXISTS throws when a name is absent, so renaming an index means changing it
    // here too.
    if (before)
        db.exec("DROP INDEX idx_focus_sessions_start_time; DROP INDEX idx_break_sessions_start_time;"
                " DROP INDEX idx_on_holds_start_time; DROP INDEX idx_reminder_completions_completed_at;");
    // Printed after the drop, to show the state the benchmarks will run in. The temporary from
    // qgetenv lives until the call ends, so its constData() pointer is valid for printf.
    std::printf("%s: TZ %s, %d history indexes\n", before ? "before" : "after", qgetenv("TZ").isEmpty() ? "unset" : qgetenv("TZ").constData(),
                db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'").getInt());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#else
#include <cstdio>
// Stands in when the benchmark header is absent: says so and reports success.
int main()
{
    std::puts("Google Benchmark is not installed; nothing to measure.");
    return 0;
}
#endif
