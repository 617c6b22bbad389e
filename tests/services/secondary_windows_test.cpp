/*
 * Checks which windows WindowTrayService opens, messages and closes for displays beside the
 * primary one, and how it opens a reminder popup. The service runs against fakes from the fixture:
 * displays says which screens exist, extraWindows holds the open windows and can be told to fail,
 * and timeline collects calls as text in the order they happen. A test prepares these, runs
 * service calls to their end and compares the whole timeline, so an extra or reordered call fails
 * just as a missing one does.
 */
#include "app/reminders/reminder_popup_data.h"
#include "tests/support/wait.h"
#include "tests/support/window_tray_fixture.h"

#include <QCborMap>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

namespace {

// Two 1440 x 900 displays side by side, the primary on the left below a 25-point bar.
QList<DisplayInfo> twoDisplays()
{
    // The left display gives 25 points to the bar and keeps 900 - 25 = 875; the right one keeps
    // its full height. The right one's corner (1440, 0) comes back in the tests as "1440.0,0.0" in
    // the overlay's argument.
    return {test::FakeDisplays::display("0", {1440, 900}, QPointF(0, 25), QSizeF(1440, 875)),
            test::FakeDisplays::display("1", {1440, 900}, QPointF(1440, 0), QSizeF(1440, 900))};
}

// Adds the overlay's end of the conversation, found on a channel named "sub_window_" plus the
// monitor id.
class SecondaryWindowsTest : public test::WindowTrayFixture
{
protected:
    // An overlay runtime's side of its channel: records the calls, fails "close" on request.
    void answerOn(const QString &channel, bool failClose = false)
    {
        // The handler keeps its own copies of the name and the flag because it runs after answerOn
        // has returned.
        MethodChannel(channel, channels).setMethodCallHandler([this, channel, failClose](MethodCall call) {
            return answer(channel, std::move(call), failClose);
        });
    }
    QCoro::Task<QCborValue> answer(QString channel, MethodCall call, bool failClose)
    {
        // Recorded before the failure below, so a refused close still shows up in the timeline.
        timeline.add(channel + QLatin1Char(' ') + call.method + QLatin1Char(' ') + call.argument.toDiagnosticNotation());
        if (failClose && call.method == QLatin1String("close"))
            throw PlatformException(QStringLiteral("error"), QStringLiteral("gone"));
        // The co_return makes this a coroutine, so the exception above travels in the task and
        // reaches whoever awaits the answer.
        co_return QCborValue();
    }
    void enableOverlays(bool on) { test::wait(settings->setShowBreakRemindersOnAllDisplays(on)); }
};

} // namespace

TEST_F(SecondaryWindowsTest, one_display_gets_no_overlay_and_no_message_goes_out)
{
    WindowTrayService &s = make();
    enableOverlays(true);
    // The setting is on, so the single display alone is the reason that nothing is created. The
    // calls after it must then find no overlay to address.
    test::wait(s.createHiddenBreakWindows());
    test::wait(s.notifySubWindowsToShow());
    test::wait(s.notifySubWindowsToHide());
    test::wait(s._notifySubWindowsThemeChanged(true));
    test::wait(s._notifySubWindowsLocaleChanged(QStringLiteral("de")));
    EXPECT_TRUE(timeline.entries.isEmpty()) << timeline.entries.join(", ").toStdString();
    EXPECT_FALSE(s.hasMultipleScreens);
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] break: created 0 overlay windows for 1 displays")));
}

TEST_F(SecondaryWindowsTest, two_displays_get_one_hidden_overlay_for_the_secondary_that_follows_the_breaks)
{
    displays.displays = twoDisplays();
    WindowTrayService &s = make();
    enableOverlays(true);
    test::wait(s.createHiddenBreakWindows());
    // The argument reads: kind, corner of the display, monitor id, language, theme. Only the
    // display at x = 1440 gets an overlay; the primary one does not.
    EXPECT_EQ(timeline.entries, QStringList({"create multi_window|1440.0,0.0|1|en|light"}));
    EXPECT_TRUE(s.hasMultipleScreens);
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] break: created 1 overlay windows for 2 displays")));

    // The overlay answers from here on; its number is the monitor id from the argument above.
    // Clearing the timeline drops the creation, so that only the messages are compared.
    answerOn(QStringLiteral("sub_window_1"));
    timeline.clear();
    test::wait(s.notifySubWindowsToShow());
    test::wait(s.notifySubWindowsToHide());
    test::wait(s._notifySubWindowsThemeChanged(true));
    test::wait(s._notifySubWindowsLocaleChanged(QStringLiteral("de")));
    // Showing and hiding act on the window itself, while theme and language go through the
    // overlay's channel as a map with one entry.
    EXPECT_EQ(timeline.entries, QStringList({"show 1", "hide 1", "sub_window_1 theme_update {\"isDark\": true}",
                                             "sub_window_1 locale_update {\"locale\": \"de\"}"}));

    s.addIpcListener(1);
    s.addIpcListener(1);
    EXPECT_EQ(s.overlayMonitorIds, QList<int>({1, 1})) << "a duplicate registration counts again";
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] break: overlay for monitor 1 registered")));
}

TEST_F(SecondaryWindowsTest, a_second_creation_replaces_the_overlays_and_draws_new_monitor_ids)
{
    displays.displays = twoDisplays();
    WindowTrayService &s = make();
    enableOverlays(true);
    test::wait(settings->setDarkMode(true));
    test::wait(settings->setLocale(QStringLiteral("de")));
    test::wait(s.createHiddenBreakWindows());
    answerOn(QStringLiteral("sub_window_1"));
    // Registers the first overlay, so that the empty list checked at the end proves that the
    // second creation forgets it.
    s.addIpcListener(1);
    timeline.clear();
    test::wait(s.createHiddenBreakWindows());
    // The old overlay is closed and its runtime ended before the new one is created. The new one
    // gets monitor id 2 although the display is the same, so its channel name differs from that of
    // the old one.
    EXPECT_EQ(timeline.entries, QStringList({"sub_window_1 close null", "ensureEnded 1",
                                             "create multi_window|1440.0,0.0|2|de|dark"}));
    // The new overlay has not registered yet, and the id of the old one must not linger.
    EXPECT_TRUE(s.overlayMonitorIds.isEmpty());
    EXPECT_EQ(extraWindows.windows.size(), 1);
}

TEST_F(SecondaryWindowsTest, switching_off_closes_through_the_channel_then_directly_then_by_ending_the_runtime)
{
    WindowTrayService &s = make();
    // Set by hand as if overlays were open; no second display is set up, so the call below only
    // tears down.
    s.hasMultipleScreens = true;
    // Each window takes another path: 1 closes through its channel, 2 fails there and again when
    // closed directly, 3 carries no monitor id and so has no channel to try, and 4 is a popup, not
    // an overlay.
    extraWindows.windows = {{1, "multi_window|1440.0,0.0|7|en|light"},
                            {2, "multi_window|2880.0,0.0|8|en|light"},
                            {3, "multi_window"},
                            {4, "quick_window|en|e30="}};
    answerOn(QStringLiteral("sub_window_7"));
    answerOn(QStringLiteral("sub_window_8"), true);
    extraWindows.methodFailures = {2};
    s.overlayMonitorIds = {7, 8};
    test::wait(s.createHiddenBreakWindows());
    // Window ids and monitor ids differ here: window 1 is reached as sub_window_7 but ended as 1.
    // The runtimes are ended after the closing attempts, even for windows whose close succeeded.
    EXPECT_EQ(timeline.entries, QStringList({"sub_window_7 close null", "sub_window_8 close null", "window_close 2",
                                             "window_close 3", "ensureEnded 1", "ensureEnded 2", "ensureEnded 3"}));
    EXPECT_FALSE(s.hasMultipleScreens);
    EXPECT_TRUE(s.overlayMonitorIds.isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("WARN  [main] break: closing an overlay via its channel failed, closing directly")));
    ASSERT_EQ(extraWindows.windows.size(), 1) << "the reminder popup stays";
    EXPECT_EQ(extraWindows.windows[0].id, 4);
}

TEST_F(SecondaryWindowsTest, a_failed_creation_is_logged_and_keeps_what_was_made)
{
    displays.displays = twoDisplays();
    WindowTrayService &s = make();
    enableOverlays(true);
    extraWindows.createFailure = QStringLiteral("no program");
    // The failure must end in the log and not come out of this call.
    test::wait(s.createHiddenBreakWindows());
    EXPECT_FALSE(s.hasMultipleScreens) << "keeps its previous value";
    EXPECT_TRUE(log().contains(QStringLiteral("ERROR [main] break: creating the overlay windows failed: no program")));
}

TEST_F(SecondaryWindowsTest, coordinates_are_written_in_their_shortest_form_with_a_point)
{
    // Whole numbers keep ".0", a display left of the primary gives a negative value, and 0.1 shows
    // that no rounding digits are appended.
    const std::pair<double, const char *> cases[] = {{1440, "1440.0"}, {25.5, "25.5"}, {-1920, "-1920.0"}, {0, "0.0"}, {0.1, "0.1"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(WindowTrayService::coordinateText(value), QString::fromLatin1(text));
    EXPECT_EQ(WindowTrayService::overlayArgument(QPointF(1440, 25), 3, "de", true), QStringLiteral("multi_window|1440.0,25.0|3|de|dark"));
}

TEST_F(SecondaryWindowsTest, a_reminder_popup_gets_its_texts_in_the_ui_language_and_failures_stay_here)
{
    WindowTrayService &s = make();
    test::wait(settings->setLocale(QStringLiteral("de")));
    Reminder posture;
    posture.id = QStringLiteral("posture");
    posture.iconName = QStringLiteral("arrowBigUpDash");
    test::wait(s.showReminder(posture, false));
    ASSERT_EQ(timeline.entries.size(), 1);
    // Cuts off the recorder's "create " and leaves the bare argument. The split into exactly three
    // fields also requires that the encoded data contains no "|".
    const QString argument = timeline.entries[0].mid(QStringLiteral("create ").size());
    const QStringList fields = argument.split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0], QStringLiteral("quick_window"));
    EXPECT_EQ(fields[1], QStringLiteral("de"));
    const std::optional<ReminderPopupData> data = ReminderPopupData::decode(fields[2]);
    ASSERT_TRUE(data);
    // The reminder was given no title, only an id and an icon, so this text was chosen by the
    // service for the language set above.
    EXPECT_EQ(data->title, QStringLiteral("Haltung überprüfen"));
    EXPECT_FALSE(data->preview);
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] reminder: window for posture created in ")));

    extraWindows.createFailure = QStringLiteral("no program");
    // The same reminder as a preview: the flag shows up in the log line, and the failed creation
    // does not reach the caller.
    test::wait(s.showReminder(posture, true));
    EXPECT_TRUE(log().contains(QStringLiteral("ERROR [main] reminder: creating the window for posture (preview) failed: no program")));
}
