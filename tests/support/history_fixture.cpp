/*
 * Builds the ground the history tests stand on and offers short calls to seed rows and drive
 * widgets. The constructor routes uncaught errors into a list, which TearDown requires to be
 * empty. Seeding takes two paths: focus and break rows go through the database service and are
 * waited for, while holds and completions are written by SQL into the file, so the tables must
 * exist first. Changes of language or theme and taps end by settling the event loop, so a test can
 * look at the widgets right after.
 */
#include "tests/support/history_fixture.h"

#include "app/utils/theme_style.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QTest>

namespace lumivanta::test {

HistoryTest::HistoryTest()
    : reminders(database, [this](Reminder reminder, bool preview) -> QCoro::Task<> {
          // Runs only when the service opens a popup; by then `popups`, declared after
          // `reminders`, has been constructed.
          popups.emplace_back(std::move(reminder), preview);
          co_return;
      })
{
    _previousHandler = setUncaughtErrorHandler([this](std::exception_ptr error, const QString &) {
        uncaught << errorText(error);
        return true;
    });
    database.database().connection(); // the tables, for the rows written straight into the file
    theme(false);
    frame.setLanguage(QStringLiteral("en"));
}

HistoryTest::~HistoryTest()
{
    // Pending deletions run while the services are still alive and the handler that uses `this` is
    // still installed.
    settle();
    setUncaughtErrorHandler(_previousHandler);
}

void HistoryTest::TearDown() { EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(QLatin1Char('\n')).toStdString(); }

void HistoryTest::language(const char *code)
{
    frame.setLanguage(QString::fromLatin1(code));
    settle();
}

void HistoryTest::theme(bool dark)
{
    applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()),
               dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    settle();
}

void HistoryTest::settle()
{
    // An event handler may call deleteLater, and a deletion may post further events, so the two
    // steps alternate for three rounds. Deferred deletes are sent explicitly because processEvents
    // alone may leave them queued.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void HistoryTest::tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    settle();
}

std::int64_t HistoryTest::focus(const QDateTime &start, std::int64_t seconds, std::int64_t snoozes, std::int64_t skips)
{
    FocusSessionsCompanion c = FocusSessionsCompanion::insert(start, seconds);
    // Planned and actual length are both `seconds`: a start at 07:00 with 3660 ends at 08:01.
    c.endTime = std::optional(start.addSecs(seconds));
    c.actualDurationSeconds = std::optional(seconds);
    c.wasCompleted = true;
    c.snoozeCount = snoozes;
    c.skipBreakCount = skips;
    return wait(database.database().insertFocusSession(c));
}

std::int64_t HistoryTest::running(const QDateTime &start, std::int64_t plannedSeconds)
{
    return wait(database.database().insertFocusSession(FocusSessionsCompanion::insert(start, plannedSeconds)));
}

void HistoryTest::pause(const QDateTime &start, std::int64_t seconds, const char *type, bool completed, bool endedEarly)
{
    // The planned length stays 180 seconds whatever the actual one; `completed` and `endedEarly`
    // are stored independently, so a test may combine them freely.
    BreakSessionsCompanion c = BreakSessionsCompanion::insert(start, 180);
    c.endTime = std::optional(start.addSecs(seconds));
    c.actualDurationSeconds = std::optional(seconds);
    c.breakType = QString::fromLatin1(type);
    c.wasCompleted = completed;
    c.wasSkipped = endedEarly;
    wait(database.database().insertBreakSession(c));
}

void HistoryTest::hold(const QDateTime &start)
{
    // %2 fills both planned_until and ended_at, so the hold ends exactly as planned: a start at
    // second 1000 gives 2800 for both.
    execSql(dbPath(), QStringLiteral("INSERT INTO on_holds (start_time, planned_until, ended_at) VALUES (%1, %2, %2)")
                          .arg(start.toSecsSinceEpoch())
                          .arg(start.toSecsSinceEpoch() + 1800));
}

void HistoryTest::completion(const QString &reminderId, const QDateTime &at)
{
    execSql(dbPath(), QStringLiteral("INSERT INTO reminder_completions (reminder_id, completed_at) VALUES ('%1', %2)")
                          .arg(reminderId)
                          .arg(at.toSecsSinceEpoch()));
}

void HistoryTest::eightyFourPointDay(const QDate &day) { focus(QDateTime(day, QTime(7, 0)), 3660); }

void HistoryTest::breakTheDatabase()
{
    // Later statements that name focus_sessions fail, while the other tables stay usable.
    execSql(dbPath(), QStringLiteral("ALTER TABLE focus_sessions RENAME TO focus_sessions_gone"));
}

} // namespace lumivanta::test
