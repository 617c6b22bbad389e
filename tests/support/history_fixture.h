#pragma once
// The history screens over real services: a session store on a scratch database (Europe/Berlin,
// a fake clock on Monday 2026-03-02 09:00), the reminder service, the navigation cell, a timer
// state cell, the language frame and the theme; rows are written straight into the database.
#include "app/l10n/locale_frame.h"
#include "app/services/database_service.h"
#include "app/services/navigation_service.h"
#include "app/services/reminder_service.h"
#include "app/timer/timer_state.h"
#include "core/errors.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/warning_guard.h"

#include <QProperty>

class QWidget;

namespace lumivanta::test {

class HistoryTest : public DatabaseTest
{
protected:
    HistoryTest();
    ~HistoryTest() override;
    // Fails the test on a failure that reached the uncaught-error handler and was not taken.
    void TearDown() override;

    void language(const char *code);
    void theme(bool dark);
    static void settle();
    static void tap(QWidget *widget);

    // A finished focus row of `seconds` from `start`.
    std::int64_t focus(const QDateTime &start, std::int64_t seconds, std::int64_t snoozes = 0, std::int64_t skips = 0);
    // A focus row still running: no end, no actual seconds.
    std::int64_t running(const QDateTime &start, std::int64_t plannedSeconds);
    void pause(const QDateTime &start, std::int64_t seconds, const char *type = "short", bool completed = true,
               bool endedEarly = false);
    void hold(const QDateTime &start);
    void completion(const QString &reminderId, const QDateTime &at);
    // The day of the 84-point score: one completed focus row of 61 minutes, no break.
    void eightyFourPointDay(const QDate &day);
    void breakTheDatabase();

    WarningGuard warnings;
    LocaleFrame frame{LocaleFrame::mainLanguages};
    DatabaseService database{std::make_unique<FakeLastActiveStore>()};
    ReminderService reminders;
    NavigationService navigation;
    QProperty<TimerState> timerState{TimerState::none};
    // The popups the reminder service opened: the reminder and whether it was a preview.
    std::vector<std::pair<Reminder, bool>> popups;
    QStringList uncaught;

private:
    UncaughtErrorHandler _previousHandler;
};

} // namespace lumivanta::test
