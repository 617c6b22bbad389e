// The status banner: when it shows, what it says, its quick controls, its stop dialog, and that
// ending or stopping a break from it hides the break overlays.
#include "app/screens/timer/stop_session_dialog.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_banner.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/tap_target.h"
#include "app/screens/timer/timer_status_banner.h"
#include "tests/support/timer_page_harness.h"
#include "tests/support/wait.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Puts a TimerStatusBanner into a window, drives the timer and taps the banner's buttons, then
// checks its texts, the timer's state, the current navigation item and the requests to hide the
// break overlays. Each test calls start and then shown, and enters a state before or after shown,
// as the banner follows the timer either way. Requests to hide are compared with a number taken
// before the tap, so those made by earlier steps do not matter.
class StatusBanner : public TimerPageTest
{
protected:
    // The window owns the banner, and a second call would delete both. The stretch keeps the
    // banner at the bottom; showing the window does not bring up a banner that has hidden itself.
    TimerStatusBanner &shown()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->addStretch(1);
        banner = new TimerStatusBanner(services());
        layout->addWidget(banner);
        window->resize(1120, 800);
        showSettled(*window);
        return *banner;
    }
    // Counts the recorded calls by name, whoever made them, so a test needs the difference of two
    // readings.
    int overlayHides() const { return int(windows.calls.count(QStringLiteral("notifySubWindowsToHide"))); }

    std::unique_ptr<QWidget> window;
    // Not owned: it is valid for as long as `window` keeps its widget.
    TimerStatusBanner *banner = nullptr;
};

} // namespace

TEST_F(StatusBanner, shows_only_while_a_focus_period_or_a_break_runs_and_says_which)
{
    setPref("idle_detection_enabled", true);
    start();
    TimerStatusBanner &b = shown();
    // isHidden reads the widget's own flag, where isVisible would also be false if just the window
    // were hidden.
    EXPECT_TRUE(b.isHidden()) << "hidden, it takes no space in the layout";

    struct Row
    {
        // A null text stands for a button that must not be visible. Either pause and stop are both
        // set or endBreak is; check relies on that when it compares the tooltips.
        const char *lang, *title, *subtitle, *pause, *stop, *endBreak;
    };
    const Row focusing[] = {
        {"en", "Screen Time Session", "Stay focused on your work", "Take Pause Now", "Stop Session", nullptr},
        {"de", "Bildschirmzeitssitzung", "Bleiben Sie auf Ihre Arbeit konzentriert", "Jetzt eine Pause machen",
         "Sitzung beenden", nullptr},
    };
    const Row breaking[] = {
        {"en", "Break Time", "Take a healthy break", nullptr, nullptr, "End Break"},
        {"de", "Pausenzeit", "Machen Sie eine gesunde Pause", nullptr, nullptr, "Pause beenden"},
    };
    const auto check = [&](const Row &r) {
        SCOPED_TRACE(std::string(r.lang) + " " + r.title);
        // The language changes while the banner is already there, so its texts have to change in
        // place.
        language(r.lang);
        EXPECT_TRUE(b.isVisible());
        EXPECT_EQ(b.banner()->titleLabel()->text(), QString::fromUtf8(r.title));
        EXPECT_EQ(b.banner()->subtitleLabel()->text(), QString::fromUtf8(r.subtitle));
        EXPECT_EQ(b.pauseButton()->isVisible(), r.pause != nullptr);
        EXPECT_EQ(b.stopButton()->isVisible(), r.stop != nullptr);
        EXPECT_EQ(b.endBreakButton()->isVisible(), r.endBreak != nullptr);
        if (r.pause) {
            EXPECT_EQ(b.pauseButton()->toolTip(), QString::fromUtf8(r.pause));
            EXPECT_EQ(b.stopButton()->toolTip(), QString::fromUtf8(r.stop));
        } else {
            EXPECT_EQ(b.endBreakButton()->toolTip(), QString::fromUtf8(r.endBreak));
        }
    };

    setPref("focus_duration_minutes", 25);
    wait(timer().startFocus());
    for (const Row &r : focusing)
        check(r);
    // No timer time passed while the languages were gone through, so the pill still has the full
    // length.
    EXPECT_EQ(b.timePill()->text(), QStringLiteral("25:00"));
    run(61.5);
    // 61 whole seconds off 25:00; the half second does not count.
    EXPECT_EQ(b.timePill()->text(), QStringLiteral("23:59"));

    wait(timer().takeBreak());
    for (const Row &r : breaking)
        check(r);

    timer().reset();
    EXPECT_FALSE(b.isVisible());
    goAway();
    EXPECT_FALSE(b.isVisible()) << "nothing while the user is away";
}

TEST_F(StatusBanner, the_time_pill_keeps_whole_minutes_past_the_hour)
{
    setPref("focus_duration_minutes", 100);
    start();
    TimerStatusBanner &b = shown();
    wait(timer().startFocus());
    // 100 minutes stay in the minutes place and are not split into 1 hour and 40 minutes.
    EXPECT_EQ(b.timePill()->text(), QStringLiteral("100:00"));
}

TEST_F(StatusBanner, ending_the_break_here_leaves_the_timer_ready_and_hides_the_overlays)
{
    start();
    wait(timer().startFocus());
    wait(timer().takeBreak());
    navigation.navigateTo(NavigationItem::health);
    TimerStatusBanner &b = shown();
    const int hidesBefore = overlayHides();

    tap(b.endBreakButton());
    EXPECT_EQ(timer()._state.value(), TimerState::none) << "no focus period starts from the banner";
    // Still the one row from before the break; End Break on the timer page would have added a
    // second.
    EXPECT_EQ(focusRows().size(), 1u);
    ASSERT_EQ(breakRows().size(), 1u);
    EXPECT_TRUE(breakRows()[0].wasSkipped);
    // The health page was current before the tap, so the tap itself led here.
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    EXPECT_EQ(overlayHides(), hidesBefore + 1);
    EXPECT_FALSE(b.isVisible());
}

TEST_F(StatusBanner, its_quick_controls_take_a_pause_and_a_tap_elsewhere_opens_the_timer_page)
{
    start();
    wait(timer().startFocus());
    navigation.navigateTo(NavigationItem::reminder);
    TimerStatusBanner &b = shown();

    tap(b.timePill());
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer) << "the pill is part of the banner's body";
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);

    // Leaves the timer page again; otherwise the last check could not tell whether the button's
    // tap also counted as one on the banner.
    navigation.navigateTo(NavigationItem::reminder);
    tap(b.pauseButton());
    EXPECT_EQ(timer()._state.value(), TimerState::breaking);
    EXPECT_NE(navigation.currentItem.value(), NavigationItem::timer) << "a button is not a tap on the banner";
}

TEST_F(StatusBanner, its_stop_dialog_closes_on_a_tap_beside_it_and_stops_when_confirmed)
{
    start();
    wait(timer().startFocus());
    TimerStatusBanner &b = shown();

    tap(b.stopButton());
    StopSessionDialog *dialog = openDialog(*window);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText(), QStringLiteral("Stop Session"));
    EXPECT_EQ(dialog->bodyText(), QStringLiteral("Are you sure you want to stop the current session?"));
    EXPECT_EQ(dialog->stopButton()->label(), QStringLiteral("Stop"));
    EXPECT_FALSE(dialog->stopButton()->isFilled());
    // The same tap beside the card that leaves the controls' dialog open closes this one, and like
    // Cancel it does not touch the timer.
    tap(dialog, QPoint(5, 5));
    EXPECT_FALSE(openDialog(*window)) << "a tap beside it closes it";
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);

    tap(b.stopButton());
    tap(openDialog(*window)->cancelButton());
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);

    language("de");
    // Read before the stop and expected unchanged after it: the session stopped here is a focus
    // period, which has no break overlays to hide.
    const int hidesBefore = overlayHides();
    tap(b.stopButton());
    dialog = openDialog(*window);
    EXPECT_EQ(dialog->bodyText(), QStringLiteral("Möchten Sie die aktuelle Sitzung wirklich beenden?"));
    EXPECT_EQ(dialog->stopButton()->label(), QStringLiteral("Stopp"));
    EXPECT_EQ(dialog->cancelButton()->label(), QStringLiteral("Abbrechen"));
    tap(dialog->stopButton());
    EXPECT_FALSE(openDialog(*window));
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    EXPECT_EQ(overlayHides(), hidesBefore) << "no break ran";
}

TEST_F(StatusBanner, stopping_a_break_from_its_dialog_hides_the_overlays)
{
    start();
    wait(timer().startFocus());
    TimerStatusBanner &b = shown();
    tap(b.stopButton());
    // The break begins while the dialog is open.
    wait(timer().takeBreak());
    // Read after the break has begun, so the one added request comes from the stop. The dialog was
    // opened while focusing, so what counts is the state at the moment of confirming.
    const int hidesBefore = overlayHides();
    tap(openDialog(*window)->stopButton());
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    EXPECT_EQ(overlayHides(), hidesBefore + 1);
}
