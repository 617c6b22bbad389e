// The reminder service on a real database: seeding, counting and the break margin, daily windows,
// batched counters, completions and today's counts, and the editing operations.
#include "app/reminders/reminder_display.h"
#include "app/services/database_service.h"
#include "app/services/reminder_service.h"
#include "core/errors.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// One popup as the service asked for it. The defaulted comparison lets EXPECT_EQ compare whole
// vectors of these.
struct Opened
{
    QString id;
    bool preview = false;
    bool operator==(const Opened &) const = default;
};

// GoogleTest finds this by name and uses it to print the values of a failed comparison, where it
// would otherwise show raw bytes.
void PrintTo(const Opened &o, std::ostream *os) { *os << o.id.toStdString() << (o.preview ? " (preview)" : ""); }

// Holds a service over a database file that outlives it. Tests compare three views: the live
// counters through progress(), the stored values through rows() and accumulated(), and the popups
// in opened. The service is declared after the database, so it is destroyed first.
class Reminders : public DatabaseTest
{
protected:
    Reminders() : database(std::make_unique<FakeLastActiveStore>()) { restart(); }

    // A new service on the same database, as after a restart of the application.
    void restart()
    {
        // The second argument is the popup hook. It captures this and only records the id and the
        // preview flag, so no window is opened.
        service = std::make_unique<ReminderService>(database, [this](Reminder r, bool preview) { return open(std::move(r), preview); });
    }
    QCoro::Task<> open(Reminder reminder, bool preview)
    {
        opened.push_back({reminder.id, preview});
        co_return;
    }

    // Plays n focus seconds: the clock moves by one second, then the service gets one call. The
    // default of 600 s to the break is well outside the margin in which popups are held back.
    void ticks(int n, int secondsUntilBreak = 600)
    {
        for (int i = 0; i < n; ++i) {
            time.clock.advance(1);
            service->onFocusSecondTick(secondsUntilBreak);
        }
    }

    // Reads the live counter. No value means that the service does not list the id, which is not
    // the same as a count of 0.
    std::optional<std::int64_t> progress(const QString &id) const
    {
        for (const ReminderService::Progress &p : service->reminderProgress()) {
            if (p.id == id)
                return p.seconds;
        }
        return std::nullopt;
    }

    // A row of the user's own, written straight to the database.
    void addCustom(const QString &id, std::int64_t intervalMinutes, std::int64_t accumulated = 0, bool enabled = true)
    {
        // Rows are enabled unless a test says otherwise, so they count as soon as the service has
        // loaded them. The service does not notice a row added after that until it reloads.
        RemindersCompanion row = RemindersCompanion::insert(id, intervalMinutes, QStringLiteral("eye"), 0);
        row.enabled = enabled;
        row.accumulatedSeconds = accumulated;
        wait(database.insertReminder(row));
    }

    // Reads the database by its path, not through the service, so it shows what has been written
    // and not what is still held in memory.
    static QString rows(const QString &sql) { return queryRows(dbPath(), sql); }
    // The stored counter, which may lag behind progress() between two batched writes.
    static std::int64_t accumulated(const QString &id)
    {
        return queryInt(dbPath(), QStringLiteral("SELECT accumulated_seconds FROM reminders WHERE id = '%1'").arg(id));
    }

    QStringList ids() const
    {
        QStringList list;
        for (const Reminder &r : service->reminders.value())
            list << r.id;
        return list;
    }

    DatabaseService database;
    std::unique_ptr<ReminderService> service;
    std::vector<Opened> opened;
};

// Collects the failures that reach the handler for uncaught errors.
class UncaughtFailures
{
public:
    // Installs its handler while _previous is being initialized. texts is declared above _previous
    // and so already exists at that point; keep that order. The handler captures this, so the
    // object must not be moved.
    UncaughtFailures()
        : _previous(setUncaughtErrorHandler([this](std::exception_ptr e, const QString &) {
              texts << errorText(e);
              return true;
          }))
    {
    }
    // Puts the earlier handler back before texts is destroyed, so no late failure can reach a dead
    // object.
    ~UncaughtFailures() { setUncaughtErrorHandler(_previous); }
    QStringList texts;

private:
    UncaughtErrorHandler _previous;
};

// Two of the built-in ids. Blinking has an interval of 8 minutes and is due after 480 counted
// seconds, drinking has 20 minutes and is due after 1200.
const QString blinking = QStringLiteral("blinking");
const QString drinking = QStringLiteral("drinking");

} // namespace

TEST_F(Reminders, a_fresh_database_gets_the_built_ins_disabled_and_only_once)
{
    wait(service->initialize());
    EXPECT_TRUE(service->initialized());
    // Sorting by rowid shows the order of insertion. Title and message stay NULL for built-ins,
    // whose texts are looked up at display time.
    EXPECT_EQ(rows(QStringLiteral("SELECT id, enabled, interval_minutes, icon_name, tone, hidden, accumulated_seconds, color_value,"
                                  " title, message, last_triggered_at, active_from_minute, active_until_minute"
                                  " FROM reminders ORDER BY rowid")),
              QStringLiteral("posture|0|12|arrowBigUpDash|tide|0|0|0|NULL|NULL|NULL|NULL|NULL\n"
                             "blinking|0|8|eye|tide|0|0|0|NULL|NULL|NULL|NULL|NULL\n"
                             "drinking|0|20|glassWater|tide|0|0|0|NULL|NULL|NULL|NULL|NULL\n"
                             "standing|0|30|personStanding|balm|0|0|0|NULL|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(ids(), QStringList({"posture", "blinking", "drinking", "standing"}));
    EXPECT_TRUE(service->doneToday.value().isEmpty());

    // A restart neither adds rows nor undoes the user's changes.
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET interval_minutes = 25, enabled = 1 WHERE id = 'posture'"));
    restart();
    wait(service->initialize());
    EXPECT_EQ(rows(QStringLiteral("SELECT id, enabled, interval_minutes FROM reminders WHERE id = 'posture'")), QStringLiteral("posture|1|25"));
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders")), 4);

    // Only an empty table is seeded.
    execSql(dbPath(), QStringLiteral("DELETE FROM reminders"));
    // With one row of the user's own the table is not empty, so the built-ins stay away even
    // though all of them are gone.
    addCustom(QStringLiteral("custom_1"), 10);
    restart();
    wait(service->initialize());
    EXPECT_EQ(ids(), QStringList({"custom_1"}));
}

TEST_F(Reminders, the_list_holds_hidden_rows_built_ins_first_then_the_others_by_id)
{
    addCustom(QStringLiteral("custom_20"), 10);
    // A hidden built-in stays in the list, so whoever shows the list has to filter it.
    execSql(dbPath(), QStringLiteral("INSERT INTO reminders (id, interval_minutes, icon_name, color_value, hidden) VALUES"
                                     " ('standing', 30, 'personStanding', 0, 1)"));
    addCustom(QStringLiteral("custom_100"), 10);
    for (const char *id : {"drinking", "posture", "blinking"})
        addCustom(QString::fromLatin1(id), 10, 0, false);
    wait(service->initialize());
    // The rows were added in another order. Built-ins follow their fixed order, and the others are
    // sorted by id as text, which puts custom_100 before custom_20.
    EXPECT_EQ(ids(), QStringList({"posture", "blinking", "drinking", "standing", "custom_100", "custom_20"}));
}

TEST_F(Reminders, a_tick_before_initialization_counts_nothing_and_starts_it)
{
    addCustom(QStringLiteral("custom_1"), 5, 40);
    // This tick is spent on initialization, so the stored 40 is loaded and left alone. The next
    // tick makes it 41.
    ticks(1);
    EXPECT_TRUE(service->initialized());
    EXPECT_EQ(progress(QStringLiteral("custom_1")), 40);
    ticks(1);
    EXPECT_EQ(progress(QStringLiteral("custom_1")), 41);
}

TEST_F(Reminders, a_failed_initialization_stays_unset_and_the_next_attempt_seeds)
{
    wait(database.getAllReminders()); // creates the schema
    // Makes every insert fail, so seeding the empty table cannot succeed.
    execSql(dbPath(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON reminders BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(wait(service->initialize()), std::exception);
    EXPECT_FALSE(service->initialized());
    {
        UncaughtFailures failures;
        // The tick does not throw. Its failure goes to the uncaught error handler, which is
        // replaced for this block only.
        ticks(1);
        EXPECT_EQ(failures.texts.size(), 1) << "the tick's initialization reports its failure";
        EXPECT_FALSE(service->initialized());
    }
    execSql(dbPath(), QStringLiteral("DROP TRIGGER refuse"));
    // Since the failed attempt left the service uninitialized, a tick tries again and now seeds
    // all four rows.
    ticks(1);
    EXPECT_TRUE(service->initialized());
    EXPECT_EQ(ids(), QStringList({"posture", "blinking", "drinking", "standing"}));
}

TEST_F(Reminders, an_enabled_reminder_pops_up_on_its_interval_th_second_and_counts_again_from_zero)
{
    wait(service->initialize());
    wait(service->setReminderEnabled(blinking, true));
    // One second short of the interval: 8 minutes are 480 seconds.
    ticks(479);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(progress(blinking), 479);

    ticks(1);
    EXPECT_EQ(opened, std::vector<Opened>({{blinking, false}}));
    EXPECT_EQ(progress(blinking), 0);
    // A popup that is shown has its reset counter and trigger time written at once, without
    // waiting for the next batch.
    EXPECT_EQ(rows(QStringLiteral("SELECT accumulated_seconds, last_triggered_at FROM reminders WHERE id = 'blinking'")),
              QStringLiteral("0|%1").arg(time.clock.now().toSecsSinceEpoch()));
    EXPECT_EQ(service->reminders.value()[1].lastTriggeredAt, std::nullopt) << "the in-memory rows stay as loaded";

    // One call is one second, however long the gap since the last call.
    time.clock.advance(3600);
    // Called directly, as ticks() would move the clock once more. The hour that passed adds 1 to
    // the count, not 3600.
    service->onFocusSecondTick(600);
    EXPECT_EQ(progress(blinking), 1);
    // 1 + 479 = 480, so the second popup opens on the last of these ticks.
    ticks(479);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Reminders, a_reminder_due_with_the_break_a_minute_or_less_away_is_held_back_and_restarts)
{
    const QString id = QStringLiteral("custom_1");
    wait(database.getAllReminders()); // creates the schema
    // The margin includes its limit: at 61 s the popup opens, at 60 s and at 1 s it is held back.
    for (const int secondsUntilBreak : {61, 60, 1}) {
        SCOPED_TRACE(secondsUntilBreak);
        execSql(dbPath(), QStringLiteral("DELETE FROM reminders"));
        // The stored 59 makes the one-minute reminder due on the next tick. The row must be there
        // before initialize(), which would otherwise seed the built-ins into the empty table.
        addCustom(id, 1, 59);
        restart();
        opened.clear();
        wait(service->initialize());

        LogTail log;
        ticks(1, secondsUntilBreak);
        const bool shown = secondsUntilBreak > 60;
        EXPECT_EQ(opened.size(), shown ? 1u : 0u);
        EXPECT_EQ(progress(id), 0);
        EXPECT_EQ(log.text().contains(QStringLiteral("INFO  [main] reminder: custom_1 due, held back: break in %1s").arg(secondsUntilBreak)),
                  !shown);
        // A held-back reminder goes to 0 in memory while the database still says 59, because this
        // first call is far from the thirtieth that writes a batch.
        EXPECT_EQ(accumulated(id), shown ? 0 : 59) << "only a shown reminder is written at once";

        // These ticks use the default of 600 s to the break, so nothing is held back now. 59
        // seconds are not enough, and the 60th opens the popup.
        ticks(59);
        EXPECT_EQ(opened.size(), shown ? 1u : 0u);
        ticks(1);
        EXPECT_EQ(opened.size(), shown ? 2u : 1u) << "counting starts again from 0";
    }
}

TEST_F(Reminders, an_interval_below_one_minute_counts_as_one_minute)
{
    // Both 0 and -5 minutes are treated as 60 seconds, so the two popups open on the same tick.
    // Without that lower limit they would be due at once.
    addCustom(QStringLiteral("custom_0"), 0);
    addCustom(QStringLiteral("custom_neg"), -5);
    wait(service->initialize());
    ticks(59);
    EXPECT_TRUE(opened.empty());
    ticks(1);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Reminders, only_enabled_visible_reminders_inside_their_window_count)
{
    addCustom(QStringLiteral("custom_a_always"), 60);
    addCustom(QStringLiteral("custom_b_disabled"), 60, 7, false);
    addCustom(QStringLiteral("custom_c_hidden"), 60);
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET hidden = 1 WHERE id = 'custom_c_hidden'"));
    addCustom(QStringLiteral("custom_d_night"), 60);
    // The window runs from 22:00 (1320) to 06:00 (360) and so passes midnight.
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET active_from_minute = 1320, active_until_minute = 360 WHERE id = 'custom_d_night'"));
    addCustom(QStringLiteral("custom_e_allday"), 60);
    // Equal start and end, 08:00 here, mean the whole day and not an empty window.
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET active_from_minute = 480, active_until_minute = 480 WHERE id = 'custom_e_allday'"));
    wait(service->initialize());

    const struct
    {
        int hour, minute;
        // The night reminder's expected count after the step. 5:59 still counts and 6:00 does not,
        // while 22:00 does: the start belongs to the window, the end does not.
        std::int64_t night;
    } steps[] = {{23, 30, 1}, {5, 59, 2}, {6, 0, 2}, {12, 0, 2}, {22, 0, 3}};
    std::int64_t counted = 0;
    for (const auto &s : steps) {
        // All steps use the same date and even go back in time, since the window looks at the time
        // of day alone. Five calls stay far below the 60-minute interval, so no popup resets a
        // counter.
        time.clock.setNow(local(2026, 3, 3, s.hour, s.minute));
        service->onFocusSecondTick(600);
        ++counted;
        EXPECT_EQ(progress(QStringLiteral("custom_d_night")), s.night) << s.hour << ":" << s.minute;
    }
    EXPECT_EQ(progress(QStringLiteral("custom_a_always")), counted);
    EXPECT_EQ(progress(QStringLiteral("custom_e_allday")), counted);
    EXPECT_EQ(progress(QStringLiteral("custom_b_disabled")), 7);
    EXPECT_EQ(progress(QStringLiteral("custom_c_hidden")), 0);
}

TEST_F(Reminders, counters_reach_the_database_every_thirtieth_call_and_when_persisted)
{
    wait(service->initialize());
    wait(service->setReminderEnabled(blinking, true));
    // Calls are counted, not seconds on a reminder. The 29th writes nothing and the 30th writes
    // 30.
    ticks(29);
    EXPECT_EQ(accumulated(blinking), 0);
    ticks(1);
    EXPECT_EQ(accumulated(blinking), 30);
    ticks(29);
    EXPECT_EQ(accumulated(blinking), 30);
    ticks(1);
    EXPECT_EQ(accumulated(blinking), 60);

    // A disabled reminder keeps its counter, and it is still written.
    wait(service->setReminderEnabled(blinking, false));
    EXPECT_EQ(progress(blinking), 60);
    // Clears the stored value behind the service's back. The next batch must bring back 60,
    // although the disabled reminder has not counted since.
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET accumulated_seconds = 0"));
    ticks(30);
    EXPECT_EQ(accumulated(blinking), 60);

    // A reload keeps the live counters, and a direct write stores them as they are.
    wait(service->setReminderEnabled(drinking, true));
    // 90 calls have been made so far, so these five cause no batch write and the 5 exists only in
    // memory.
    ticks(5);
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET accumulated_seconds = 900 WHERE id = 'drinking'"));
    // Used here for its reload of the rows. The stored 900 must not replace the live 5.
    wait(service->restoreHiddenReminders());
    EXPECT_EQ(progress(drinking), 5);
    wait(service->persistProgress());
    EXPECT_EQ(accumulated(drinking), 5);
    EXPECT_EQ(accumulated(blinking), 60);
}

TEST_F(Reminders, a_failed_due_write_goes_to_the_uncaught_handler_and_the_popup_still_opens)
{
    addCustom(QStringLiteral("custom_1"), 1, 59);
    wait(service->initialize());
    // The trigger blocks updates only, and it is created after initialize(), so the first write it
    // can refuse is the one for the due reminder.
    execSql(dbPath(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON reminders BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    UncaughtFailures failures;
    ticks(1);
    EXPECT_EQ(opened.size(), 1u);
    // An ASSERT, because the next line reads the first element and the list could be empty.
    ASSERT_EQ(failures.texts.size(), 1);
    EXPECT_TRUE(failures.texts[0].contains(QStringLiteral("disk full"))) << failures.texts[0].toStdString();
}

TEST_F(Reminders, mark_done_logs_a_completion_and_counts_it_for_today)
{
    wait(service->initialize());
    // The counter's value so far, so that the check below measures the three completions alone.
    const std::uint64_t stamps = database.sessionUpdate.writes();
    wait(service->markDone(drinking));
    wait(service->markDone(drinking));
    // No reminder with this id exists. The completion is stored and counted all the same.
    wait(service->markDone(QStringLiteral("custom_1")));
    // The test clock stands still, so all three rows carry the same second.
    EXPECT_EQ(rows(QStringLiteral("SELECT reminder_id, completed_at FROM reminder_completions ORDER BY id")),
              QStringLiteral("drinking|%1\ndrinking|%1\ncustom_1|%1").arg(time.clock.now().toSecsSinceEpoch()));
    EXPECT_EQ(service->doneToday.value(), (QHash<QString, int>{{drinking, 2}, {QStringLiteral("custom_1"), 1}}));
    EXPECT_EQ(database.sessionUpdate.writes(), stamps + 3);

    // A restart loads today's counts.
    restart();
    wait(service->initialize());
    EXPECT_EQ(service->doneToday.value().value(drinking), 2);
}

TEST_F(Reminders, the_first_completion_after_midnight_starts_the_day_afresh)
{
    time.clock.setNow(local(2026, 3, 2, 23, 59, 50));
    wait(service->initialize());
    wait(service->markDone(drinking));
    wait(service->markDone(drinking));
    EXPECT_EQ(service->doneToday.value().value(drinking), 2);

    // Twenty seconds later it is another local day. Nothing is refreshed in between, so markDone()
    // itself has to notice the change.
    time.clock.setNow(local(2026, 3, 3, 0, 0, 10));
    wait(service->markDone(drinking));
    // The count is 1 and not 3: the two completions of the day before are dropped, not added to.
    EXPECT_EQ(service->doneToday.value(), (QHash<QString, int>{{drinking, 1}}));
    // Holds the time of that completion, not the midnight that began the day.
    EXPECT_EQ(service->doneTodayDate, local(2026, 3, 3, 0, 0, 10));
}

TEST_F(Reminders, both_cells_and_what_the_screens_watch_notify_on_every_write)
{
    // Counts notifications of the cells and of the signals that wrap them. Each pair must stay
    // equal.
    int listWrites = 0, listSeen = 0, countWrites = 0, countSeen = 0;
    // The handles are kept in variables because a QPropertyNotifier unsubscribes when it is
    // destroyed.
    const QPropertyNotifier a = service->reminders.addNotifier([&] { ++listWrites; });
    const QPropertyNotifier b = service->_remindersSignal().addNotifier([&] { ++listSeen; });
    const QPropertyNotifier c = service->doneToday.addNotifier([&] { ++countWrites; });
    const QPropertyNotifier d = service->_doneTodaySignal().addNotifier([&] { ++countSeen; });
    wait(service->initialize());
    wait(service->restoreHiddenReminders()); // reloads the same rows
    wait(service->refreshDoneToday());       // reloads the same empty counts
    // Two writes: initialize() and the reload. The second brings equal rows, for which a plain
    // QProperty would not notify. The counts get their two from initialize() and
    // refreshDoneToday().
    EXPECT_EQ(listWrites, 2);
    EXPECT_EQ(listSeen, 2);
    EXPECT_EQ(countWrites, 2);
    EXPECT_EQ(countSeen, 2);
    EXPECT_EQ(service->_remindersSignal().value().value, service->reminders.value());
}

TEST_F(Reminders, a_new_reminder_is_enabled_with_its_texts_trimmed_and_counts_from_zero)
{
    wait(service->initialize());
    // The title loses its outer spaces, and a message of nothing but spaces is stored as NULL. The
    // window is 08:00 to 17:00.
    const QString id = wait(service->createReminder({.title = QStringLiteral("  Tea  "),
                                                     .message = QStringLiteral("   "),
                                                     .iconName = QStringLiteral("coffee"),
                                                     .intervalMinutes = 15,
                                                     .tone = ReminderTone::rose,
                                                     .activeFromMinute = 480,
                                                     .activeUntilMinute = 1020}));
    // The id is the clock in milliseconds times 1000, so 1700000000000 ms gives
    // custom_1700000000000000.
    EXPECT_EQ(id, QStringLiteral("custom_%1").arg(time.clock.now().toMSecsSinceEpoch() * 1000));
    EXPECT_EQ(rows(QStringLiteral("SELECT id, enabled, interval_minutes, accumulated_seconds, icon_name, color_value,"
                                  " last_triggered_at, title, message, tone, hidden, active_from_minute, active_until_minute"
                                  " FROM reminders WHERE id LIKE 'custom_%'")),
              QStringLiteral("%1|1|15|0|coffee|0|NULL|Tea|NULL|rose|0|480|1020").arg(id));
    EXPECT_EQ(ids().last(), id);
    EXPECT_EQ(progress(id), 0);

    // Without this step the second reminder would get the same id as the first.
    time.clock.advanceMs(1);
    const QString second = wait(service->createReminder({.title = QStringLiteral("Walk"), .message = QStringLiteral(" Outside "),
                                                         .iconName = QStringLiteral("footprints"), .intervalMinutes = 45}));
    // A draft that names no tone is stored as tide, and one without a window gets NULL limits.
    EXPECT_EQ(rows(QStringLiteral("SELECT message, tone, active_from_minute FROM reminders WHERE id = '%1'").arg(second)),
              QStringLiteral("Outside|tide|NULL"));
}

TEST_F(Reminders, saving_keeps_the_count_unless_the_interval_changes)
{
    wait(service->initialize());
    wait(service->setReminderEnabled(drinking, true));
    ticks(100);
    // 100 calls contain three batch writes, the last at the 90th, so the database is 10 s behind.
    EXPECT_EQ(accumulated(drinking), 90);

    ReminderDraft draft{.title = QStringLiteral("   "), .message = QStringLiteral(" Water! "), .iconName = QStringLiteral("droplet"),
                        .intervalMinutes = 20, .tone = ReminderTone::amber, .activeFromMinute = 480, .activeUntilMinute = 1020};
    wait(service->saveReminder(drinking, draft));
    // With the interval still at 20 minutes the live count stays at 100. The stored 90 below shows
    // that saving does not write the counter either.
    EXPECT_EQ(progress(drinking), 100);
    EXPECT_EQ(rows(QStringLiteral("SELECT enabled, interval_minutes, accumulated_seconds, icon_name, title, message, tone,"
                                  " active_from_minute, active_until_minute FROM reminders WHERE id = 'drinking'")),
              QStringLiteral("1|20|90|droplet|NULL|Water!|amber|480|1020"));
    // The blank title was stored as NULL, so the display falls back to the built-in text. Index 2
    // is drinking in the fixed order of the built-ins.
    EXPECT_EQ(ReminderDisplay::displayTitle(service->reminders.value()[2], lookupAppLocalizations(QStringLiteral("en"))),
              QStringLiteral("Stay Hydrated"));

    // A new interval sets both the live and the stored count to 0. The cleared message and window
    // limits become NULL in the same save.
    draft.intervalMinutes = 25;
    draft.message.clear();
    draft.activeFromMinute.reset();
    draft.activeUntilMinute.reset();
    wait(service->saveReminder(drinking, draft));
    EXPECT_EQ(progress(drinking), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT interval_minutes, accumulated_seconds, message, active_from_minute, active_until_minute"
                                  " FROM reminders WHERE id = 'drinking'")),
              QStringLiteral("25|0|NULL|NULL|NULL"));
}

TEST_F(Reminders, removing_hides_a_built_in_and_deletes_an_own_reminder_with_its_completions)
{
    wait(service->initialize());
    const QString own = wait(service->createReminder({.title = QStringLiteral("Tea"), .iconName = QStringLiteral("coffee"), .intervalMinutes = 10}));
    wait(service->setReminderEnabled(drinking, true));
    ticks(10);
    wait(service->markDone(drinking));
    wait(service->markDone(own));

    // A built-in is only switched off and hidden: its row, its live count of 10 and its
    // completions remain.
    wait(service->removeReminder(drinking));
    EXPECT_EQ(rows(QStringLiteral("SELECT enabled, hidden FROM reminders WHERE id = 'drinking'")), QStringLiteral("0|1"));
    EXPECT_TRUE(ids().contains(drinking));
    EXPECT_EQ(progress(drinking), 10);

    wait(service->removeReminder(own));
    EXPECT_FALSE(ids().contains(own));
    EXPECT_EQ(progress(own), std::nullopt);
    // The completion of the deleted reminder went with it, and the one of the hidden built-in is
    // still there.
    EXPECT_EQ(rows(QStringLiteral("SELECT reminder_id FROM reminder_completions")), drinking);

    wait(service->restoreHiddenReminders());
    // Restoring makes the reminder visible again but leaves it disabled, so it does not start to
    // count by itself.
    EXPECT_EQ(rows(QStringLiteral("SELECT enabled, hidden FROM reminders WHERE id = 'drinking'")), QStringLiteral("0|0"));
}

TEST_F(Reminders, enabling_restarts_the_count_and_clears_the_last_trigger)
{
    wait(service->initialize());
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET accumulated_seconds = 300, last_triggered_at = 1700000000 WHERE id = 'blinking'"));
    // A new service is needed to load the stored 300, because a reload in the running one keeps
    // its live counters.
    restart();
    wait(service->initialize());
    EXPECT_EQ(progress(blinking), 300);

    wait(service->setReminderEnabled(blinking, true));
    // Enabling drops the old 300 s, so the first popup comes a full interval later. Memory and
    // database are both reset.
    EXPECT_EQ(progress(blinking), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT enabled, accumulated_seconds, last_triggered_at FROM reminders WHERE id = 'blinking'")),
              QStringLiteral("1|0|NULL"));
    EXPECT_TRUE(service->reminders.value()[1].enabled);
}

TEST_F(Reminders, a_preview_opens_the_popup_of_an_unsaved_row_and_counts_nothing)
{
    wait(service->initialize());
    // The draft exists only here. Its id is in neither the table nor the service's list.
    Reminder draft;
    draft.id = QStringLiteral("draft");
    draft.title = QStringLiteral("Tea");
    wait(service->preview(draft));
    // The flag is true, which lets the popup hook tell a preview from a reminder that is due.
    EXPECT_EQ(opened, std::vector<Opened>({{QStringLiteral("draft"), true}}));
    EXPECT_EQ(progress(QStringLiteral("draft")), std::nullopt);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders")), 4);
}
