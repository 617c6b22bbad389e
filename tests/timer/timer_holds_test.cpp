// Holds: manual holds with their rows, schedule holds outside the working hours, the override,
// the hold timer, restoring after a restart and the automatic start.
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;
using namespace std::chrono_literals;

namespace {

// 2026-03-02 is a Monday; the working hours, when enabled, are Monday to Friday 08:00 to 18:00.
class Holds : public TimerTest
{
protected:
    // Days count from Monday as 1, so "6" means Saturday. Changing these preferences does not
    // begin or end a hold by itself; that happens when the service next checks them.
    void workingHours(bool enabled, const QString &days = QStringLiteral("1,2,3,4,5"))
    {
        setPref("working_hours_enabled", enabled);
        setPref("working_hours_days", days);
    }
    bool held() { return timer().isOnHold(); }
    QString reason()
    {
        const std::optional<HoldReason> r = timer()._holdReasonSignal.value();
        return r ? toString(*r) : QStringLiteral("none");
    }
    // lines() returns the log of the whole test, so callers note its length before an action and
    // pass it here to see just what the action added.
    QStringList linesSince(int count) const { return lines().mid(count); }
};

} // namespace

TEST_F(Holds, a_manual_hold_stops_the_cycle_and_its_row_ends_at_the_planned_end)
{
    start();
    wait(timer().startFocus());
    run(60);
    const int before = int(lines().size());
    const int menuUpdates = windows.trayMenuUpdates;
    wait(timer().suspend(30min));

    // Comparing the whole list also fixes the order: the running period is reset before the hold
    // is announced.
    EXPECT_EQ(linesSince(before), (QStringList{"timer: focusing (session 1) -> ready", "timer: reset",
                                               "hold: on hold (manual) until 2026-03-02 09:31:00.000"}));
    EXPECT_TRUE(focusRows()[0].wasInterrupted);
    ASSERT_EQ(holdRows().size(), 1u);
    EXPECT_EQ(holdRows()[0].startTime, at(2, 9, 1));
    EXPECT_EQ(holdRows()[0].plannedUntil, at(2, 9, 31));
    EXPECT_EQ(holdRows()[0].endedAt, std::nullopt);
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    EXPECT_EQ(timer()._suspendedUntilSignal.value(), at(2, 9, 31));
    EXPECT_EQ(reason(), QStringLiteral("HoldReason.manual"));
    EXPECT_GT(windows.trayMenuUpdates, menuUpdates);
    // The hold's timer is the sole single shot left, 30 min long, so nothing of the stopped focus
    // period is still pending.
    EXPECT_EQ(timers.pendingSingleShotsMs(), std::vector<std::int64_t>{1'800'000});

    run(1800);
    EXPECT_EQ(holdRows()[0].endedAt, at(2, 9, 31));
    EXPECT_FALSE(held());
    EXPECT_EQ(timer()._state.value(), TimerState::focusing) << "an expired manual hold starts focus without autostart";
}

TEST_F(Holds, a_hold_the_user_ends_within_its_first_minute_leaves_no_row)
{
    start();
    // The row is dropped or kept by how long the hold lasted, not by how it was ended: 59 s leaves
    // nothing, 61 s leaves a row, and both resuming and starting focus follow the same limit.
    const struct
    {
        int after;
        bool viaResume;
        bool rowKept;
    } cases[] = {{40, true, false}, {120, true, true}, {59, false, false}, {61, false, true}};
    for (const auto &c : cases) {
        timer().reset();
        // Rows kept by earlier cases stay in the table, so the count is compared with the one
        // before this hold.
        const std::size_t rows = holdRows().size();
        wait(timer().suspend(30min));
        run(c.after);
        const QDateTime endedAt = time.clock.now();
        const int before = int(lines().size());
        wait(c.viaResume ? timer().resumeFromSuspension() : timer().startFocus());
        EXPECT_FALSE(held());
        EXPECT_EQ(timer()._state.value(), TimerState::focusing);
        // Resuming asks for the automatic start and logs it. Starting focus directly ends the hold
        // as well, but without this line.
        EXPECT_EQ(linesSince(before).contains(QStringLiteral("hold: hold ended (autostart: true)")), c.viaResume);
        ASSERT_EQ(holdRows().size(), rows + (c.rowKept ? 1 : 0)) << c.after;
        if (c.rowKept) {
            // The row ends when the user acted, not at the planned end 30 min after the start.
            EXPECT_EQ(holdRows().back().endedAt, endedAt);
        }
    }
}

TEST_F(Holds, a_hold_that_begins_on_the_break_page_puts_the_window_back)
{
    // A period of 60 s brings the prompt up by 52 s, which is how the second round reaches the
    // break page without a break.
    setPref("focus_duration_minutes", 1);
    start();
    for (const bool onBreak : {true, false}) {
        timer().reset();
        wait(timer().startFocus());
        if (onBreak)
            wait(timer().takeBreak());
        else
            run(52); // the prompt is up
        ASSERT_EQ(navigation.currentItem.value(), NavigationItem::breakTime);
        // Showing the break page also called the window, so the list is emptied to leave just what
        // the hold does.
        windows.calls.clear();
        wait(timer().suspend(1h));
        EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
        EXPECT_EQ(windows.calls, (QStringList{"notifySubWindowsToHide", "hideWindow"})) << onBreak;
        EXPECT_FALSE(timer()._showSnoozePromptSignal.value());
    }
    // A break cut short by a hold still counts as completed, whereas a focus period cut short is
    // marked interrupted.
    EXPECT_TRUE(breakRows()[0].wasCompleted);
}

TEST_F(Holds, at_the_end_of_the_working_day_a_schedule_hold_runs_until_the_next_start)
{
    workingHours(true);
    setPref("autostart_enabled", true);
    // Ten seconds before the working day ends, so the focus period starts normally and is then
    // caught by the periodic check.
    time.clock.setNow(at(2, 17, 59, 50));
    start();
    wait(timer().startFocus());
    run(30); // the check at 18:00:20
    EXPECT_TRUE(held());
    EXPECT_EQ(reason(), QStringLiteral("HoldReason.schedule"));
    EXPECT_EQ(timer()._suspendedUntilSignal.value(), at(3, 8, 0));
    EXPECT_TRUE(lines().contains(QStringLiteral("hold: on hold (schedule) until 2026-03-03 08:00:00.000")));
    EXPECT_TRUE(focusRows()[0].wasInterrupted);
    EXPECT_TRUE(holdRows().empty()) << "schedule holds are not stored";
    EXPECT_EQ(timers.pendingSingleShotsMs(), std::vector<std::int64_t>{3'600'000}) << "armed in steps of an hour";

    // The user resumes at 19:00: the checks leave the timer alone until the next working start.
    run(59 * 60 + 40);
    wait(timer().resumeFromSuspension());
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    // It is now 20:00, outside the working hours. Without the override from the resume, one of the
    // 30 s checks would have begun a new hold.
    run(3600);
    EXPECT_FALSE(held());
    timer().reset();
    run(13 * 3600); // Tuesday 09:00: the override has passed, the hours are kept again
    EXPECT_FALSE(held());
    // From 09:00 to 18:00:30. The override lasted until Tuesday's start, so this evening is held
    // like any other, now until Wednesday 08:00.
    run(9 * 3600 + 30); // the first check after 18:00 on Tuesday
    EXPECT_EQ(timer()._suspendedUntilSignal.value(), at(4, 8, 0));
    // One hold on Monday evening and one on Tuesday evening; the night after the resume added
    // none.
    EXPECT_EQ(lines().filter(QStringLiteral("on hold (schedule)")).size(), 2);
}

TEST_F(Holds, outside_the_working_hours_the_automatic_start_holds_until_the_next_start)
{
    workingHours(true);
    time.clock.setNow(at(2, 7, 0));
    start();
    for (const bool autostart : {false, true}) {
        setPref("autostart_enabled", autostart);
        // The first round ran on to 08:00, so the clock is set back to before the working hours.
        time.clock.setNow(at(2, 7, 0));
        restart();
        wait(timer().autostartIfEnabled());
        EXPECT_EQ(timer()._state.value(), TimerState::none);
        EXPECT_EQ(timer()._suspendedUntilSignal.value(), at(2, 8, 0));

        // Ends exactly at 08:00, so the hold has to be over at the start of the working hours, not
        // a check later.
        run(3600);
        EXPECT_FALSE(held());
        // The end of a schedule hold starts focus only if the preference asks for it. An expired
        // manual hold does so regardless.
        EXPECT_EQ(timer()._state.value(), autostart ? TimerState::focusing : TimerState::none) << autostart;
    }
}

TEST_F(Holds, apply_working_hours_tells_whether_it_entered_a_hold)
{
    time.clock.setNow(at(7, 12, 0)); // Saturday
    start();
    workingHours(true);
    // The result tells whether this call began a hold, not whether one is in force: the second
    // call returns false although the timer is still held.
    EXPECT_TRUE(wait(timer().applyWorkingHours()));
    EXPECT_FALSE(wait(timer().applyWorkingHours())) << "a hold already runs";
    // Nothing ends the hold at the moment the preference changes, so the clock has to move to the
    // next 30 s check.
    workingHours(false);
    run(30);
    EXPECT_FALSE(held()) << "switched off, the next check ends the schedule hold";
    EXPECT_EQ(timer()._state.value(), TimerState::none);

    workingHours(true, QString());
    // With no working day there is no next start a hold could run until, so the hours are ignored
    // instead of holding forever.
    EXPECT_FALSE(wait(timer().applyWorkingHours())) << "no working days: never held";
    EXPECT_FALSE(held());
}

TEST_F(Holds, a_manual_hold_survives_a_restart)
{
    // A schedule hold would also fit at this launch, so the reason checked below shows that the
    // stored manual hold takes precedence.
    workingHours(true, QStringLiteral("6")); // today is outside the working hours
    start();
    wait(timer().putOnHold(at(2, 10, 0)));
    time.clock.setNow(at(2, 9, 10));
    setPref("autostart_enabled", true);
    restart();
    wait(timer().autostartIfEnabled());
    EXPECT_TRUE(lines().contains(QStringLiteral("hold: hold restored until 2026-03-02 10:00:00.000")));
    EXPECT_EQ(reason(), QStringLiteral("HoldReason.manual"));
    EXPECT_EQ(timer()._state.value(), TimerState::none) << "no focus period starts";
    EXPECT_EQ(holdRows().size(), 1u) << "the row is kept, not stored again";
    // Armed for what is left, 09:10 to 10:00, not for the hour the hold was first set for.
    EXPECT_EQ(timers.pendingSingleShotsMs(), std::vector<std::int64_t>{50 * 60'000});

    run(50 * 60);
    EXPECT_EQ(holdRows()[0].endedAt, at(2, 10, 0));
    // Here the manual hold does not lead into focus, even with the automatic start on: the
    // schedule takes over until Saturday the 7th at 08:00.
    EXPECT_EQ(reason(), QStringLiteral("HoldReason.schedule")) << "the end falls outside the working hours";
    EXPECT_EQ(timer()._suspendedUntilSignal.value(), at(7, 8, 0));
}

TEST_F(Holds, a_hold_whose_end_passed_before_the_launch_is_closed_and_the_automatic_start_applies)
{
    start();
    wait(timer().putOnHold(at(2, 9, 30)));
    time.clock.setNow(at(2, 11, 0));
    setPref("autostart_enabled", true);
    restart();
    wait(timer().autostartIfEnabled());
    // The row gets the planned end of 09:30, not the launch time of 11:00, so the time the program
    // was not running is not counted as held.
    EXPECT_EQ(holdRows()[0].endedAt, at(2, 9, 30));
    EXPECT_FALSE(held());
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
}

TEST_F(Holds, a_hold_with_an_end_in_the_past_ends_at_once)
{
    start();
    wait(timer().putOnHold(at(2, 8, 0)));
    // Moves no time; it lets a timer that is already due fire.
    run(0);
    EXPECT_FALSE(held());
    // The row records the end that was asked for, 08:00, not the moment it was closed.
    EXPECT_EQ(holdRows()[0].endedAt, at(2, 8, 0));
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
}

TEST_F(Holds, a_hold_ends_by_the_wall_clock_after_a_suspend)
{
    start();
    wait(timer().suspend(1h));
    // The wall clock goes from 09:00 to 11:00, past the end at 10:00, while the single shot still
    // has its full hour to run.
    time.clock.suspend(2 * 3600); // the monotonic hold timer stands still
    // The periodic check compares the end with the wall clock, so it notices within 30 s what the
    // hold timer cannot.
    run(30);
    EXPECT_FALSE(held());
    EXPECT_EQ(holdRows()[0].endedAt, at(2, 10, 0));
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
}

TEST_F(Holds, a_far_hold_end_is_reached_in_steps)
{
    start();
    // 40 days are 3,456,000,000 ms, more than a signed 32-bit millisecond count can hold, so the
    // wait is split into steps of an hour.
    const QDateTime until = at(2, 9, 0).addDays(40);
    wait(timer().putOnHold(until));
    EXPECT_EQ(timers.pendingSingleShotsMs(), std::vector<std::int64_t>{3'600'000});
    run(3600);
    EXPECT_TRUE(held());
    // The first step ended long before the hold does, so the timer is armed again for another
    // hour.
    EXPECT_EQ(timers.pendingSingleShotsMs(), std::vector<std::int64_t>{3'600'000});
    // The end is now 10 s away although the current step was armed for an hour. The row still has
    // to end at the planned moment, not at the end of the step.
    time.clock.setNow(until.addSecs(-10)); // a clock change
    run(3600);
    EXPECT_FALSE(held());
    EXPECT_EQ(holdRows()[0].endedAt, until);
}

TEST_F(Holds, a_hold_asked_for_while_a_break_s_window_is_put_back_follows_it_and_no_focus_period_starts_first)
{
    setPref("focus_duration_minutes", 1);
    setPref("break_duration_minutes", 1);
    start();
    wait(timer().startFocus());
    wait(timer().takeBreak());
    Gate gate;
    gate.close();
    // While the gate is closed, hiding the window does not complete, which keeps the engine in the
    // middle of ending the break.
    windows.gates.insert(QStringLiteral("hideWindow"), &gate);
    run(60); // the break ends and waits for the window
    ASSERT_EQ(gate.waiting(), 1);
    // Kept as a task and not waited for here: it cannot finish until the gate opens, so waiting
    // now would block before that line is reached.
    QCoro::Task<> hold = timer().suspend(1h);
    EXPECT_FALSE(held()) << "it waits for the break's end";
    gate.open();
    wait(std::move(hold));
    run(1);
    EXPECT_TRUE(held());
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    // A break's end normally leads into a new focus period. The single row shows that the waiting
    // hold was handled first.
    EXPECT_EQ(focusRows().size(), 1u);
}

TEST_F(Holds, the_hold_is_in_force_before_the_window_moves_and_what_comes_meanwhile_waits_for_it)
{
    // Working hours are still off at this point, so focus can start at 18:30. They are switched on
    // later, while the hold is being entered.
    time.clock.setNow(at(2, 18, 30));
    setPref("focus_duration_minutes", 1);
    start();
    wait(timer().startFocus());
    run(52); // the prompt is up: the hold moves the window
    Gate gate;
    gate.close();
    windows.gates.insert(QStringLiteral("hideWindow"), &gate);
    QCoro::Task<> hold = timer().suspend(1h);
    // The hold is now stuck on hiding the window. The reason and the row checked next must
    // therefore have been set before that step.
    ASSERT_EQ(gate.waiting(), 1);
    EXPECT_EQ(reason(), QStringLiteral("HoldReason.manual")) << "set before the window is put back";
    ASSERT_EQ(holdRows().size(), 1u);

    // Queued behind the unfinished hold. If it ran at once, the hold would complete after it and
    // undo the user's start.
    QCoro::Task<> click = timer().startFocus(); // the user's Start, while the window still moves
    workingHours(true);                         // 18:30 is outside them: a check with no hold would hold
    run(30);                                    // and a working-hours check
    EXPECT_EQ(reason(), QStringLiteral("HoldReason.manual"));
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    gate.open();
    wait(std::move(hold));
    wait(std::move(click));
    EXPECT_EQ(timer()._state.value(), TimerState::focusing) << "the click came after the hold and ended it";
    EXPECT_FALSE(held());
    // The check during the window move found the manual hold in force, so it did not add a
    // schedule hold on top.
    EXPECT_TRUE(lines().filter(QStringLiteral("on hold (schedule)")).isEmpty());
    EXPECT_EQ(lines().filter(QStringLiteral("on hold (manual)")).size(), 1);
    EXPECT_TRUE(holdRows().empty()) << "ended by the user within its first minute";
}

// --- Failures ---

TEST_F(Holds, a_hold_that_cannot_be_stored_runs_in_memory_only)
{
    start();
    // Makes this one store operation fail while the others work; the hold itself must still take
    // effect.
    store->failing << QStringLiteral("startOnHold");
    wait(timer().suspend(1h));
    EXPECT_TRUE(held());
    EXPECT_EQ(lines().filter(QStringLiteral("ERROR hold: recording the hold failed: startOnHold failed")).size(), 1);
    EXPECT_TRUE(holdRows().empty());
    store->failing.clear();
    restart();
    // The hold existed only in the previous service's memory, so the new one finds no row to
    // restore.
    EXPECT_FALSE(wait(timer().restoreHold()));
    EXPECT_FALSE(held());
}

TEST_F(Holds, a_row_that_cannot_be_closed_is_logged_and_the_hold_is_left)
{
    start();
    wait(timer().suspend(1h));
    // Past the first minute, so ending the hold has to close the row, the operation that is made
    // to fail next.
    run(120);
    store->failing << QStringLiteral("endOnHold");
    wait(timer().resumeFromSuspension());
    EXPECT_FALSE(held());
    EXPECT_TRUE(lines().contains(QStringLiteral("hold: hold ended (autostart: true)")));
    EXPECT_EQ(lines().filter(QStringLiteral("ERROR hold: closing the hold failed")).size(), 1);
    // The failed write does not keep the user waiting: the hold is left and focus starts as after
    // a normal resume.
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
}

TEST_F(Holds, an_unreadable_stored_hold_applies_the_working_hours)
{
    workingHours(true);
    time.clock.setNow(at(2, 20, 0));
    start();
    store->failing << QStringLiteral("getActiveOnHold");
    // True here means that a hold is in force, not that the stored one was read. After the failed
    // read the working hours decide, and Monday 20:00 is held until Tuesday 08:00.
    EXPECT_TRUE(wait(timer().restoreHold()));
    EXPECT_TRUE(lines().contains(QStringLiteral("hold: on hold (schedule) until 2026-03-03 08:00:00.000")));
    EXPECT_EQ(lines().filter(QStringLiteral("ERROR hold: restoring the hold failed")).size(), 1);
}
