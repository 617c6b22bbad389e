/*
 * Checks the tray menu from both sides: how the timer reading, language and clock become a status
 * line and entries, and what choosing an entry does to the timer, window, pages and process. A
 * test typically sets the fake timer's reading, has the service update the menu, then reads it
 * from the fake icon or chooses an entry by key. The service hands over a new menu only if its
 * signature differs from the last, and a changed reading shows only after an update. The clock
 * starts at a fixed morning on which expected times and durations depend.
 */
#include "tests/support/captured_stdout.h"
#include "tests/support/fake_clock.h"
#include "tests/support/log_text.h"
#include "tests/support/wait.h"
#include "tests/support/window_tray_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using Phase = TrayTimerReading::Phase;

namespace {

// An indented line belongs to the submenu above it, and a dash is a separator. Entries appear by
// key, so the outline is the same in both languages.
const QStringList kReadyOutline{"info (disabled)", "-",           "show_window",    "take_break",    "disable_menu",
                                "  disable_30m",   "  disable_1h", "  disable_2h",   "  disable_4h",  "  disable_today",
                                "  -",             "  hold_custom", "-",             "go_settings",   "exit_app"};
// A hold replaces the break entry and the whole disable submenu with the single entry that ends
// it.
const QStringList kOnHoldOutline{"info (disabled)", "-", "show_window", "resume_suspend", "-", "go_settings", "exit_app"};

TrayTimerReading reading(Phase phase, int remaining)
{
    TrayTimerReading r;
    r.phase = phase;
    r.remainingSeconds = remaining;
    return r;
}

// The second argument goes straight into outsideWorkingHours: true words the status line as being
// outside the hours, false as an ordinary hold.
TrayTimerReading hold(QDateTime until, bool workingHours)
{
    TrayTimerReading r;
    r.holdUntil = std::move(until);
    r.outsideWorkingHours = workingHours;
    return r;
}

// Walks the menu depth first, so a submenu's own label comes directly before those of its entries.
QStringList labels(const QList<TrayMenuItem> &items)
{
    QStringList out;
    for (const TrayMenuItem &i : items) {
        if (i.type != TrayMenuItemType::separator)
            out << i.label;
        out << labels(i.items);
    }
    return out;
}

class TrayMenuTest : public test::WindowTrayFixture
{
protected:
    // A service whose icon and first menu are set up.
    WindowTrayService &started()
    {
        WindowTrayService &s = make();
        test::wait(s.initialize());
        // Runs what initialize() left in the event queue, so tests count handovers from a settled
        // state.
        QCoreApplication::processEvents();
        return s;
    }

    // Gives an empty string when the menu has no info entry, so a comparison fails instead of
    // reading an empty optional.
    QString status() const { return trayIcon.item(QStringLiteral("info")).value_or(TrayMenuItem{}).label; }

    // The entry must be in the menu last handed over. A failed assertion leaves only this helper;
    // the calling test goes on.
    void choose(const char *key)
    {
        ASSERT_TRUE(trayIcon.choose(QString::fromLatin1(key))) << key;
        QCoreApplication::processEvents();
    }

    test::ScopedFakeClock time{QDateTime(QDate(2026, 3, 2), QTime(9, 0))}; // a Monday
};

} // namespace

TEST_F(TrayMenuTest, status_line_and_entries_follow_the_timer_in_both_languages)
{
    struct Case
    {
        const char *language;
        std::optional<TrayTimerReading> reading; // none: the timer cannot be read
        bool registered;
        QString status;
        bool onHold;
    };
    const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0));
    const QDateTime tomorrow(QDate(2026, 3, 3), QTime(8, 0));
    // Minutes are rounded up: 61 s shows 2 min, 60 s shows 1, 299 s shows 5 and 30 s shows 1. A
    // hold ending today shows the time alone, one ending tomorrow adds the weekday. The last two
    // rows fall back to the app name, one because the read fails, the other because no timer is
    // registered, and both keep the normal entries.
    const std::vector<Case> cases{
        {"en", reading(Phase::other, 0), true, "Ready when you are", false},
        {"de", reading(Phase::other, 0), true, "Bereit, wenn Sie es sind", false},
        {"en", reading(Phase::focusing, 61), true, "Next break in 2 min", false},
        {"en", reading(Phase::focusing, 60), true, "Next break in 1 min", false},
        {"de", reading(Phase::focusing, 1500), true, "Nächste Pause in 25 Min.", false},
        {"en", reading(Phase::onBreak, 299), true, "Break · 5 min left", false},
        {"de", reading(Phase::onBreak, 30), true, "Pause · noch 1 Min.", false},
        {"en", hold(noon, false), true, "On hold until 12:00", true},
        {"de", hold(noon, false), true, "Nicht stören bis 12:00", true},
        {"en", hold(tomorrow, true), true, "Outside working hours · until Tue 08:00", true},
        {"de", hold(tomorrow, true), true, "Außerhalb der Arbeitszeit · bis Di. 08:00", true},
        {"en", std::nullopt, true, "Lumivanta", false},
        {"de", reading(Phase::focusing, 61), false, "Lumivanta", false},
    };
    // One service goes through the rows without initialize(), so updating the menu must work
    // before the icon is set up.
    WindowTrayService &s = make();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        test::wait(settings->setLocale(QString::fromLatin1(c.language)));
        timerRegistered = c.registered;
        // Failure and reading are both set for each row, so nothing carries over from the row
        // before.
        timer.readFailure = c.reading ? std::nullopt : std::optional<QString>(QStringLiteral("no state"));
        timer.reading = c.reading.value_or(TrayTimerReading{});
        test::wait(s.updateTrayMenu());
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(trayIcon.outline(), c.onHold ? kOnHoldOutline : kReadyOutline);
        // The signature joins language, status line and hold flag, for example en|On hold until
        // 12:00|suspended=true.
        EXPECT_EQ(s.tray().lastMenuSignature(), QStringLiteral("%1|%2|suspended=%3")
                                                     .arg(QString::fromLatin1(c.language), c.status,
                                                          c.onHold ? QStringLiteral("true") : QStringLiteral("false")));
    }
}

TEST_F(TrayMenuTest, entry_labels_in_english_and_german)
{
    WindowTrayService &s = make();
    test::wait(s.updateTrayMenu());
    EXPECT_EQ(labels(trayIcon.menu),
              QStringList({"Ready when you are", "Open Lumivanta", "Take Pause Now", "On hold", "30 minutes", "1 hour",
                           "2 hours", "4 hours", "For the rest of the day", "Custom…", "Settings", "Quit"}));
    test::wait(settings->setLocale(QStringLiteral("de")));
    test::wait(s.updateTrayMenu());
    EXPECT_EQ(labels(trayIcon.menu),
              QStringList({"Bereit, wenn Sie es sind", "Lumivanta öffnen", "Jetzt eine Pause machen", "Nicht stören",
                           "30 Minuten", "1 Stunde", "2 Stunden", "4 Stunden", "Für den Rest des Tages",
                           "Eigene Dauer …", "Einstellungen", "Beenden"}));
    timer.reading = hold(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), false);
    test::wait(s.updateTrayMenu());
    EXPECT_EQ(labels(trayIcon.menu),
              QStringList({"Nicht stören bis 10:00", "Lumivanta öffnen", "Jetzt fortsetzen", "Einstellungen", "Beenden"}));
}

TEST_F(TrayMenuTest, menu_is_handed_over_only_when_its_signature_changes)
{
    // 120 s shows as 2 min, and so do 119, 100 and 61 s. 60 s is the first value below with
    // another status line, and so another signature.
    timer.reading = reading(Phase::focusing, 120);
    WindowTrayService &s = started();
    ASSERT_EQ(trayIcon.menuHandovers, 1) << "the language effect's first run rebuilt an unchanged menu";

    // Ticks within the same whole minute leave the status item alone.
    for (int remaining : {119, 100, 61}) {
        timer.reading.remainingSeconds = remaining;
        test::wait(s.updateTrayMenu());
    }
    EXPECT_EQ(trayIcon.menuHandovers, 1);
    timer.reading.remainingSeconds = 60;
    test::wait(s.updateTrayMenu());
    EXPECT_EQ(trayIcon.menuHandovers, 2);
    EXPECT_EQ(status(), QStringLiteral("Next break in 1 min"));

    // The language effect rebuilds at once; writing the same language again changes nothing.
    test::wait(settings->setLocale(QStringLiteral("de")));
    QCoreApplication::processEvents();
    EXPECT_EQ(trayIcon.menuHandovers, 3);
    EXPECT_EQ(status(), QStringLiteral("Nächste Pause in 1 Min."));
    test::wait(settings->setLocale(QStringLiteral("de")));
    QCoreApplication::processEvents();
    EXPECT_EQ(trayIcon.menuHandovers, 3);

    // Entering a hold changes the shape; fresh ids at every rebuild.
    const int takeBreakId = trayIcon.item(QStringLiteral("take_break"))->id;
    const int settingsId = trayIcon.item(QStringLiteral("go_settings"))->id;
    timer.reading = hold(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), false);
    test::wait(s.updateTrayMenu());
    EXPECT_EQ(trayIcon.menuHandovers, 4);
    EXPECT_GT(trayIcon.item(QStringLiteral("go_settings"))->id, takeBreakId);
    EXPECT_NE(trayIcon.item(QStringLiteral("go_settings"))->id, settingsId);
}

TEST_F(TrayMenuTest, a_hold_ending_tomorrow_drops_its_weekday_once_that_day_comes)
{
    timer.reading = hold(QDateTime(QDate(2026, 3, 3), QTime(8, 0)), false);
    WindowTrayService &s = started();
    EXPECT_EQ(status(), QStringLiteral("On hold until Tue 08:00"));
    // The reading stays the same and only the clock moves, to one second past midnight. The
    // weekday depends on today's date, so the status line changes, and the signature with it.
    time.clock.setNow(QDateTime(QDate(2026, 3, 3), QTime(0, 0, 1)));
    test::wait(s.updateTrayMenu());
    EXPECT_EQ(status(), QStringLiteral("On hold until 08:00"));
}

TEST_F(TrayMenuTest, set_up_shows_the_icon_and_the_first_build_looks_up_the_timer)
{
    EXPECT_EQ(timerLookups, 0);
    started();
    EXPECT_EQ(trayIcon.image.size(), QSize(32, 32));
    EXPECT_EQ(trayIcon.points, 18);
    EXPECT_EQ(trayIcon.toolTip, QStringLiteral("Lumivanta - Health & Wellness Tool"));
    EXPECT_EQ(trayIcon.menuHandovers, 1);
    EXPECT_GE(timerLookups, 1);
    EXPECT_EQ(status(), QStringLiteral("Ready when you are"));
}

TEST_F(TrayMenuTest, a_failed_set_up_is_logged_and_the_service_goes_on)
{
    // Has to be set before started(), because the icon is set up during initialize().
    trayIcon.setIconFailure = QStringLiteral("no tray here");
    WindowTrayService &s = started();
    EXPECT_TRUE(s.initialized());
    EXPECT_TRUE(log().contains(QStringLiteral("ERROR [main] tray: setting up the tray icon failed")));
    EXPECT_TRUE(log().contains(QStringLiteral("no tray here")));
    // The service counts as initialized even so, but this press must reach nobody.
    trayIcon.pressLeft();
    QCoreApplication::processEvents();
    EXPECT_FALSE(log().contains(QStringLiteral("icon clicked"))) << "a failed set-up still listened";
}

TEST_F(TrayMenuTest, timer_entries_call_the_timer_and_failures_only_reach_the_console)
{
    struct Case
    {
        const char *key;
        QString call;
        QString consoleLine;
    };
    // The call takes seconds and the console shows hours, minutes and seconds: 1800 is 0:30:00.
    // This test sets no working hours, so the rest of the day runs from 9:00 to midnight: 15 *
    // 3600 = 54000.
    const std::vector<Case> cases{
        {"take_break", "takeBreak", "☕ Taking break from tray"},
        {"disable_30m", "suspend(1800)", "🔇 Suspending timer from tray for 0:30:00"},
        {"disable_1h", "suspend(3600)", "🔇 Suspending timer from tray for 1:00:00"},
        {"disable_2h", "suspend(7200)", "🔇 Suspending timer from tray for 2:00:00"},
        {"disable_4h", "suspend(14400)", "🔇 Suspending timer from tray for 4:00:00"},
        {"disable_today", "suspend(54000)", "🔇 Suspending timer from tray for 15:00:00"},
    };
    started();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // The rows share one fake timer, so earlier calls must go before the exact comparison
        // below.
        timer.calls.clear();
        test::CapturedStdout out;
        choose(c.key);
        EXPECT_EQ(timer.calls, QStringList{c.call});
        EXPECT_TRUE(out.text().contains(c.consoleLine)) << out.text().toStdString();
        EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] tray: menu %1").arg(QString::fromLatin1(c.key))));
    }

    // resume_suspend exists only in the on-hold menu, so the menu has to be rebuilt with a hold
    // before the entry can be chosen.
    timer.reading = hold(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), false);
    test::wait(service->updateTrayMenu());
    timer.calls.clear();
    choose("resume_suspend");
    EXPECT_EQ(timer.calls, QStringList{"resumeFromSuspension"});

    // Stays set for the rest of the test: entries can still be chosen, but the timer action behind
    // them fails.
    timer.actionFailure = QStringLiteral("boom");
    {
        test::CapturedStdout out;
        choose("resume_suspend");
        EXPECT_TRUE(out.text().contains(QStringLiteral("❌ Error resuming timer from tray: boom"))) << out.text().toStdString();
    }
    // Back to a reading without a hold, because take_break and disable_1h are missing from the
    // on-hold menu.
    timer.reading = reading(Phase::other, 0);
    test::wait(service->updateTrayMenu());
    {
        test::CapturedStdout out;
        choose("take_break");
        choose("disable_1h");
        EXPECT_TRUE(out.text().contains(QStringLiteral("❌ Error taking break from tray: boom")));
        EXPECT_TRUE(out.text().contains(QStringLiteral("❌ Error suspending timer from tray: boom")));
    }
    // The menu is not rebuilt, so the entry can still be chosen. The service looks for the timer
    // at that moment, and the missing registration is reported instead of the failure set above.
    timerRegistered = false;
    {
        test::CapturedStdout out;
        choose("take_break");
        EXPECT_TRUE(out.text().contains(QStringLiteral("❌ Error taking break from tray: the timer service is not registered")));
    }
    EXPECT_TRUE(uncaught.isEmpty()) << "a timer action's failure went beyond the console";
}

TEST_F(TrayMenuTest, rest_of_the_day_ends_with_the_working_hours_or_at_midnight)
{
    WorkingHours hours;
    hours.enabled = true;
    // Minutes since midnight, so the working day runs from 480 to 1020.
    hours.startMinute = 8 * 60;
    hours.endMinute = 17 * 60;
    test::wait(settings->setWorkingHours(hours));
    started();
    // Half an hour before the working day ends: 30 * 60 = 1800.
    time.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(16, 30)));
    choose("disable_today");
    // The working day is over, so midnight is the limit: 4 * 3600 = 14400. The fake's reading does
    // not follow the first suspend, so the menu still offers disable_today.
    time.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(20, 0)));
    choose("disable_today");
    EXPECT_EQ(timer.calls, QStringList({"suspend(1800)", "suspend(14400)"}));
}

TEST_F(TrayMenuTest, icon_and_window_entries_drive_the_window_and_the_pages)
{
    started();
    trayIcon.pressLeft();
    ASSERT_TRUE(waitFor(QStringLiteral("focus()")));
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] tray: icon clicked")));
    trayIcon.pressRight();
    // One pop-up after both presses: the left press brought up the window and no menu.
    EXPECT_EQ(trayIcon.popUps, 1);

    test::wait(service->hideWindow());
    // Drops the focus() left by the click, so that only the menu entry can satisfy the wait below.
    timeline.clear();
    choose("show_window");
    ASSERT_TRUE(waitFor(QStringLiteral("focus()")));

    // Starting from another page shows that the move to settings comes from the entry.
    navigation.navigateTo(NavigationItem::health);
    timeline.clear();
    choose("go_settings");
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::settings);
    ASSERT_TRUE(waitFor(QStringLiteral("focus()")));

    // The on-hold sheet opens on the timer page once the window is shown, in the navigator's context.
    timeline.clear();
    // No navigator is bound yet: the window and the timer page still come up, but the sheet has no
    // context to open in.
    choose("hold_custom");
    ASSERT_TRUE(waitFor(QStringLiteral("focus()")));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    EXPECT_TRUE(holdSheets.isEmpty()) << "opened without a navigator";
    auto navigator = std::make_unique<QWidget>();
    navigation.navigatorKey.bind(navigator.get());
    choose("hold_custom");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !holdSheets.isEmpty(); }, 2000));
    EXPECT_EQ(holdSheets, QList<QWidget *>{navigator.get()});
    // The key is not unbound here, so the destroyed widget has to be noticed before a sheet is
    // opened in it.
    navigator.reset();
    choose("hold_custom");
    // There is no event to wait for when nothing should happen, so a fixed time is allowed in
    // which a wrong sheet could appear.
    QTest::qWait(100);
    EXPECT_EQ(holdSheets.size(), 1) << "opened in a destroyed navigator";
}

TEST_F(TrayMenuTest, quit_disposes_flushes_the_log_and_exits_with_zero)
{
    WindowTrayService &s = started();
    choose("exit_app");
    // Quitting continues after choose() returns, so the exit has to be waited for. The test's exit
    // only records its code, so the checks below still run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !exitCodes.isEmpty(); }, 2000));
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_FALSE(s.initialized());
    EXPECT_TRUE(logAtExit.contains(QStringLiteral("INFO  [main] tray: menu exit_app"))) << "the log was not flushed before the exit";

    // Disposed: the icon's events reach nobody.
    trayIcon.pressLeft();
    // The fake icon keeps its last menu, so the choice itself still succeeds; the missing log
    // lines show that the service no longer listens.
    EXPECT_TRUE(trayIcon.choose(QStringLiteral("show_window")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(log().contains(QStringLiteral("icon clicked")));
    EXPECT_FALSE(log().contains(QStringLiteral("menu show_window")));
}
