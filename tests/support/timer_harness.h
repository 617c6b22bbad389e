#pragma once
// A timer service over the real session store on a scratch file, real settings over preferences
// in memory, and fakes for timers, windows and notifications; the clock is moved by the test.
#include "app/services/database_service.h"
#include "app/services/launch_at_login.h"
#include "app/services/navigation_service.h"
#include "app/services/notification_service.h"
#include "app/services/system_idle_service.h"
#include "app/settings/settings_service.h"
#include "app/timer/database_timer_store.h"
#include "app/timer/timer_service.h"
#include "tests/support/controlled_timer_store.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/fake_idle_source.h"
#include "tests/support/fake_local_notifications.h"
#include "tests/support/fake_login_item.h"
#include "tests/support/fake_preferences_store.h"
#include "tests/support/fake_timer_source.h"
#include "tests/support/fake_window_control.h"

#include <QVariant>

namespace lumivanta::test {

class TimerTest : public DatabaseTest
{
protected:
    TimerTest();
    ~TimerTest() override;
    void TearDown() override;

    // A preference as the store holds it (int, bool or QString); read at the next use.
    void setPref(const char *key, QVariant value) { prefs->values.insert(QString::fromLatin1(key), std::move(value)); }

    // Creates the timer service (the first time, or again after `restart`).
    TimerService &start();
    // A new process: a new session store on the same file and a new timer service.
    TimerService &restart();
    TimerService &timer() { return *service; }

    // The away state as the engine reaches it: a focus period, then no input for the idle
    // threshold. Needs idle detection on when the service was created.
    void goAway();

    // Moves the clock, firing the timers on the way.
    void run(double seconds) { timers.advanceMs(std::int64_t(seconds * 1000)); }
    // The state as one of its kinds (null when it is another).
    template<typename T>
    const T *stateIs() const
    {
        return stateAs<T>(service->currentState());
    }

    // "timer: start -> ready" for info lines of the given categories since the test began;
    // warnings and errors read "WARN timer: …" and "ERROR hold: …", with their error text.
    QStringList lines(const QStringList &categories = {QStringLiteral("timer"), QStringLiteral("hold")}) const;
    // The whole log text since the test began.
    QString logText() const { return _log.text(); }

    std::vector<FocusSession> focusRows();
    std::vector<BreakSession> breakRows();
    std::vector<OnHold> holdRows();

    // Failures that reached the handler for uncaught errors; a test that expects some clears them.
    QStringList uncaught;
    // Failed writes the engine went on without, as sent to the error tracking.
    QStringList reports;

    // Lines an earlier test left in the buffer are written before this test's log begins.
    const bool _earlierLinesWritten = flushLog();
    LogTail _log;
    FakeTimerSource timers{time.clock};
    std::shared_ptr<FakePreferencesStore> prefs = std::make_shared<FakePreferencesStore>();
    InProcessMessenger messenger;
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    LaunchAtLogin launch;
    std::unique_ptr<SettingsService> settings;
    FakeLastActiveStore *lastActive = nullptr;
    std::unique_ptr<DatabaseService> database;
    std::unique_ptr<DatabaseTimerStore> databaseStore;
    std::unique_ptr<ControlledTimerStore> store;
    FakeIdleSource *idleSource = nullptr;
    std::unique_ptr<SystemIdleService> idle;
    FakeWindowControl windows;
    NavigationService navigation;
    FakeLocalNotifications *notificationFacility = nullptr;
    std::unique_ptr<NotificationService> notifications;
    std::vector<int> secondTicks;
    std::unique_ptr<TimerService> service;

private:
    static bool flushLog();
    void openStore(std::optional<std::int64_t> lastActiveMs);
    UncaughtErrorHandler _previousHandler;
};

inline QDateTime at(int day, int hour, int minute = 0, int second = 0) { return local(2026, 3, day, hour, minute, second); }

} // namespace lumivanta::test
