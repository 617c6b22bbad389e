// Absences: the idle edge cuts the focus period short and opens a natural break from the last
// input, the return completes it and starts a new focus period; leaving the absence any other way
// completes its row at once; edges of a stopped monitoring run are dropped.
#include "tests/support/captured_stdout.h"
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;
using namespace std::chrono_literals;

namespace {

class Away : public TimerTest
{
protected:
    Away()
    {
        setPref("idle_detection_enabled", true);
        setPref("focus_duration_minutes", 20);
    }

    // The next poll finds the last input `seconds` ago.
    void idleFor(int seconds)
    {
        idleSource->setIdleSeconds(seconds);
        run(1);
    }
    void back() { idleFor(0); }

    std::vector<BreakSession> naturalRows()
    {
        std::vector<BreakSession> rows = breakRows();
        std::erase_if(rows, [](const BreakSession &b) { return b.breakType != QStringLiteral("natural"); });
        return rows;
    }
};

} // namespace

TEST_F(Away, an_absence_shortens_the_focus_period_and_the_return_completes_the_natural_break)
{
    start();
    wait(timer().startFocus());
    run(899);
    idleFor(300); // 09:15:00, the last input at 09:10:00
    EXPECT_EQ(timer()._state.value(), TimerState::idle);
    EXPECT_FALSE(timer()._showSnoozePromptSignal.value());
    EXPECT_EQ(timers.armedPeriodic(400ms), 0) << "the tick stopped";
    EXPECT_TRUE(idle->isMonitoring()) << "the poll goes on to report the return";

    const FocusSession focus = focusRows()[0];
    EXPECT_EQ(focus.endTime, at(2, 9, 10));
    EXPECT_EQ(focus.actualDurationSeconds, 600);
    EXPECT_TRUE(focus.wasInterrupted);
    EXPECT_EQ(focus.notes, QStringLiteral("Shortened due to natural break"));
    ASSERT_EQ(naturalRows().size(), 1u);
    BreakSession natural = naturalRows()[0];
    EXPECT_EQ(natural.startTime, at(2, 9, 10));
    EXPECT_EQ(natural.plannedDurationSeconds, 0);
    EXPECT_EQ(natural.focusSessionId, std::nullopt);
    EXPECT_EQ(natural.endTime, std::nullopt);
    EXPECT_EQ(natural.notes, QStringLiteral("Natural break detected by system"));

    idleSource->setIdleSeconds(1199);
    run(899);
    back(); // 09:30:00
    natural = naturalRows()[0];
    EXPECT_TRUE(natural.wasCompleted);
    EXPECT_EQ(natural.actualDurationSeconds, 1200);
    EXPECT_EQ(natural.notes, QStringLiteral("Natural break - system detected idle time"));
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_EQ(focusRows()[1].startTime, at(2, 9, 30));

    EXPECT_EQ(lines({QStringLiteral("idle"), QStringLiteral("timer")}).mid(3),
              (QStringList{"idle: monitoring started, threshold 300s", "idle: away for 300s while TimerFocusing",
                           "timer: focusing (session 1) -> idle", "idle: back after 1199s", "timer: idle -> ready",
                           "timer: focus session 2 started, 1200s", "timer: ready -> focusing (session 2)"}));
}

TEST_F(Away, how_far_back_an_absence_is_dated)
{
    idle->updateIdleThreshold(30);
    setPref("break_duration_minutes", 1);
    struct Case
    {
        const char *name;
        std::function<void()> leave;
        bool focusRowKept;
        std::optional<QDateTime> naturalStart; // none: no natural row
        QString previousBreak;                 // its actual seconds and notes afterwards, if any
    };
    const Case cases[] = {
        {"worked 45 s, then left",
         [&] {
             setPref("focus_duration_minutes", 20);
             wait(timer().startFocus());
             run(74);
             idleFor(30); // 09:01:15, left at 09:00:45
         },
         false, at(2, 9, 0, 45), {}},
        {"left during the break, away when the next focus period began",
         [&] {
             setPref("focus_duration_minutes", 1);
             wait(timer().startFocus());
             wait(timer().takeBreak()); // 09:00:00 to 09:01:00
             run(61);                   // the next focus period starts at 09:01:00
             idleFor(40);               // 09:01:02, left at 09:00:22
         },
         false, std::nullopt, QStringLiteral("62|Extended break - idle time detected spanning break→focus transition")},
        {"left before the focus period began, no break today",
         [&] {
             setPref("focus_duration_minutes", 1);
             wait(timer().startFocus());
             idleFor(400);
         },
         false, at(2, 9, 0), {}},
        {"left before the focus period began, after an earlier break had ended",
         [&] {
             setPref("focus_duration_minutes", 1);
             wait(timer().startFocus());
             wait(timer().takeBreak());
             run(30);
             timer().skipBreak(); // the break ended at 09:00:30
             run(570);
             wait(timer().startFocus()); // 09:10:00
             idleFor(400);               // left at 09:03:21
         },
         false, at(2, 9, 10), QStringLiteral("30|")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        time.clock.setNow(at(2, 9, 0));
        restart();
        database->database().remove(database->database().focusSessions, Where{QStringLiteral("1"), {}});
        database->database().remove(database->database().breakSessions, Where{QStringLiteral("1"), {}});
        idleSource->setIdleSeconds(0);
        c.leave();
        EXPECT_EQ(timer()._state.value(), TimerState::idle);
        const std::vector<BreakSession> natural = naturalRows();
        ASSERT_EQ(natural.size(), c.naturalStart ? 1u : 0u);
        if (c.naturalStart) {
            EXPECT_EQ(natural[0].startTime, *c.naturalStart);
        }
        const std::vector<BreakSession> all = breakRows();
        if (!c.previousBreak.isEmpty()) {
            ASSERT_FALSE(all.empty());
            EXPECT_EQ(QStringLiteral("%1|%2").arg(all[0].actualDurationSeconds.value_or(-1)).arg(all[0].notes.value_or(QString())),
                      c.previousBreak);
        }
        const std::size_t rowsBefore = breakRows().size();
        back();
        EXPECT_EQ(timer()._state.value(), TimerState::focusing);
        EXPECT_EQ(breakRows().size(), rowsBefore) << "the return opens no row";
        if (!c.naturalStart && !c.previousBreak.isEmpty()) {
            EXPECT_EQ(breakRows()[0].actualDurationSeconds, all[0].actualDurationSeconds) << "nothing more is written on return";
        }
    }
}

TEST_F(Away, an_absence_during_the_prompt_takes_it_down_and_puts_the_window_back)
{
    setPref("focus_duration_minutes", 2);
    idle->updateIdleThreshold(5);
    start();
    wait(timer().startFocus());
    run(111);
    ASSERT_TRUE(timer()._showSnoozePromptSignal.value());
    windows.calls.clear();
    idleFor(5); // 09:01:52, left at 09:01:47
    EXPECT_FALSE(timer()._showSnoozePromptSignal.value());
    EXPECT_EQ(windows.calls, (QStringList{"notifySubWindowsToHide", "hideWindow", "minimizeWindow", "restoreFromSnooze"}));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    EXPECT_EQ(focusRows()[0].actualDurationSeconds, 107);
    EXPECT_EQ(breakRows().size(), 1u) << "only the natural break, no short break";
    run(20);
    EXPECT_EQ(timer()._state.value(), TimerState::idle) << "no break starts while away";
}

TEST_F(Away, leaving_the_absence_any_other_way_completes_its_row_at_that_moment)
{
    const struct
    {
        const char *name;
        std::function<void()> leave;
        TimerState after;
    } cases[] = {
        {"reset", [&] { timer().reset(); }, TimerState::none},
        {"a start", [&] { wait(timer().startFocus()); }, TimerState::focusing},
        {"a manual hold", [&] { wait(timer().suspend(1h)); }, TimerState::none},
        {"a schedule hold",
         [&] {
             setPref("working_hours_enabled", true);
             setPref("working_hours_end_minute", 9 * 60 + 10);
             run(30); // the 30 s check at or after 09:10
         },
         TimerState::none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setPref("working_hours_enabled", false);
        time.clock.setNow(at(2, 9, 0));
        restart();
        database->database().remove(database->database().breakSessions, Where{QStringLiteral("1"), {}});
        idleSource->setIdleSeconds(0);
        wait(timer().startFocus());
        run(399);
        idleFor(300); // 09:06:40, left at 09:01:40
        ASSERT_EQ(timer()._state.value(), TimerState::idle);
        run(300);
        const QDateTime leftAt = time.clock.now();
        c.leave();
        EXPECT_EQ(timer()._state.value(), c.after);
        const BreakSession natural = naturalRows().back();
        EXPECT_TRUE(natural.wasCompleted);
        EXPECT_EQ(natural.notes, QStringLiteral("Natural break - system detected idle time"));
        EXPECT_LE(std::abs(natural.endTime->secsTo(leftAt)), 30);
        EXPECT_EQ(natural.actualDurationSeconds, natural.startTime.secsTo(*natural.endTime));
    }
}

TEST_F(Away, an_edge_of_a_monitoring_run_that_has_ended_is_dropped)
{
    start();
    wait(timer().startFocus());
    run(120);
    Gate gate;
    gate.close();
    store->gates.insert(QStringLiteral("completeFocusSession"), &gate);
    QCoro::Task<> pause = timer().takeBreak();
    idleFor(300); // reported while the break start is writing; the break stops monitoring
    gate.open();
    wait(std::move(pause));
    run(1);
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    EXPECT_TRUE(naturalRows().empty());
    EXPECT_FALSE(logText().contains(QStringLiteral("away for")));
}

TEST_F(Away, the_switch_and_the_threshold)
{
    CapturedStdout console;
    // Off when the service was made: monitoring follows the switch, but no absence is recorded.
    setPref("idle_detection_enabled", false);
    start();
    setPref("idle_detection_enabled", true);
    wait(timer().startFocus());
    EXPECT_TRUE(idle->isMonitoring());
    idleFor(400);
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_FALSE(console.text().contains(QStringLiteral("Idle detection initialized")));

    // On when made, turned off later: an edge in flight is ignored.
    timer().reset();
    idleSource->setIdleSeconds(0);
    restart();
    EXPECT_TRUE(console.text().contains(QStringLiteral("🔌 Idle detection initialized")));
    wait(timer().startFocus());
    setPref("idle_detection_enabled", false);
    idleFor(400);
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_TRUE(console.text().contains(QStringLiteral("⚠️ Idle detected but disabled in settings - ignoring")));

    // The settings call: the threshold is taken up, monitoring follows the switch while focusing.
    setPref("idle_threshold_seconds", 90);
    timer().updateIdleSettings();
    EXPECT_EQ(idle->thresholdSeconds(), 90);
    EXPECT_FALSE(idle->isMonitoring());
    setPref("idle_detection_enabled", true);
    timer().updateIdleSettings();
    EXPECT_TRUE(idle->isMonitoring());
    EXPECT_TRUE(console.text().contains(QStringLiteral("🔄 Idle settings updated")));
    timer().reset();
    timer().updateIdleSettings();
    EXPECT_FALSE(idle->isMonitoring()) << "not while ready";
}

TEST_F(Away, failed_writes_at_an_absence)
{
    start();
    wait(timer().startFocus());
    run(599);
    store->failing << QStringLiteral("completeFocusSession") << QStringLiteral("insertBreakSession");
    idleFor(300);
    EXPECT_EQ(timer()._state.value(), TimerState::idle) << "the absence is taken up all the same";
    const QStringList l = lines({QStringLiteral("idle"), QStringLiteral("timer")});
    EXPECT_TRUE(l.filter(QStringLiteral("ERROR timer: completing focus session 1 failed")).size() == 1) << l.join('\n').toStdString();
    EXPECT_TRUE(l.filter(QStringLiteral("ERROR idle: starting a natural break failed")).size() == 1);
    store->failing.clear();
    back();
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_TRUE(naturalRows().empty());
}
