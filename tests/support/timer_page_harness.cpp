/*
 * Drives the timer page's widgets on top of the base fixture's services and runs Qt's deferred
 * work at known points. Language changes, taps and first showings finish in settle(), so a test
 * can inspect the widgets straight afterwards. The seeding helpers go round the timer service and
 * insert finished rows with SQL.
 */
#include "tests/support/timer_page_harness.h"

#include "app/screens/timer/stop_session_dialog.h"
#include "app/utils/theme_style.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace lumivanta::test {

TimerPageTest::TimerPageTest()
{
    theme(false);
}

TimerPageTest::~TimerPageTest()
{
    // Runs before the base fixture is destroyed, so widgets waiting for deletion go while the
    // services they may point to still exist.
    settle();
}

void TimerPageTest::language(const char *code)
{
    frame.setLanguage(QString::fromLatin1(code));
    settle();
}

void TimerPageTest::theme(bool dark)
{
    applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()),
               dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
}

void TimerPageTest::tap(QWidget *widget, std::optional<QPoint> at)
{
    const QPoint point = at.value_or(widget->rect().center());
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
    settle();
}

void TimerPageTest::settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions pending when called outside an event loop, so they
    // are sent explicitly; the null receiver covers all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TimerPageTest::showSettled(QWidget &window)
{
    window.show();
    settle();
    // Hiding ends every running fade and slide at its target.
    window.hide();
    window.show();
    settle();
}

StopSessionDialog *TimerPageTest::openDialog(QWidget &window)
{
    for (StopSessionDialog *d : window.findChildren<StopSessionDialog *>())
        if (d->isVisible())
            return d;
    return nullptr;
}

void TimerPageTest::seedFocusRows(int count)
{
    wait(database->getTodayStats()); // the file and its tables exist from the first query on
    for (int i = 0; i < count; ++i) {
        // Periods of 1500 s begin 1800 s apart, so they do not overlap: 08:00 to 08:25, then 08:30
        // to 08:55.
        const qint64 start = at(2, 8, 0).addSecs(i * 1800).toSecsSinceEpoch();
        execSql(dbPath(), QStringLiteral("INSERT INTO focus_sessions (start_time, end_time, planned_duration_seconds, "
                                         "actual_duration_seconds, was_completed) VALUES (%1, %2, 1500, 1500, 1)")
                              .arg(start)
                              .arg(start + 1500));
    }
}

void TimerPageTest::seedBreakRow(const char *type)
{
    wait(database->getTodayStats());
    // Fills the gap between the first two seeded focus rows, 08:25 to 08:30.
    const qint64 start = at(2, 8, 25).toSecsSinceEpoch();
    execSql(dbPath(), QStringLiteral("INSERT INTO break_sessions (start_time, end_time, planned_duration_seconds, "
                                     "actual_duration_seconds, was_completed, break_type) "
                                     "VALUES (%1, %2, 300, 300, 1, '%3')")
                          .arg(start)
                          .arg(start + 300)
                          .arg(QLatin1String(type)));
}

} // namespace lumivanta::test
