// The break page: the actions the prompt offers by the limits and the counts read from the
// running focus row, what each action does to the timer and the window, and the break face.
#include "tests/screens/break_screen_fixture.h"

#include "app/screens/break_widget.h"
#include "app/screens/countdown_ring.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/rolling_text.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

const QString startNow = QStringLiteral("Start break now");
const QString plus2 = QStringLiteral("+ 2 min");
const QString plus5 = QStringLiteral("+ 5 min");
const QString skip = QStringLiteral("Skip Break");

// A null widget, as button() returns for an unknown label, is reported here, but the assertion
// leaves only this helper and the calling test goes on. Settling afterwards delivers posted events
// and deferred deletes before the caller checks anything.
void click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

} // namespace

// Minutes do not carry over into hours: 3600 s gives 60:00, and 6000 s widens the minutes to three
// digits. A negative time is shown as zero.
TEST(BreakScreenText, time_is_whole_minutes_and_seconds_with_two_digits_each)
{
    const std::pair<int, const char *> cases[] = {
        {0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {60, "01:00"}, {61, "01:01"},
        {65, "01:05"}, {900, "15:00"}, {3600, "60:00"}, {6000, "100:00"}, {-3, "00:00"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(BreakScreen::_formatTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(BreakScreenTest, prompt_offers_the_actions_that_the_limits_and_the_counts_allow)
{
    struct Case
    {
        // An action is offered when its setting allows it and its count is below the limit: 2 of 3
        // snoozes used still leaves the snooze buttons, 3 of 3 removes both of them. A limit of 0
        // lifts the check, so 12 snoozes do no harm.
        bool allowSnooze;
        int snoozeLimit, snoozesUsed;
        bool allowSkip;
        int skipLimit, skipsUsed;
        QStringList expected;
    };
    const Case cases[] = {
        {true, 3, 0, true, 2, 0, {startNow, plus2, plus5, skip}},
        {true, 3, 3, true, 2, 1, {startNow, skip}},
        {true, 3, 2, true, 2, 2, {startNow, plus2, plus5}},
        {true, 0, 12, true, 0, 9, {startNow, plus2, plus5, skip}}, // 0: no limit
        {false, 0, 0, true, 2, 0, {startNow, skip}},
        {true, 3, 0, false, 0, 0, {startNow, plus2, plus5}},
        {false, 3, 0, false, 2, 0, {startNow}},
        {true, 1, 1, true, 1, 1, {startNow}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.join(QLatin1Char(',')).toStdString());
        setPref("allow_snooze_breaks", c.allowSnooze);
        setPref("snooze_break_limit", c.snoozeLimit);
        setPref("allow_skip_breaks", c.allowSkip);
        setPref("skip_break_limit", c.skipLimit);
        // Each case needs a focus row of its own, or the counts written for one case would add to
        // those of the next.
        timer().reset();
        wait(timer().startFocus());
        // The counts go straight into the stored row, past the timer, so the screen can show them
        // only by reading that row. The focus period has to be running by now, because focusId()
        // takes the id from the focusing state.
        for (int i = 0; i < c.snoozesUsed; ++i)
            wait(store->incrementFocusSessionSnoozeCount(focusId()));
        for (int i = 0; i < c.skipsUsed; ++i)
            wait(store->incrementFocusSessionSkipBreakCount(focusId()));
        run(51);
        open();
        EXPECT_EQ(screen->faceKey(), QStringLiteral("snooze"));
        EXPECT_TRUE(screen->countsLoaded());
        EXPECT_EQ(screen->snoozeCount(), c.snoozesUsed);
        EXPECT_EQ(screen->skipCount(), c.skipsUsed);
        EXPECT_EQ(labels(), c.expected);
        // The note stands in for the missing choices, so it is there exactly when the start button
        // is the only one left.
        EXPECT_EQ(screen->snoozeWidget()->note() != nullptr, c.expected.size() == 1);
    }
}

TEST_F(BreakScreenTest, with_nothing_left_the_prompt_says_so_and_the_break_starts_at_zero)
{
    setPref("allow_snooze_breaks", false);
    setPref("allow_skip_breaks", false);
    focusToPrompt();
    open();
    ASSERT_NE(screen->snoozeWidget()->note(), nullptr);
    EXPECT_EQ(screen->snoozeWidget()->note()->text(),
              QStringLiteral("No more skips or snoozes available.\nBreak will start automatically."));
    EXPECT_EQ(screen->snoozeWidget()->title()->text(), QStringLiteral("Break Coming Soon – 00:10"));

    // 51 s and 9 s make up the whole one-minute focus period. No button is pressed; the open
    // screen changes its face by itself and the break still has its full minute.
    run(9);
    settle();
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    EXPECT_EQ(screen->faceKey(), QStringLiteral("break"));
    EXPECT_EQ(screen->breakWidget()->remainingText(), QStringLiteral("01:00"));
}

TEST_F(BreakScreenTest, snooze_labels_are_the_same_in_both_languages_and_snooze_by_their_minutes)
{
    setPref("snooze_minutes", 5);
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        frame.setLanguage(language);
        focusToPrompt();
        open();
        const QStringList shown = labels();
        ASSERT_EQ(shown.size(), 4) << language.toStdString();
        // The two snoozes sit between the start button and the skip button, and the second one
        // takes its minutes from the setting above.
        EXPECT_EQ(shown.mid(1, 2), (QStringList{plus2, plus5}));
        EXPECT_EQ(shown[3], language == QLatin1String("de") ? QStringLiteral("Pause überspringen") : skip);
        timer().reset();
    }

    focusToPrompt();
    open();
    const std::int64_t id = focusId();
    // Drops the calls made while the prompt came up, so that the list below holds just what
    // follows the click.
    windows.calls.clear();
    click(button(plus5));
    EXPECT_TRUE(screen->leaving());
    EXPECT_EQ(screen->faceKey(), QString()) << "blank while the window changes";
    // The snooze replaces the time left instead of adding to it: 5 x 60 = 300, not 300 plus the
    // last seconds of the period.
    EXPECT_EQ(timer()._remainingTime.value(), 300);
    EXPECT_FALSE(timer()._showSnoozePromptSignal.value());
    EXPECT_EQ(windows.calls, (QStringList{"restoreFromSnooze", "notifySubWindowsToHide", "hideWindow", "minimizeWindow"}));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    EXPECT_EQ(focusRows().back().snoozeCount, 1);
    // The same row carries on with a higher count; a snooze does not open a new focus session.
    EXPECT_EQ(focusRows().back().id, id);
}

TEST_F(BreakScreenTest, each_prompt_button_runs_its_action_on_the_timer)
{
    struct Case
    {
        QString label;
        int remainingAfter; // of the same focus period; -1: a break runs
        int snoozes, skips;
        QStringList windowCalls;
    };
    // The calls made when the page is left for the timer, in order. Taking the break makes no such
    // exit, so its row lists none and is checked for the absence of hideWindow instead.
    const QStringList leave{"restoreFromSnooze", "notifySubWindowsToHide", "hideWindow", "minimizeWindow"};
    const Case cases[] = {
        {plus2, 120, 1, 0, leave},
        {skip, 60, 0, 1, QStringList{"notifySubWindowsToHide"} + leave}, // the skip's own hide first
        {startNow, -1, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        timer().reset();
        focusToPrompt();
        open();
        // Read before the click, since starting the break ends the focusing state that focusId()
        // looks into.
        const std::int64_t id = focusId();
        windows.calls.clear();
        click(button(c.label));
        if (c.remainingAfter < 0) {
            EXPECT_EQ(timer()._state.value(), TimerState::breaking);
            EXPECT_FALSE(screen->leaving()) << "the same screen turns to the break face";
            EXPECT_EQ(screen->faceKey(), QStringLiteral("break"));
            // The break row points back to the focus session it followed.
            EXPECT_EQ(breakRows().back().focusSessionId, id);
            EXPECT_FALSE(windows.calls.contains(QStringLiteral("hideWindow"))) << windows.calls.join(' ').toStdString();
        } else {
            EXPECT_EQ(focusId(), id);
            EXPECT_EQ(timer()._remainingTime.value(), c.remainingAfter);
            EXPECT_TRUE(screen->leaving());
            EXPECT_EQ(windows.calls, c.windowCalls) << windows.calls.join(' ').toStdString();
            EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
        }
        EXPECT_EQ(focusRows().back().snoozeCount, c.snoozes);
        EXPECT_EQ(focusRows().back().skipBreakCount, c.skips);
    }
}

TEST_F(BreakScreenTest, ending_the_break_records_it_as_skipped_and_starts_the_next_focus_period)
{
    focusToPrompt();
    open();
    click(button(startNow));
    screen->resize(1280, 800);
    settle();
    ASSERT_NE(screen->breakWidget(), nullptr);
    run(20);
    settle();
    EXPECT_EQ(screen->breakWidget()->remainingText(), QStringLiteral("00:40"));

    windows.calls.clear();
    click(screen->breakWidget()->endButton());
    EXPECT_TRUE(screen->leaving());
    const BreakSession row = breakRows().back();
    EXPECT_TRUE(row.wasSkipped);
    // The break is recorded with the 20 s that really ran, not its planned 60.
    EXPECT_EQ(row.actualDurationSeconds, 20);
    EXPECT_EQ(focusRows().size(), 2u);
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    // Unlike leaving the prompt, which begins with restoreFromSnooze, leaving the full break
    // finishes with restoreMainWindowView.
    EXPECT_EQ(windows.calls, (QStringList{"notifySubWindowsToHide", // the focus start's own
                                          "notifySubWindowsToHide", "hideWindow", "minimizeWindow",
                                          "restoreMainWindowView"}));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
}

TEST_F(BreakScreenTest, the_ring_is_full_at_the_start_and_a_snooze_measures_against_the_new_length)
{
    setPref("break_duration_minutes", 15);
    focusToPrompt();
    // Taken before the page opens, so the break face is the first one it shows.
    wait(timer().takeBreak());
    open(QSize(1280, 800));
    BreakWidget *panel = screen->breakWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->remainingText(), QStringLiteral("15:00"));
    EXPECT_DOUBLE_EQ(panel->progress(), 1.0);
    EXPECT_DOUBLE_EQ(panel->ring()->sweepDegrees(), 360);

    run(60.2); // the tick after 60 s
    settle();
    EXPECT_EQ(panel->remainingText(), QStringLiteral("14:00"));
    EXPECT_DOUBLE_EQ(panel->progress(), 840.0 / 900);

    timer().snooze(2);
    settle();
    EXPECT_EQ(panel->remainingText(), QStringLiteral("02:00"));
    // 60 s have run and 120 s are left, so the planned length is now 180 s and the ring stands at
    // two thirds. Against the old 900 s it would drop to about 0.13.
    EXPECT_DOUBLE_EQ(panel->progress(), 120.0 / 180) << "against the extended planned length";
}

TEST_F(BreakScreenTest, before_the_counts_arrive_both_actions_are_offered_then_the_view_corrects_itself)
{
    setPref("snooze_break_limit", 1);
    wait(timer().startFocus());
    wait(store->incrementFocusSessionSnoozeCount(focusId()));
    // The store keeps the address of this local gate, which is why the gates are cleared before
    // the test returns.
    Gate gate;
    gate.close();
    store->gates.insert(QStringLiteral("getFocusSessionById"), &gate);
    run(51);
    open();
    EXPECT_TRUE(screen->countsLoading());
    // One snooze is already used up against a limit of one, but the held read hides that, so the
    // settings alone decide for now.
    EXPECT_EQ(labels(), (QStringList{startNow, plus2, plus5, skip}));

    gate.open();
    settle();
    EXPECT_TRUE(screen->countsLoaded());
    EXPECT_EQ(labels(), (QStringList{startNow, skip}));
    store->gates.clear();
}

TEST_F(BreakScreenTest, a_failed_count_read_keeps_both_actions_and_is_not_retried)
{
    setPref("snooze_break_limit", 1);
    wait(timer().startFocus());
    wait(store->incrementFocusSessionSnoozeCount(focusId()));
    run(51);
    // Set just before the page opens, so that the count read made by opening it is the one that
    // fails.
    store->failing.insert(QStringLiteral("getFocusSessionById"));
    open();
    EXPECT_EQ(uncaught, QStringList{QStringLiteral("getFocusSessionById failed")})
        << "the failure reaches the handler for uncaught errors";
    uncaught.clear();

    // Reads work again and the view rebuilds each second, but the counts stay unread.
    store->failing.clear();
    // A retry would now succeed, find the one used snooze and take both snooze buttons away. That
    // all four labels remain shows that none was made, while the falling time shows that the view
    // still updates.
    run(3);
    settle();
    EXPECT_TRUE(screen->countsLoading());
    EXPECT_FALSE(screen->countsLoaded());
    EXPECT_EQ(screen->snoozeWidget()->remainingText(), QStringLiteral("00:06"));
    EXPECT_EQ(labels(), (QStringList{startNow, plus2, plus5, skip})) << "within the settings at zero uses";
}
