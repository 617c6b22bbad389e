/*
 * Assembles a timer service over a real database, with fakes for idle time, notifications and
 * windows, and reads back what it did from rows and log lines. The constructor prepares all but
 * the service itself, so a test can change preferences before calling start. The service gets raw
 * pointers to the fixture's members and therefore has to be destroyed before them; restart and the
 * destructor both keep to that order.
 */
#include "tests/support/timer_harness.h"

#include "app/utils/app_log.h"
#include "tests/support/memory_settings.h"
#include "tests/support/wait.h"

#include <QRegularExpression>

namespace lumivanta::test {

TimerTest::TimerTest()
{
    _previousHandler = setUncaughtErrorHandler([this](std::exception_ptr error, const QString &) {
        uncaught << errorText(error);
        return true;
    });
    settings = settingsInMemory(prefs, loginItem, messenger, launch);
    setPref("idle_detection_enabled", false);

    auto source = std::make_unique<FakeIdleSource>();
    // Ownership moves into the idle service on the next line; the raw pointer lets tests go on
    // steering the source while `idle` lives.
    idleSource = source.get();
    idle = std::make_unique<SystemIdleService>(300, std::move(source), timers);

    auto facility = std::make_unique<FakeLocalNotifications>();
    notificationFacility = facility.get();
    notifications = std::make_unique<NotificationService>(std::move(facility), NotificationHooks{});

    openStore(std::nullopt);
}

bool TimerTest::flushLog()
{
    // Without a log directory there is nothing to flush.
    if (AppLog::directory())
        wait(AppLog::flush());
    return true;
}

TimerTest::~TimerTest()
{
    // The service goes first, while what it points to still exists, and before the flush, so that
    // lines it logged up to its end are written too.
    service.reset();
    flushLog();
    setUncaughtErrorHandler(_previousHandler);
}

void TimerTest::TearDown() { EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(QLatin1Char('\n')).toStdString(); }

void TimerTest::openStore(std::optional<std::int64_t> lastActiveMs)
{
    auto last = std::make_unique<FakeLastActiveStore>();
    last->stored = lastActiveMs;
    // Points into the store that `database` owns, so it is valid only until the database is
    // replaced.
    lastActive = last.get();
    database = std::make_unique<DatabaseService>(std::move(last));
    databaseStore = std::make_unique<DatabaseTimerStore>(*database);
    store = std::make_unique<ControlledTimerStore>(*databaseStore);
}

TimerService &TimerTest::start()
{
    TimerService::Deps deps;
    deps.store = store.get();
    deps.settings = settings.get();
    deps.idle = idle.get();
    deps.windows = &windows;
    deps.navigation = &navigation;
    deps.notifications = notifications.get();
    deps.onFocusSecondTick = [this](int seconds) { secondTicks.push_back(seconds); };
    deps.reportError = [this](std::exception_ptr error, QVariantMap, QString) { reports << errorText(error); };
    deps.timers = &timers;
    service = std::make_unique<TimerService>(std::move(deps));
    return *service;
}

TimerService &TimerTest::restart()
{
    service.reset();
    // Copied out before the database is destroyed along with its last-active store; the new store
    // starts from this value, as after a relaunch.
    const std::optional<std::int64_t> last = lastActive->stored;
    // Each layer refers to the one below it, so they are torn down from the top.
    store.reset();
    databaseStore.reset();
    database.reset();
    openStore(last);
    return start();
}

void TimerTest::goAway()
{
    if (service->currentState()->kind() != TimerState::focusing)
        wait(service->startFocus());
    // Reports exactly the threshold as idle time, then runs the timers so the idle service can
    // notice it.
    idleSource->setIdleSeconds(idle->thresholdSeconds());
    run(1);
    ASSERT_EQ(service->_state.value(), TimerState::idle) << "idle detection was off when the service was made";
}

QStringList TimerTest::lines(const QStringList &categories) const
{
    // Captures level, category and text. "2026-03-02 09:00:00 INFO [main] timer: started" becomes
    // "timer: started"; with WARN as level it becomes "WARN timer: started". Lines of another
    // shape, such as continuation lines, are dropped.
    static const QRegularExpression line(QStringLiteral(R"(^\S+ \S+ (\w+)\s+\[\w+\] ([\w-]+): (.*)$)"));
    QStringList out;
    for (const QString &l : _log.text().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch() || !categories.contains(m.captured(2)))
            continue;
        const QString level = m.captured(1);
        const QString text = m.captured(2) + QStringLiteral(": ") + m.captured(3);
        out << (level == QLatin1String("INFO") ? text : level + QLatin1Char(' ') + text);
    }
    return out;
}

std::vector<FocusSession> TimerTest::focusRows()
{
    AppDatabase &db = database->database();
    // Sorted by id, so a test can address rows by position; the break and hold readers do the
    // same.
    return db.select(db.focusSessions, {}, QStringLiteral("\"id\""));
}

std::vector<BreakSession> TimerTest::breakRows()
{
    AppDatabase &db = database->database();
    return db.select(db.breakSessions, {}, QStringLiteral("\"id\""));
}

std::vector<OnHold> TimerTest::holdRows()
{
    AppDatabase &db = database->database();
    return db.select(db.onHolds, {}, QStringLiteral("\"id\""));
}

} // namespace lumivanta::test
