/*
 * Checks which calls the window and tray service makes, and in which order, when it shows, hides,
 * centres and restores the window or shows the snooze prompt. The fixture's fakes for the window
 * and the prompt host write into one shared timeline, so a test compares a whole sequence and
 * clears the timeline before the next operation it wants to see alone. Delays set on single fake
 * calls push an operation past the time limit given to make(), which shows what a released
 * operation still does. Beside the timeline, the tests check the visible and prompt flags, the log
 * and the reports.
 */
#include "tests/support/wait.h"
#include "tests/support/window_tray_fixture.h"

#include <QCborMap>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

namespace {
class WindowTrayServiceTest : public test::WindowTrayFixture
{
};
} // namespace

TEST_F(WindowTrayServiceTest, normal_show_runs_its_steps_in_order)
{
    WindowTrayService &s = make();
    test::wait(s.showWindow());
    // The visible area is 1280x775 starting at 0,25. A height of 800 does not fit and becomes 775,
    // and x is (1280 - 1200) / 2 = 40. The window stays at opacity 0 until it has been resized by
    // one point and back after show(), so these steps cannot be seen.
    EXPECT_EQ(timeline.entries,
              QStringList({"setOpacity(0)", "prompt:end", "restore()", "setFullScreen(false)", "setMinimumSize(400x300)",
                           "setAlwaysOnTop(false)", "setSkipTaskbar(false)", "setSize(1200x775)",
                           "setTitleBarStyle(hidden, buttons true)", "appearance:default background",
                           "appearance:no mask", "appearance:shadow on", "getSize()", "setPosition(40,25)", "show()",
                           "getSize()", "setSize(1200x776)", "setSize(1200x775)", "setOpacity(1)", "focus()"}));
    EXPECT_TRUE(s.windowVisible.value());
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] window: showWindow done in ")));
}

TEST_F(WindowTrayServiceTest, hide_leaves_the_window_hidden_off_the_taskbar_and_runs_the_hook)
{
    WindowTrayService &s = make();
    int hooks = 0;
    s.onWindowHidden = [&] { ++hooks; };
    test::wait(s.showWindow());
    timeline.clear();
    test::wait(s.hideWindow());
    // The window is hidden before the prompt is ended and before opacity and taskbar change, so
    // none of the later steps shows on screen.
    EXPECT_EQ(timeline.entries, QStringList({"hide()", "prompt:end", "setOpacity(0)", "setSkipTaskbar(true)"}));
    EXPECT_FALSE(s.windowVisible.value());
    EXPECT_EQ(hooks, 1);

    timeline.clear();
    // A maximized window has to be unmaximized before its normal size is set, which adds the
    // unmaximize() step to the list.
    window.maximizedState = true;
    test::wait(s.minimizeWindow());
    test::wait(s.restoreMainWindowView());
    EXPECT_EQ(timeline.entries, QStringList({"minimize()", "setMinimumSize(400x300)", "setAlwaysOnTop(false)",
                                             "setFullScreen(false)", "unmaximize()", "setSize(1200x775)", "getSize()",
                                             "setPosition(40,25)"}));
    EXPECT_FALSE(window.visible) << "restoring the view must not show the window";
    EXPECT_FALSE(s.windowVisible.value());
}

TEST_F(WindowTrayServiceTest, break_shape_is_frameless_on_top_and_full_screen)
{
    WindowTrayService &s = make();
    test::wait(s.showWindowBreak());
    // The window gets its place, its clear background and its lack of a frame before show(), and
    // full screen comes after it. The later position 240,112.5 centres an 800x600 window in the
    // visible area: (1280 - 800) / 2 and 25 + (775 - 600) / 2.
    EXPECT_EQ(timeline.entries,
              QStringList({"setMinimumSize(400x300)", "prompt:end", "setSkipTaskbar(true)", "setAlwaysOnTop(true)",
                           "setAsFrameless()", "appearance:clear background", "appearance:transparent title bar",
                           "appearance:empty mask", "appearance:shadow off", "setOpacity(1)", "setPosition(0,25)",
                           "show()", "focus()", "setFullScreen(true)", "getSize()", "setPosition(240,112.5)",
                           "maximize()"}));
    EXPECT_TRUE(window.fullScreen && window.alwaysOnTop && window.frameless && window.skipTaskbar);
    EXPECT_TRUE(s.windowVisible.value());
}

TEST_F(WindowTrayServiceTest, prompt_frame_sits_twenty_points_inside_the_visible_area)
{
    struct Case
    {
        DisplayInfo primary;
        QRectF frame;
    };
    // The frame is 460x140 and is measured from the lower right corner. In the first case x is 0 +
    // 1280 - 460 - 20 = 800 and y is 25 + 775 - 140 - 20 = 640. Without a visible area the full
    // display size counts: 1920 - 480 = 1440 and 1080 - 160 = 920.
    const Case cases[] = {
        {test::FakeDisplays::display("0", {1280, 800}, QPointF(0, 25), QSizeF(1280, 775)), {800, 640, 460, 140}},
        {test::FakeDisplays::display("0", {1920, 1080}, std::nullopt, std::nullopt), {1440, 920, 460, 140}},
        {test::FakeDisplays::display("0", {1920, 1080}, QPointF(64, 0), QSizeF(1856, 1050)), {1440, 890, 460, 140}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowTrayService::promptFrame(c.primary), c.frame) << c.frame.x();
}

TEST_F(WindowTrayServiceTest, prompt_shape_hands_the_frame_to_the_host_as_decimals)
{
    WindowTrayService &s = make();
    window.fullScreen = true;
    test::wait(s.showWindowSnooze());
    EXPECT_EQ(timeline.entries, QStringList({"setOpacity(0)", "setSkipTaskbar(true)", "setFullScreen(false)",
                                             "prompt:show 800,640 460x140"}));
    // CBOR keeps integers and doubles apart, so a whole number such as 800 passes this check only
    // if it was put in as a double.
    for (const char *key : {"x", "y", "width", "height"})
        EXPECT_TRUE(prompt.lastShowArgument.value(QLatin1String(key)).isDouble()) << key;
    EXPECT_TRUE(s.promptActive());
    // The prompt counts as a visible window even though no show() is among the calls.
    EXPECT_TRUE(s.windowVisible.value());
    EXPECT_EQ(root.frameWaits, 0) << "no frame to wait for while nothing is drawn";

    // While the host holds the content, restoring after the prompt only sets the minimum size.
    timeline.clear();
    test::wait(s.restoreFromSnooze());
    EXPECT_EQ(timeline.entries, QStringList({"setMinimumSize(400x300)"}));

    timeline.clear();
    // Hiding gives the content back from the host. The same restore call afterwards goes through
    // the window's other properties as well, down to its size.
    test::wait(s.hideWindow());
    EXPECT_FALSE(s.promptActive());
    timeline.clear();
    test::wait(s.restoreFromSnooze());
    EXPECT_EQ(timeline.entries, QStringList({"setMinimumSize(400x300)", "setAlwaysOnTop(false)", "setFullScreen(false)",
                                             "setSize(1200x775)"}));
}

TEST_F(WindowTrayServiceTest, prompt_waits_for_a_drawn_frame_at_most_its_limit)
{
    WindowTrayService &s = make();
    // Something is being drawn but the awaited frame never arrives, so the wait has to end by its
    // own limit.
    root.drawing = true;
    root.frameComes = false;
    test::wait(s.showWindowSnooze());
    EXPECT_EQ(root.frameWaits, 1);
    // The fixture's method needs its class name here, because the new variable log already hides
    // it in its own initializer.
    const QString log = WindowTrayFixture::log();
    EXPECT_TRUE(log.contains(QStringLiteral("WARN  [main] window: no frame within 500 ms before the snooze resize")));
    EXPECT_TRUE(log.contains(QStringLiteral("window: showWindowSnooze done in ")));
    // The missing frame costs a warning and some time, but the prompt is still shown.
    EXPECT_TRUE(timeline.entries.contains(QStringLiteral("prompt:show 800,640 460x140")));
}

TEST_F(WindowTrayServiceTest, released_normal_show_never_shows_the_window)
{
    WindowTrayService &s = make(100ms);
    prompt.delays[QStringLiteral("end")] = 300ms; // the show's own run passes its limit before its show step
    // Completes when the queue releases the show after about 100 ms, not when its steps are done.
    // The generation of 1 records that release, and the rest of the run is awaited below.
    test::wait(s.showWindow());
    EXPECT_EQ(s.windowOpGeneration(), 1);
    // In the full sequence this is the last step before show(). Reaching it proves that the
    // released run carried on after the delayed prompt end.
    ASSERT_TRUE(waitFor(QStringLiteral("setPosition(40,25)")));
    EXPECT_FALSE(timeline.entries.contains(QStringLiteral("show()")));
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(reports, QList<QVariantMap>({{{"window_op", "showWindow"}, {"reason", "timeout"}}}));
}

TEST_F(WindowTrayServiceTest, normal_show_released_after_showing_hides_again)
{
    WindowTrayService &s = make(100ms);
    window.delays[QStringLiteral("setSize(1200x776)")] = 300ms; // inside the surface renegotiation
    test::wait(s.showWindow());
    ASSERT_TRUE(waitFor(QStringLiteral("hide()")));
    // The released run finishes its resize, then hides instead of going on to setOpacity(1) and
    // focus(). Without that the window would stay open although the queue has moved on.
    EXPECT_EQ(timeline.since(QStringLiteral("show()")),
              QStringList({"show()", "getSize()", "setSize(1200x776)", "setSize(1200x775)", "hide()"}));
    EXPECT_FALSE(window.visible);
}

TEST_F(WindowTrayServiceTest, released_prompt_takes_the_content_back_when_the_host_answers)
{
    WindowTrayService &s = make(100ms);
    // The host answers 200 ms after the queue has given up on the operation, so the prompt comes
    // up when no queued operation is looking after it. The late run has to end it again.
    prompt.delays[QStringLiteral("show")] = 300ms;
    test::wait(s.showWindowSnooze());
    ASSERT_TRUE(waitFor(QStringLiteral("prompt:end")));
    EXPECT_EQ(timeline.since(QStringLiteral("prompt:show 800,640 460x140")),
              QStringList({"prompt:show 800,640 460x140", "prompt:end"}));
    EXPECT_FALSE(s.promptActive());
}

TEST_F(WindowTrayServiceTest, ending_the_prompt_reports_a_stolen_focus_and_never_fails)
{
    WindowTrayService &s = make();
    // The host's answer to the end call says whether the prompt had taken the foreground, and true
    // leads to the warning.
    prompt.endReply = true;
    test::wait(s.hideWindow());
    EXPECT_TRUE(log().contains(QStringLiteral("WARN  [main] focus: the snooze prompt took the foreground")));

    prompt.failEnd = true;
    test::wait(s.hideWindow());
    const QString log = WindowTrayFixture::log();
    EXPECT_TRUE(log.contains(QStringLiteral("WARN  [main] window: ending the snooze prompt failed: gone: no prompt host")))
        << log.toStdString();
    // Both hides count as done: a host that fails to end the prompt neither fails the operation
    // nor causes a report.
    EXPECT_EQ(log.count(QStringLiteral("window: hideWindow done in ")), 2);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(WindowTrayServiceTest, centring_falls_back_to_the_display_under_the_cursor)
{
    struct Case
    {
        const char *name;
        QList<DisplayInfo> displays;
        QSizeF windowSize;
        QPointF expected;
    };
    const DisplayInfo primary = test::FakeDisplays::display("0", {1280, 800}, QPointF(0, 25), QSizeF(1280, 775));
    const DisplayInfo noArea = test::FakeDisplays::display("0", {1280, 800}, std::nullopt, std::nullopt);
    const DisplayInfo right = test::FakeDisplays::display("1", {1920, 1080}, QPointF(1280, 0), QSizeF(1920, 1050));
    // A place is area origin plus half the free space. The usable case gives (1280 - 1200) / 2 =
    // 40 and 25 + (775 - 800) / 2 = 12.5. An empty or negative window size, or a primary display
    // without a visible area, moves the sum to the right display: 1280 + (1920 - 1200) / 2 = 1640,
    // and (1050 + 5) / 2 = 527.5 for a height of -5.
    const Case cases[] = {
        {"usable", {primary, right}, {1200, 800}, {40, 12.5}},
        {"zero width", {primary, right}, {0, 600}, {1280 + 960, 225}},
        {"no visible area", {noArea, right}, {1200, 800}, {1280 + 360, 125}},
        {"negative height", {primary, right}, {1200, -5}, {1280 + 360, 527.5}},
    };
    for (const Case &c : cases) {
        WindowTrayService &s = make();
        displays.displays = c.displays;
        displays.cursor = QPointF(1500, 500); // on the right-hand display
        window.size = c.windowSize;
        // None of the expected places is -1,-1, so a run that sets no position at all fails the
        // comparison.
        window.position = QPointF(-1, -1);
        test::wait(s.centerWindow());
        EXPECT_EQ(window.position, c.expected) << c.name;
    }

    displays.failing = true;
    WindowTrayService &s = make();
    // Centring needs the displays, but a failure to read them must not reach the caller.
    EXPECT_NO_THROW(test::wait(s.centerWindow()));
}

TEST_F(WindowTrayServiceTest, initialize_runs_once_and_a_close_request_hides_to_the_tray)
{
    displays.displays.append(test::FakeDisplays::display("1", {1920, 1080}, QPointF(1280, 0), QSizeF(1920, 1080)));
    WindowTrayService &s = make();
    test::wait(s.initialize());
    test::wait(s.initialize());
    EXPECT_EQ(window.initializations, 1);
    EXPECT_TRUE(window.preventClose);
    EXPECT_TRUE(s.initialized() && s.hasMultipleScreens);
    // One line after two calls shows that the second initialize() did not run the set-up again.
    EXPECT_EQ(log().count(QStringLiteral("INFO  [main] window: tray service ready (startup: true, multiple screens: true)")), 1);

    test::wait(s.showWindow());
    timeline.clear();
    test::wait(window.close());
    // The close request only sets the hide going, so the test waits for the hide's last step
    // before it compares the list.
    ASSERT_TRUE(waitFor(QStringLiteral("setSkipTaskbar(true)")));
    EXPECT_EQ(navigations, 1);
    EXPECT_EQ(timeline.entries, QStringList({"close()", "hide()", "prompt:end", "setOpacity(0)", "setSkipTaskbar(true)"}));

    s.dispose();
    EXPECT_FALSE(s.initialized());
    timeline.clear();
    test::wait(window.close());
    // Gives the event loop time to run a hide that a listener still attached would have queued.
    QTest::qWait(50);
    EXPECT_EQ(timeline.entries, QStringList({"close()"})) << "a disposed service still listened";
}

// The normal window keeps its size where the display's visible area holds it, shrinks to that
// area where it does not (a panel on a small screen), and opens inside it.
TEST_F(WindowTrayServiceTest, normal_window_fits_the_visible_area)
{
    struct Case
    {
        const char *name;
        DisplayInfo primary;
        const char *size;
        const char *position;
    };
    // Each side is the smaller of 1200x800 and the area, and the window is then centred: for
    // 1366x768 that is 1200x735 at (1366 - 1200) / 2 = 83 and 33 + 0 = 33. Without a visible area
    // the display's full 1024x600 limits the size, and the empty position means that no place is
    // checked.
    const Case cases[] = {
        {"large screen", test::FakeDisplays::display("0", {1920, 1080}, QPointF(0, 0), QSizeF(1920, 1050)), "1200x800", "360,125"},
        {"1280x800 under a panel", test::FakeDisplays::display("0", {1280, 800}, QPointF(0, 0), QSizeF(1280, 767)), "1200x767", "40,0"},
        {"1366x768 under a panel", test::FakeDisplays::display("0", {1366, 768}, QPointF(0, 33), QSizeF(1366, 735)), "1200x735", "83,33"},
        {"narrow", test::FakeDisplays::display("0", {1024, 768}, QPointF(0, 0), QSizeF(1024, 768)), "1024x768", "0,0"},
        {"no visible area", test::FakeDisplays::display("0", {1024, 600}, std::nullopt, std::nullopt), "1024x600", ""},
    };
    for (const Case &c : cases) {
        displays.displays = {c.primary};
        WindowTrayService &s = make();
        timeline.clear();
        test::wait(s.showWindow());
        EXPECT_TRUE(timeline.entries.contains(QStringLiteral("setSize(%1)").arg(c.size))) << c.name;
        if (*c.position) {
            EXPECT_TRUE(timeline.entries.contains(QStringLiteral("setPosition(%1)").arg(c.position))) << c.name;
        }
        // Restoring the view later has to arrive at the same fitted size as the first show.
        timeline.clear();
        test::wait(s.restoreMainWindowView());
        EXPECT_TRUE(timeline.entries.contains(QStringLiteral("setSize(%1)").arg(c.size))) << c.name << " (restored view)";
    }
}
