// The focus/break cycle: the wall-clock tick, the prompt, breaks short and long, snooze, skip,
// reset, the overlay messages, the transition log and the failure rules.
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;
using namespace std::chrono_literals;

namespace {

// Drives the timer with lengths of one minute, so a whole cycle takes 120 simulated seconds. Tests
// that need other lengths set them again before start().
class TimerCycle : public TimerTest
{
protected:
    TimerCycle()
    {
        setPref("focus_duration_minutes", 1);
        setPref("break_duration_minutes", 1);
    }

    // Focus, then a break taken at once; returns the break row.
    BreakSession focusAndBreak()
    {
        // Meant for the ready state: in other states startFocus() or takeBreak() does nothing, and
        // the row returned would be that of an earlier break.
        wait(timer().startFocus());
        wait(timer().takeBreak());
        return breakRows().back();
    }

    // Finds the argument of the index-th message with this method on this channel, counting from
    // 0. The result is an empty map when there are not that many, or when the index is negative.
    QCborMap argumentOf(const QString &channel, const QString &method, int index = 0) const
    {
        // The counter stands last in the condition, so it moves on only for messages that match
        // both channel and method.
        int n = 0;
        for (const auto &s : windows.sent)
            if (s.channel == channel && s.method == method && n++ == index)
                return s.argument.toMap();
        return {};
    }
};

} // namespace

TEST_F(TimerCycle, a_focus_period_and_its_break_run_on_the_wall_clock)
{
    // The overlay of monitor 7 is reached through the channel sub_window_7, whose messages are
    // counted at the end.
    windows.monitorIds = {7};
    start();
    wait(timer().startFocus());

    run(30);
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_EQ(timer()._remainingTime.value(), 30);
    EXPECT_EQ(timer()._totalSeconds.value(), 60);
    EXPECT_FALSE(timer()._showSnoozePromptSignal.value());

    // 55 of 60 seconds have passed. The prompt came up with 10 seconds left and also moved the
    // navigation to the break page.
    run(25);
    EXPECT_TRUE(timer()._showSnoozePromptSignal.value());
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::breakTime);

    run(5);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    EXPECT_EQ(timer()._remainingTime.value(), 60);
    std::vector<int> countdown;
    for (int r = 59; r >= 1; --r)
        countdown.push_back(r);
    // 59 values, from 59 down to 1: neither the full 60 at the start of the break nor the 0 at its
    // end is reported.
    EXPECT_EQ(secondTicks, countdown) << "one reminder tick per changed second";

    run(60);
    // The complete log of two minutes. Focus session 2 starts by itself, because a break that runs
    // out leads straight into the next period.
    EXPECT_EQ(lines(), (QStringList{
                           "timer: start -> ready",
                           "timer: focus session 1 started, 60s",
                           "timer: ready -> focusing (session 1)",
                           "timer: break in 10s, showing the snooze prompt",
                           "timer: focus session complete",
                           "timer: focusing (session 1) -> break (session 1)",
                           "timer: break complete",
                           "timer: break (session 1) -> ready",
                           "timer: focus session 2 started, 60s",
                           "timer: ready -> focusing (session 2)",
                       }));

    const std::vector<FocusSession> focus = focusRows();
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_TRUE(focus[0].wasCompleted);
    EXPECT_FALSE(focus[0].wasInterrupted);
    EXPECT_EQ(focus[0].actualDurationSeconds, 60);
    EXPECT_EQ(focus[0].endTime, at(2, 9, 1));
    EXPECT_EQ(focus[0].pointsEarned, 0);
    EXPECT_EQ(focus[0].notes, std::nullopt);
    // One minute of focus and one of break after the start at 9:00, with no gap between the
    // periods.
    EXPECT_EQ(focus[1].startTime, at(2, 9, 2));
    EXPECT_EQ(focus[1].endTime, std::nullopt);

    const std::vector<BreakSession> breaks = breakRows();
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].focusSessionId, 1);
    EXPECT_EQ(breaks[0].plannedDurationSeconds, 60);
    EXPECT_EQ(breaks[0].breakType, QStringLiteral("short"));
    EXPECT_FALSE(breaks[0].isLongBreak);
    EXPECT_TRUE(breaks[0].wasCompleted);
    EXPECT_EQ(breaks[0].actualDurationSeconds, 60);

    // The list is compared as a whole, so the order of the window calls counts as well as their
    // number.
    EXPECT_EQ(windows.calls, (QStringList{"notifySubWindowsToHide", "showWindowSnooze", "notifySubWindowsToShow",
                                          "showWindowBreak", "notifySubWindowsToHide", "hideWindow", "minimizeWindow",
                                          "restoreMainWindowView", "notifySubWindowsToHide"}));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    EXPECT_TRUE(notificationFacility->cancelled.contains(NotificationService::kBreakNotificationId));
    // 120 seconds at one tick every 400 ms make about 300 ticks; the bound leaves some room below
    // that.
    EXPECT_GT(windows.trayMenuUpdates, 290) << "the menu is asked on every tick";

    // Every tick of the last ten seconds sends "snooze"; the break sends its start and each new second.
    const QStringList methods = windows.methodsOn(QStringLiteral("sub_window_7"));
    // The ticks from 50.0 to 59.6 seconds send the prompt: 10 / 0.4 = 25. The tick at 60 already
    // starts the break.
    EXPECT_EQ(methods.count(QStringLiteral("snooze")), 25);
    // One message with 60 when the break starts and one for each value from 59 down to 1.
    EXPECT_EQ(methods.count(QStringLiteral("timer_update")), 60);
    const QCborMap snooze = argumentOf(QStringLiteral("sub_window_7"), QStringLiteral("snooze"));
    EXPECT_EQ(snooze.value(QStringLiteral("remainingSeconds")).toInteger(), 10);
    EXPECT_TRUE(snooze.value(QStringLiteral("canSkip")).toBool());
    EXPECT_TRUE(snooze.value(QStringLiteral("canSnooze")).toBool());
    EXPECT_EQ(snooze.value(QStringLiteral("snoozeCustomValue")).toInteger(), 5);
    const QCborMap update = argumentOf(QStringLiteral("sub_window_7"), QStringLiteral("timer_update"));
    EXPECT_EQ(update.value(QStringLiteral("remainingSeconds")).toInteger(), 60);
    EXPECT_EQ(update.value(QStringLiteral("totalSeconds")).toInteger(), 60);
    EXPECT_EQ(update.value(QStringLiteral("type")).toString(), QStringLiteral("break"));
}

// The process stopped (both clocks move, the timer fires late) or the machine slept (the
// monotonic clock stands still) past the end of a period.
class LateTick : public TimerCycle, public ::testing::WithParamInterface<bool>
{
protected:
    // The parameter true suspends the machine and false lets both clocks move on. Either way the
    // wall clock jumps by the given seconds.
    void away(int seconds) { GetParam() ? time.clock.suspend(seconds) : time.clock.advance(seconds); }
};

TEST_P(LateTick, the_first_tick_after_the_end_starts_the_break_without_a_prompt_and_stores_no_more_than_the_period)
{
    start();
    wait(timer().startFocus());
    run(20);
    away(70);
    run(0.4);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    EXPECT_FALSE(lines().join('\n').contains(QStringLiteral("showing the snooze prompt"))) << lines().join('\n').toStdString();
    EXPECT_TRUE(lines().contains(QStringLiteral("timer: focus session complete")));
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("showWindowSnooze")));
    EXPECT_EQ(focusRows()[0].actualDurationSeconds, 60) << "90 s passed, the period held 60";

    run(10);
    away(100);
    run(0.4);
    EXPECT_EQ(breakRows()[0].actualDurationSeconds, 60) << "110 s passed, the break held 60";
    EXPECT_EQ(timer()._state.value(), TimerState::focusing) << "the next focus period starts at once";
    EXPECT_EQ(focusRows().size(), 2u);
}

// The tests of LateTick are parameterised and run only through this line, once for each way of
// being away.
INSTANTIATE_TEST_SUITE_P(StoppedOrAsleep, LateTick, ::testing::Values(false, true));

// With an interval of 2 the second and the fourth break are long. A long break takes its own
// length, 120 seconds, in place of the usual 60.
TEST_F(TimerCycle, every_interval_th_break_of_a_run_is_long)
{
    setPref("long_break_enabled", true);
    setPref("long_break_interval_sessions", 2);
    setPref("long_break_duration_minutes", 2);
    start();
    QStringList kinds;
    for (int i = 0; i < 4; ++i) {
        const BreakSession b = focusAndBreak();
        kinds << QStringLiteral("%1/%2/%3").arg(b.breakType).arg(b.plannedDurationSeconds).arg(b.isLongBreak);
        // Returns to the ready state so the next round can start a focus period. A skipped break
        // still counts towards the interval, as the sequence below shows.
        timer().skipBreak();
    }
    EXPECT_EQ(kinds, (QStringList{"short/60/0", "long/120/1", "short/60/0", "long/120/1"}));

    restart();
    EXPECT_EQ(focusAndBreak().breakType, QStringLiteral("short")) << "the count starts again with the process";
}

TEST_F(TimerCycle, an_interval_of_zero_or_less_means_no_break_is_long)
{
    setPref("long_break_enabled", true);
    for (const int interval : {0, -3}) {
        setPref("long_break_interval_sessions", interval);
        // Each interval gets a newly started timer that reads the changed preference.
        restart();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(focusAndBreak().breakType, QStringLiteral("short")) << interval;
            timer().skipBreak();
        }
        const QString warning = QStringLiteral("WARN timer: long_break_interval_sessions is %1, no break is long").arg(interval);
        // Three breaks were taken with this interval, but the warning appears once and not for
        // each break.
        EXPECT_EQ(lines().count(warning), 1) << lines().join('\n').toStdString();
    }
}

TEST_F(TimerCycle, a_length_of_zero_minutes_or_less_is_used_as_one_minute)
{
    setPref("focus_duration_minutes", 0);
    setPref("break_duration_minutes", -2);
    start();
    for (int i = 0; i < 2; ++i) {
        // Two full rounds, so the checks below can tell a warning given once from one given at
        // every use.
        wait(timer().startFocus());
        EXPECT_EQ(timer()._totalSeconds.value(), 60);
        run(60);
        EXPECT_EQ(timer()._state.value(), TimerState::breaking);
        EXPECT_EQ(timer()._totalSeconds.value(), 60);
        timer().skipBreak();
    }
    EXPECT_EQ(timer().focusDurationSeconds(), 60);
    EXPECT_EQ(lines().count(QStringLiteral("WARN timer: focus_duration_minutes is 0, using 1 min")), 1);
    EXPECT_EQ(lines().count(QStringLiteral("WARN timer: break_duration_minutes is -2, using 1 min")), 1);
    // The minimum applies when the value is used; what the user stored is not overwritten.
    EXPECT_EQ(settings->focusDurationMinutes(), 0) << "the stored value is left alone";
    EXPECT_EQ(prefs->values.value(QStringLiteral("break_duration_minutes")).toInt(), -2);
}

TEST_F(TimerCycle, snooze_sets_the_break_c_seconds_away_and_skip_one_focus_length_away)
{
    setPref("focus_duration_minutes", 20);
    setPref("break_duration_minutes", 3);
    start();
    wait(timer().startFocus());
    run(1197);
    ASSERT_TRUE(timer()._showSnoozePromptSignal.value());
    timer().snooze();
    EXPECT_FALSE(timer()._showSnoozePromptSignal.value());
    // Snoozing with 3 seconds left puts the break 300 seconds away from now, and not 300 after the
    // planned end.
    EXPECT_EQ(timer()._remainingTime.value(), 300);
    // The total of a focus period stays at its planned 1200. The added time is kept apart in
    // snoozeSeconds: 1197 + 300 - 1200 = 297.
    EXPECT_EQ(timer()._totalSeconds.value(), 1200);
    EXPECT_EQ(stateIs<TimerFocusing>()->snoozeSeconds, 297);
    run(100);
    timer().snooze(5);
    // 1297 seconds have passed by now, so 1297 + 300 - 1200 = 397. Adding to the earlier 297 would
    // give 597.
    EXPECT_EQ(stateIs<TimerFocusing>()->snoozeSeconds, 397) << "set afresh from the elapsed time";
    // The break is due at 1297 + 300 = 1597 seconds. One tick before that the period must still
    // run.
    run(299.6);
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    run(0.4);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    EXPECT_EQ(focusRows()[0].actualDurationSeconds, 1597);
    EXPECT_EQ(focusRows()[0].snoozeCount, 2);
    // The second snooze came with 200 seconds left, when no prompt was up, so two snoozes go with
    // two prompts: one before 1200 and one before 1597.
    EXPECT_EQ(lines().count(QStringLiteral("timer: break in 10s, showing the snooze prompt")), 2)
        << "the prompt comes again after a snooze";
    EXPECT_EQ(lines().count(QStringLiteral("timer: break snoozed by 5 min")), 2);

    // A break of 180 s snoozed by 2 minutes after 100 s ends 120 s later.
    run(100);
    timer().snooze(2);
    // A break does move its total, unlike a snoozed focus period: 100 seconds gone plus 120 more
    // are 220.
    EXPECT_EQ(timer()._totalSeconds.value(), 220);
    EXPECT_EQ(timer()._remainingTime.value(), 120);
    EXPECT_TRUE(lines().contains(QStringLiteral("timer: break extended by 2 min")));
    run(120);
    EXPECT_EQ(breakRows()[0].actualDurationSeconds, 220);
    ASSERT_EQ(timer()._state.value(), TimerState::focusing);

    // Skip with 5 s left: the same row goes on, the break is one focus length away.
    const std::int64_t session = stateIs<TimerFocusing>()->sessionId;
    run(1195);
    // The calls pile up over the whole test, so the number so far is noted and exactly one more is
    // expected.
    const int hidesBefore = int(windows.calls.count(QStringLiteral("notifySubWindowsToHide")));
    timer().skipUpcomingBreak();
    EXPECT_EQ(timer()._remainingTime.value(), 1200);
    // Skipping moves the total as well: 1195 seconds gone plus 1200 more are 2395.
    EXPECT_EQ(timer()._totalSeconds.value(), 2395);
    EXPECT_EQ(stateIs<TimerFocusing>()->sessionId, session);
    EXPECT_EQ(windows.calls.count(QStringLiteral("notifySubWindowsToHide")), hidesBefore + 1);
    EXPECT_TRUE(lines().contains(QStringLiteral("timer: upcoming break skipped")));
    run(1200);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    // Row 1 is the second focus period. The count went to that row, since no new one was made by
    // the skip.
    EXPECT_EQ(focusRows()[1].skipBreakCount, 1);
    EXPECT_EQ(breakRows()[1].focusSessionId, session);
}

TEST_F(TimerCycle, the_prompt_offers_snooze_and_skip_within_their_limits)
{
    setPref("skip_break_limit", 1);
    setPref("snooze_break_limit", 1);
    windows.monitorIds = {3};
    start();
    // The count belongs to the running focus row. While none runs the answer is 0, without asking
    // the store.
    EXPECT_EQ(wait(timer().currentSnoozeCount()), 0);
    EXPECT_FALSE(store->calls.contains(QStringLiteral("getFocusSessionById"))) << "no query while not focusing";

    // Describes the latest prompt sent to the overlay, at index count - 1. With no prompt sent the
    // index is -1, the map is empty and both offers read as 0.
    const auto offers = [&] {
        const QCborMap m = argumentOf(QStringLiteral("sub_window_3"), QStringLiteral("snooze"),
                                      int(windows.methodsOn(QStringLiteral("sub_window_3")).count(QStringLiteral("snooze"))) - 1);
        return QStringLiteral("skip=%1 snooze=%2")
            .arg(m.value(QStringLiteral("canSkip")).toBool())
            .arg(m.value(QStringLiteral("canSnooze")).toBool());
    };
    wait(timer().startFocus());
    // 50 of 60 seconds have passed, the first moment of the prompt. The skip and the one-minute
    // snooze below each set the break 60 seconds away, so another 50 seconds reach the next prompt
    // each time.
    run(50);
    EXPECT_EQ(offers(), QStringLiteral("skip=1 snooze=1"));
    timer().skipUpcomingBreak();
    run(50);
    EXPECT_EQ(offers(), QStringLiteral("skip=0 snooze=1"));
    EXPECT_EQ(wait(timer().currentSkipBreakCount()), 1);
    timer().snooze(1);
    run(50);
    // One skip and one snooze were used in this period, and both limits are 1.
    EXPECT_EQ(offers(), QStringLiteral("skip=0 snooze=0"));
    setPref("skip_break_limit", 0);
    setPref("snooze_break_limit", 0);
    // One more tick sends one more prompt. It follows the new limits at once, so the preferences
    // are read during the period and not only at its start.
    run(0.4);
    EXPECT_EQ(offers(), QStringLiteral("skip=1 snooze=1")) << "a limit of 0 is no limit";
    setPref("allow_skip_breaks", false);
    run(0.4);
    // Forbidding skips outweighs the unlimited count and leaves the snooze as it was.
    EXPECT_EQ(offers(), QStringLiteral("skip=0 snooze=1"));
}

TEST_F(TimerCycle, without_overlays_the_prompt_still_reads_both_counts_on_every_tick)
{
    start();
    wait(timer().startFocus());
    run(60);
    // Two counts on each of the 25 ticks in the last ten seconds. The queries run even though no
    // overlay is there to receive the result.
    EXPECT_EQ(store->calls.count(QStringLiteral("getFocusSessionById")), 2 * 25);
    EXPECT_TRUE(windows.sent.empty());
}

TEST_F(TimerCycle, operations_outside_their_states_do_nothing)
{
    start();
    // Takes a snapshot of the log and the store calls, and returns a function that compares both
    // with their later contents. The snapshot is copied into that function, so each state keeps
    // its own.
    const auto unchanged = [&](const char *where) {
        const QStringList before = lines();
        const QStringList calls = store->calls;
        return [=, this] {
            EXPECT_EQ(lines(), before) << where;
            EXPECT_EQ(store->calls, calls) << where;
        };
    };

    auto ready = unchanged("ready");
    timer().snooze();
    timer().skipUpcomingBreak();
    timer().skipBreak();
    wait(timer().takeBreak());
    ready();

    wait(timer().startFocus());
    // Only operations without effect while focusing are tried. snooze() and skipUpcomingBreak()
    // are missing because they do act in this state.
    auto focusing = unchanged("focusing");
    timer().skipBreak();
    wait(timer().startFocus());
    focusing();

    wait(timer().takeBreak());
    // snooze() is left out here too, since it lengthens a running break.
    auto pause = unchanged("on a break");
    wait(timer().takeBreak());
    timer().skipUpcomingBreak();
    wait(timer().startFocus());
    pause();
}

TEST_F(TimerCycle, reset_closes_the_running_row_and_stops_the_tick)
{
    start();
    wait(timer().startFocus());
    run(30);
    timer().reset();
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    EXPECT_EQ(focusRows()[0].actualDurationSeconds, 30);
    EXPECT_TRUE(focusRows()[0].wasInterrupted) << "time was left";
    EXPECT_TRUE(lastActive->stored.has_value());
    // The 400 ms timer is the tick; none may be left once the timer is back in the ready state.
    EXPECT_EQ(timers.armedPeriodic(400ms), 0);

    focusAndBreak();
    run(50);
    timer().reset();
    // A break cut short by a reset counts as completed with the 50 seconds it lasted, whereas a
    // focus period cut short is marked as interrupted.
    EXPECT_TRUE(breakRows()[0].wasCompleted);
    EXPECT_EQ(breakRows()[0].actualDurationSeconds, 50);
    const QStringList l = lines();
    // The session number began again at 1 after the first reset, although this was the second
    // focus period of the test.
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{"timer: break (session 1) -> ready", "timer: reset"}));
}

TEST_F(TimerCycle, idle_monitoring_follows_focus_periods_while_enabled)
{
    // Set before the timer starts; the rest of the test relies on the detection being enabled.
    setPref("idle_detection_enabled", true);
    start();
    wait(timer().startFocus());
    EXPECT_TRUE(idle->isMonitoring());
    wait(timer().takeBreak());
    EXPECT_FALSE(idle->isMonitoring());
    timer().snooze();
    EXPECT_FALSE(idle->isMonitoring()) << "a longer break does not watch";
    timer().skipBreak();
    wait(timer().startFocus());
    timer().reset();
    EXPECT_FALSE(idle->isMonitoring());
}

// --- Failures ---

TEST_F(TimerCycle, a_failed_write_at_a_transition_is_logged_and_reported_and_the_cycle_goes_on)
{
    const struct
    {
        const char *failing;
        QString error;
    } cases[] = {
        {"insertFocusSession", QStringLiteral("ERROR timer: starting a focus session failed: insertFocusSession failed")},
        {"completeFocusSession", QStringLiteral("ERROR timer: completing focus session %1 failed: completeFocusSession failed")},
        {"insertBreakSession", QStringLiteral("ERROR timer: starting the break after focus failed: insertBreakSession failed")},
        {"completeBreakSessionById", QStringLiteral("ERROR timer: completing break session %1 failed: completeBreakSessionById failed")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing);
        time.clock.setNow(at(2, 9, 0));
        restart();
        reports.clear();
        store->failing = {QString::fromLatin1(c.failing)};
        wait(timer().startFocus());
        const std::int64_t focusId = stateIs<TimerFocusing>()->sessionId;
        EXPECT_EQ(timer()._state.value(), TimerState::focusing);
        run(60); // the period runs out: the break starts
        EXPECT_EQ(timer()._state.value(), TimerState::breaking);
        EXPECT_EQ(timers.armedPeriodic(400ms), 1);
        const std::int64_t breakId = stateIs<TimerBreaking>()->sessionId;
        run(60); // the break runs out: the next focus period starts
        EXPECT_EQ(timer()._state.value(), TimerState::focusing);
        const QString error = c.error.contains(QStringLiteral("focus session %1"))   ? c.error.arg(focusId)
                              : c.error.contains(QStringLiteral("break session %1")) ? c.error.arg(breakId)
                                                                                      : c.error;
        EXPECT_FALSE(lines().filter(error).isEmpty()) << lines().join('\n').toStdString();
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.count(QString::fromLatin1(c.failing) + QStringLiteral(" failed")), reports.size());
    }
}

TEST_F(TimerCycle, a_failed_startup_repair_is_logged_and_construction_goes_on)
{
    store->failing << QStringLiteral("cleanupIncompleteSessionsOnStartup");
    start();
    // The ready state is logged before the repair reports its failure, and the periodic timers
    // checked below are still set up.
    EXPECT_EQ(lines().mid(0, 1), QStringList{QStringLiteral("timer: start -> ready")});
    EXPECT_TRUE(lines().last().startsWith(QStringLiteral("ERROR timer: startup cleanup failed")));
    EXPECT_EQ(timers.armedPeriodic(30s), 2) << "the last-active save and the working-hours check";
}

TEST_F(TimerCycle, an_overlay_that_fails_drops_the_rest_of_that_message_only)
{
    windows.monitorIds = {1, 2};
    windows.failingChannels << QStringLiteral("sub_window_1");
    start();
    ConsoleCapture console;
    focusAndBreak();
    // Monitor 1 comes first and fails, so monitor 2 gets nothing of that message either.
    EXPECT_TRUE(windows.sent.empty());
    EXPECT_TRUE(console.text().contains(QStringLiteral("🪟  invoke Error in timerservice sub_window_1 did not answer")));
    // The failure is written to the console only and not to the timer's log.
    EXPECT_FALSE(logText().contains(QStringLiteral("did not answer")));

    windows.failingChannels.clear();
    // Three ticks that cross one full second, so each overlay gets exactly one update.
    run(1.2);
    EXPECT_EQ(windows.methodsOn(QStringLiteral("sub_window_1")), QStringList{QStringLiteral("timer_update")});
    EXPECT_EQ(windows.methodsOn(QStringLiteral("sub_window_2")), QStringList{QStringLiteral("timer_update")});
}

// --- One transition at a time ---

TEST_F(TimerCycle, a_second_focus_start_while_the_first_is_writing_is_ignored)
{
    // The closed gate holds the insert inside the store, which keeps the first start unfinished
    // while the second is tried.
    Gate gate;
    gate.close();
    store->gates.insert(QStringLiteral("insertFocusSession"), &gate);
    start();
    QCoro::Task<> first = timer().startFocus();
    QCoro::Task<> second = timer().startFocus();
    // One waiting call shows that the second start turned back before it reached the store.
    EXPECT_EQ(gate.waiting(), 1);
    gate.open();
    wait(std::move(first));
    wait(std::move(second));
    EXPECT_EQ(focusRows().size(), 1u);
    EXPECT_EQ(lines().filter(QStringLiteral("started")).size(), 1);
}

TEST_F(TimerCycle, the_tick_does_not_start_a_second_break_while_the_user_s_break_is_writing)
{
    start();
    wait(timer().startFocus());
    // One second is left when the user takes the break, so the period runs out while that break is
    // still being written.
    run(59);
    Gate gate;
    gate.close();
    store->gates.insert(QStringLiteral("completeFocusSession"), &gate);
    QCoro::Task<> user = timer().takeBreak();
    run(2); // the tick finds the period run out
    // Still the user's call alone: the tick saw the end of the period and did not begin a break of
    // its own.
    EXPECT_EQ(gate.waiting(), 1);
    gate.open();
    wait(std::move(user));
    EXPECT_EQ(breakRows().size(), 1u);
    EXPECT_EQ(store->calls.count(QStringLiteral("completeFocusSession")), 1);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    // Exactly one tick is armed after the switch, so the focus period's tick was not left running
    // beside that of the break.
    EXPECT_EQ(timers.armedPeriodic(400ms), 1);
}
