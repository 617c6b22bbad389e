// The timer page over a real timer service: which action each button runs in each state, the
// controls' stop dialog, the slide, the day's counts and their reloading, the dial's cross-fade
// and the right column.
#include "app/screens/timer/control_button.h"
#include "app/screens/timer/stop_session_dialog.h"
#include "app/screens/timer/tick_dial.h"
#include "app/screens/timer/timer_control.h"
#include "app/screens/timer/timer_display.h"
#include "app/screens/timer/timer_header.h"
#include "app/screens/timer/timer_screen.h"
#include "core/clock.h"
#include "app/widgets/content_area.h"
#include "tests/support/timer_page_harness.h"
#include "tests/support/wait.h"

#include <QVBoxLayout>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Runs the timer page and its parts against a real timer service and checks the outcome in the
// timer's state, the stored rows and the widgets' texts. A test calls start, puts the view it
// needs into a window with inWindow and shows it, then drives it by taps, keys or calls on the
// timer. TimerControl takes a break and stops the session on the timer itself, but hands start and
// end-break to callbacks, which TimerScreen fills in for the whole page. The views follow the
// timer, so a test need not tell them about a new state.
class TimerPage : public TimerPageTest
{
protected:
    // A window of the main window's size around one view.
    template<typename View>
    View *inWindow(View *view)
    {
        // Replacing the window deletes the one before together with its view, so a pointer from an
        // earlier call must not be used again.
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout gives the view to the window, which then owns it; the caller gets a plain
        // pointer. The window is not shown yet, so a test can look at the view before its first
        // showing.
        layout->addWidget(view);
        window->resize(1120, 800);
        return view;
    }

    // Derived members are destroyed before the base class, so the views go while the base's
    // members still exist.
    std::unique_ptr<QWidget> window;
};

} // namespace

// Goes through five states, each from a reset timer and with new controls, checks the labels in
// both languages and then taps the main button once.
TEST_F(TimerPage, each_state_offers_its_buttons_and_they_run_its_action)
{
    setPref("idle_detection_enabled", true);
    start();
    struct Row
    {
        const char *name;
        std::function<void()> enter;
        const char *en, *de;
        bool stop;
        // The action a tap on the main button has to lead to. takeBreak is carried out by the
        // control on the timer itself; the other two arrive through its callbacks.
        const char *runs;
    };
    // Ready and on hold both run start, under different labels; breaking and away both run
    // skipBreak, under the same label.
    const Row rows[] = {
        {"ready", [] {}, "Start Lumivanta", "Lumivanta starten", false, "start"},
        {"on hold", [this] { wait(timer().putOnHold(at(2, 11, 0))); }, "Resume now", "Jetzt fortsetzen", false, "start"},
        {"focusing", [this] { wait(timer().startFocus()); }, "Take Pause Now", "Jetzt eine Pause machen", true,
         "takeBreak"},
        {"breaking",
         [this] {
             wait(timer().startFocus());
             wait(timer().takeBreak());
         },
         "End Break", "Pause beenden", false, "skipBreak"},
        {"away", [this] { goAway(); }, "End Break", "Pause beenden", false, "skipBreak"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Brings the timer back to idle, so a row does not depend on the state the row before it
        // left.
        timer().reset();
        r.enter();
        QStringList ran;
        auto *controls = inWindow(new TimerControl(
            timer(), [&] { ran << QStringLiteral("start"); }, [&] { ran << QStringLiteral("skipBreak"); }));
        showSettled(*window);
        EXPECT_EQ(controls->mainButton()->label(), QString::fromLatin1(r.en));
        EXPECT_EQ(controls->stopButton()->isVisible(), r.stop);
        if (r.stop) {
            EXPECT_EQ(controls->stopButton()->toolTip(), QStringLiteral("Stop Session"));
        }
        language("de");
        EXPECT_EQ(controls->mainButton()->label(), QString::fromUtf8(r.de));
        if (r.stop) {
            EXPECT_EQ(controls->stopButton()->toolTip(), QStringLiteral("Sitzung beenden"));
        }
        // The next row checks its English label first, so the language has to be back by then.
        language("en");

        tap(controls->mainButton());
        // For takeBreak the callbacks must stay unused and the timer itself must have moved on. In
        // the other rows the callbacks merely note their name, so that note is what gets checked.
        if (QLatin1String(r.runs) == QLatin1String("takeBreak")) {
            EXPECT_TRUE(ran.isEmpty());
            EXPECT_EQ(timer()._state.value(), TimerState::breaking);
        } else {
            EXPECT_EQ(ran, QStringList{QString::fromLatin1(r.runs)});
        }
        // The callbacks hold `ran` by reference, so the controls have to go before it does at the
        // end of this round.
        window.reset();
    }
}

TEST_F(TimerPage, start_uses_the_focus_length_and_end_break_goes_straight_into_the_next_focus_period)
{
    setPref("focus_duration_minutes", 25);
    start();
    auto *page = inWindow(new TimerScreen(services()));
    showSettled(*window);

    tap(page->controls()->mainButton());
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    // 25 minutes of 60 seconds.
    EXPECT_EQ(timer()._totalSeconds.value(), 1500);

    wait(timer().takeBreak());
    // With another item current, the last check shows that the tap itself navigates back to the
    // timer.
    navigation.navigateTo(NavigationItem::breakTime);
    tap(page->controls()->mainButton());
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_EQ(page->display()->header()->title(), QStringLiteral("Screen Time"));
    // One tap did both: the break row is marked skipped, and a second focus row stands beside the
    // first.
    ASSERT_EQ(breakRows().size(), 1u);
    EXPECT_TRUE(breakRows()[0].wasSkipped);
    EXPECT_EQ(focusRows().size(), 2u);
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
}

TEST_F(TimerPage, end_break_while_away_only_starts_a_focus_period)
{
    setPref("idle_detection_enabled", true);
    start();
    auto *page = inWindow(new TimerScreen(services()));
    goAway();
    showSettled(*window);
    // Drops the calls recorded by start and goAway, so the two checks below see what the tap
    // caused.
    store->calls.clear();
    tap(page->controls()->mainButton());
    EXPECT_TRUE(store->calls.contains(QStringLiteral("insertFocusSession")));
    EXPECT_FALSE(store->calls.contains(QStringLiteral("skipBreakSession"))) << "no break runs";
}

TEST_F(TimerPage, the_stop_dialog_of_the_controls_ignores_taps_beside_it_and_stops_only_when_confirmed)
{
    start();
    wait(timer().startFocus());
    // Both callbacks can be empty, as stopping does not go through them: the control resets the
    // timer itself.
    auto *controls = inWindow(new TimerControl(timer(), [] {}, [] {}));
    showSettled(*window);

    tap(controls->stopButton());
    StopSessionDialog *dialog = openDialog(*window);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText(), QStringLiteral("Stop Session"));
    EXPECT_EQ(dialog->bodyText(), QStringLiteral("Are you sure you want to stop the current focus session? Your "
                                                 "progress will be saved."));
    EXPECT_EQ(dialog->cancelButton()->label(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->stopButton()->label(), QStringLiteral("Stop Session"));
    // The point is in the dialog's own coordinates: the widget reaches beyond its card, and its
    // top left corner lies beside the card.
    tap(dialog, QPoint(5, 5));
    EXPECT_EQ(openDialog(*window), dialog) << "a tap beside it does nothing";
    tap(dialog->cancelButton());
    EXPECT_FALSE(openDialog(*window));
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);

    tap(controls->stopButton());
    // The first dialog closed on Cancel, so its pointer is replaced by looking up the new one.
    dialog = openDialog(*window);
    ASSERT_TRUE(dialog);
    bool closedFirst = false;
    // The notifier runs within the change of the state, so it sees whether the dialog is still
    // open at that moment. It stays registered for as long as `watch` lives, so the object has to
    // be kept.
    const QPropertyNotifier watch = timer()._state.addNotifier([&] { closedFirst = !openDialog(*window); });
    tap(dialog->stopButton());
    EXPECT_TRUE(closedFirst) << "the dialog closes before the timer resets";
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    // Stopping keeps the focus row and marks it interrupted.
    EXPECT_TRUE(focusRows()[0].wasInterrupted);
    EXPECT_EQ(controls->mainButton()->label(), QStringLiteral("Start Lumivanta"));
    EXPECT_TRUE(controls->isSliding()) << "the controls slide in again";
}

// From the keyboard: Escape cancels either dialog, Tab stays on its two buttons, and Space on
// the focused button confirms.
TEST_F(TimerPage, the_stop_dialogs_answer_the_keyboard)
{
    start();
    wait(timer().startFocus());
    auto *controls = inWindow(new TimerControl(timer(), [] {}, [] {}));
    showSettled(*window);
    // Round 0 cancels and leaves the timer focusing, which round 1 needs to open the dialog again
    // and confirm it.
    for (int round = 0; round < 2; ++round) {
        tap(controls->stopButton());
        StopSessionDialog *dialog = openDialog(*window);
        ASSERT_TRUE(dialog);
        // QApplication::focusWidget() answers for the active window, so the window has to be made
        // active before the focus is read.
        QApplication::setActiveWindow(window.get());
        ASSERT_EQ(QApplication::focusWidget(), dialog) << "the dialog takes the focus";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->cancelButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->stopButton());
        // From the last button Tab wraps to the first rather than going on to the controls behind
        // the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->cancelButton()) << "the focus stays in the dialog";
        if (round == 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            EXPECT_FALSE(openDialog(*window)) << "Escape cancels";
            EXPECT_EQ(timer()._state.value(), TimerState::focusing);
        } else {
            // Three Tabs have left the focus on Cancel; one step back moves it to the stop button,
            // which Space then presses.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            settle();
            EXPECT_FALSE(openDialog(*window));
            EXPECT_EQ(timer()._state.value(), TimerState::none) << "Space on Stop Session stops";
        }
    }
}

TEST_F(TimerPage, the_controls_slide_in_when_shown_and_at_state_changes_but_not_for_holds)
{
    start();
    auto *controls = inWindow(new TimerControl(timer(), [] {}, [] {}));
    EXPECT_EQ(controls->slideOffset(), 0.0) << "nothing slides before the first showing";
    window->show();
    settle();
    EXPECT_TRUE(controls->isSliding());
    window->hide(); // ends the slide
    window->show();
    EXPECT_FALSE(controls->isSliding()) << "only the first showing slides";

    // A hold leaves the timer's state at none, so the controls get a new label without a change of
    // state.
    wait(timer().putOnHold(at(2, 11, 0)));
    EXPECT_EQ(controls->mainButton()->label(), QStringLiteral("Resume now"));
    EXPECT_FALSE(controls->isSliding()) << "a hold only relabels";
    // From none to focusing is a change of state, so the controls slide again.
    wait(timer().startFocus());
    EXPECT_TRUE(controls->isSliding());
}

TEST_F(TimerPage, the_counts_load_when_first_shown_and_reload_on_state_and_session_changes)
{
    start();
    seedFocusRows(2);
    seedBreakRow("short");
    seedBreakRow("natural");
    auto *display = inWindow(new TimerDisplay(timer(), *database));
    // Building the display reads nothing; the first load comes with the first showing.
    EXPECT_EQ(display->countLoads(), 0);
    showSettled(*window);
    EXPECT_EQ(display->sessionsToday(), 2);
    EXPECT_EQ(display->breaksToday(), 1) << "natural breaks do not count";
    EXPECT_EQ(display->header()->subtitle(), QStringLiteral("2 sessions today"));

    seedFocusRows(1);
    seedBreakRow("long");
    // The stamp is moved after the rows are written, so the load it sets off finds them: sessions
    // go from 2 to 3, breaks from 1 to 2.
    database->sessionUpdate.set(lumivanta::clock().now());
    EXPECT_EQ(display->sessionsToday(), 3);
    EXPECT_EQ(display->breaksToday(), 2);
    EXPECT_EQ(display->header()->subtitle(), QStringLiteral("3 sessions today"));

    const int loads = display->countLoads();
    wait(timer().startFocus());
    // Asks for more loads, not for one more: a start both changes the state and stores a row, and
    // either can cause a load.
    EXPECT_GT(display->countLoads(), loads);
    // Three rows from before plus the one startFocus stored. While focusing, the subtitle names
    // that session's number instead of the total.
    EXPECT_EQ(display->sessionsToday(), 4) << "the running row counts";
    EXPECT_EQ(display->header()->title(), QStringLiteral("Screen Time"));
    EXPECT_EQ(display->header()->subtitle(), QStringLiteral("Session 4 today"));
    language("de");
    EXPECT_EQ(display->header()->title(), QStringLiteral("Bildschirmzeit"));
    EXPECT_EQ(display->header()->subtitle(), QStringLiteral("Sitzung 4 heute"));
}

TEST_F(TimerPage, a_failed_count_load_keeps_the_counts_and_says_so_on_the_console)
{
    start();
    seedFocusRows(2);
    auto *display = inWindow(new TimerDisplay(timer(), *database));
    showSettled(*window);
    ASSERT_EQ(display->sessionsToday(), 2);

    // With one table gone the load fails; the display then keeps the numbers and the subtitle of
    // the last good one.
    execSql(dbPath(), QStringLiteral("DROP TABLE break_sessions"));
    // Captures from here on, so the line found below comes from the load that the stamp sets off.
    ConsoleCapture console;
    database->sessionUpdate.set(lumivanta::clock().now());
    EXPECT_TRUE(console.text().contains(QStringLiteral("TimerDisplay: failed to count sessions: ")))
        << console.text().toStdString();
    EXPECT_EQ(display->sessionsToday(), 2);
    EXPECT_EQ(display->header()->subtitle(), QStringLiteral("2 sessions today"));
}

TEST_F(TimerPage, the_dial_cross_fades_when_the_state_or_the_hold_changes_and_not_on_ticks)
{
    start();
    auto *display = inWindow(new TimerDisplay(timer(), *database));
    showSettled(*window);
    // Hiding the window ends a running fade, so a fade seen after this belongs to the change that
    // follows.
    const auto settleFade = [this] {
        window->hide();
        window->show();
    };

    wait(timer().startFocus());
    EXPECT_TRUE(display->dial()->isCrossFading());
    settleFade();
    const QString before = display->dial()->face().readout.main;
    // One whole second passes, enough to change the readout but not the state.
    run(1.5);
    EXPECT_NE(display->dial()->face().readout.main, before);
    EXPECT_FALSE(display->dial()->isCrossFading()) << "a tick only redraws";

    timer().reset();
    // The reset changes the state too, so a fade it starts is ended before the hold is tested.
    settleFade();
    wait(timer().putOnHold(at(2, 11, 0)));
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    EXPECT_TRUE(display->dial()->isCrossFading()) << "entering a hold fades though the state stays";

    // Ends the fade of the hold as well, so a fade seen next would be a new one.
    window->hide();
    wait(timer().resumeFromSuspension());
    EXPECT_FALSE(display->dial()->isCrossFading()) << "nothing fades while hidden";
}

TEST_F(TimerPage, the_right_column_switches_between_the_day_and_the_break_activities)
{
    start();
    // Count how often each side is built, which tells a column that was kept from one that was
    // made again.
    int overviews = 0, activities = 0;
    TimerScreen::RightColumn column{[&] {
                                        ++overviews;
                                        return new QWidget;
                                    },
                                    [&] {
                                        ++activities;
                                        return new QWidget;
                                    }};
    auto *page = inWindow(new TimerScreen(services(), column));
    showSettled(*window);
    EXPECT_EQ(overviews, 1);
    EXPECT_FALSE(page->showsBreakActivities());

    wait(timer().startFocus());
    EXPECT_EQ(overviews, 1) << "the overview stays while focusing";
    wait(timer().takeBreak());
    EXPECT_TRUE(page->showsBreakActivities());
    EXPECT_EQ(activities, 1);
    // Two changes of state follow, out of the break and into focus, yet the overview is made once
    // more, not twice.
    timer().skipBreak();
    wait(timer().startFocus());
    settle();
    EXPECT_EQ(overviews, 2) << "made afresh when it comes back";
    EXPECT_EQ(page->rightColumn()->topSpacing(), 50);

    // 560 is half of 1120, the width inWindow sets. At 1500 half would be 750 and is cut to 600;
    // at 700 it would be 350 and is raised to 400.
    const QRect left = page->leftColumn()->geometry();
    EXPECT_EQ(left.width(), 560) << "half of the page";
    window->resize(1500, 800);
    settle();
    EXPECT_EQ(page->leftColumn()->width(), 600) << "at most 600";
    window->resize(700, 800);
    settle();
    EXPECT_EQ(page->leftColumn()->width(), 400) << "at least 400";
}
