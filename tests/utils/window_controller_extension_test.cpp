/*
 * Drives window commands and window options against a fake window and fake displays, then checks
 * the resulting state and the recorded order of calls. Commands go through WindowController to the
 * handler that doCustomInitialize installs; options go through applyWindowOptionsWhenReady. Both
 * rely on the displays to decide where a window is centred.
 */
#include "app/utils/window_controller_extension.h"
#include "app/utils/window_options.h"
#include "tests/support/fake_displays.h"
#include "tests/support/fake_host_window.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
class WindowExtensionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Covers x from 1280 up to 3200, next to the fake's own display; the cursor starts on it.
        displays.displays.append(test::FakeDisplays::display("1", {1920, 1080}, QPointF(1280, 0), QSizeF(1920, 1080)));
        displays.cursor = QPointF(1300, 10);
        window.size = QSizeF(800, 600);
    }

    // Declared before the window, which takes it in its constructor; members are built in this
    // order.
    test::Timeline timeline;
    test::FakeHostWindow window{timeline};
    test::FakeDisplays displays;
};
} // namespace

TEST_F(WindowExtensionTest, answers_the_three_window_methods_by_exact_name)
{
    WindowController controller(7, QStringLiteral("multi_window|1280.0,0.0|3|en|dark"));
    WindowControllerExtension::doCustomInitialize(controller, window, displays);

    test::wait(controller.invokeWindowMethod({QStringLiteral("window_center"), {}}));
    // 1280 + (1920 - 800) / 2 = 1840 across and (1080 - 600) / 2 = 240 down.
    EXPECT_EQ(window.position, QPointF(1280 + 560, 240)) << "centred on the display under the cursor";
    test::wait(controller.invokeWindowMethod({QStringLiteral("window_fullscreen"), {}}));
    EXPECT_TRUE(window.fullScreen);
    // The command must lead to close() even while the window is set to prevent closing.
    window.preventClose = true;
    test::wait(controller.invokeWindowMethod({QStringLiteral("window_close"), {}}));
    EXPECT_TRUE(timeline.entries.contains(QStringLiteral("close()")));

    // A different case, an unknown name and an empty one are all refused.
    for (const char *method : {"Window_close", "window_minimize", ""}) {
        try {
            test::wait(controller.invokeWindowMethod({QLatin1String(method), {}}));
            ADD_FAILURE() << method;
        } catch (const MissingPluginException &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Not implemented: %1").arg(QLatin1String(method)));
        }
    }
}

TEST_F(WindowExtensionTest, window_without_a_handler_answers_nothing)
{
    // Without doCustomInitialize even a valid method name throws.
    const WindowController controller(0, QString());
    EXPECT_THROW(test::wait(controller.invokeWindowMethod({QStringLiteral("window_center"), {}})), MissingPluginException);
}

TEST_F(WindowExtensionTest, window_options_apply_in_order_once_ready_then_the_ready_step_runs)
{
    // These are the states that setFullScreen(false), unmaximize() and restore() in the expected
    // list undo.
    window.fullScreen = window.maximizedState = window.minimizedState = true;
    int readySteps = 0;
    test::wait(applyWindowOptionsWhenReady(window, displays, WindowOptions::mainWindow(true), [&] {
        ++readySteps;
        timeline.add(QStringLiteral("ready step"));
    }));
    EXPECT_EQ(timeline.entries,
              QStringList({"waitUntilReadyToShow()", "setFullScreen(false)", "unmaximize()", "restore()",
                           "setMinimumSize(400x140)", "setBackgroundColor(#ff0f1116)", "setSkipTaskbar(true)",
                           "setTitle(Lumivanta)", "ready step"}));
    EXPECT_EQ(readySteps, 1);

    timeline.clear();
    WindowOptions overlay;
    overlay.size = QSizeF(1200, 800);
    overlay.center = true;
    overlay.alwaysOnTop = true;
    overlay.fullScreen = true;
    overlay.backgroundColor = QColor(Qt::transparent);
    overlay.titleBarStyle = TitleBarStyle::hidden;
    overlay.windowButtonsVisible = false;
    test::wait(applyWindowOptionsWhenReady(window, displays, overlay, {}));
    // Centring reads the size back after setting it: 1280 + (1920 - 1200) / 2 = 1640 and (1080 -
    // 800) / 2 = 140. Options left unset, such as the title, cause no call, and an empty ready
    // step is accepted.
    EXPECT_EQ(timeline.entries,
              QStringList({"waitUntilReadyToShow()", "setTitleBarStyle(hidden, buttons false)", "setSize(1200x800)",
                           "getSize()", "setPosition(1640,140)", "setAlwaysOnTop(true)", "setFullScreen(true)",
                           "setBackgroundColor(#00000000)"}));
    EXPECT_EQ(WindowOptions::mainWindow(false).backgroundColor, QColor(0xED, 0xF0, 0xF6));
}

TEST_F(WindowExtensionTest, an_overlay_is_centred_and_full_screen_on_the_display_of_its_start_position)
{
    // The cursor rests on the primary display; the overlay belongs to the display at x 1280.
    displays.cursor = QPointF(10, 10);
    // Both given positions lie on the second display and lead to the same centre, since the
    // position only picks the display. Without one, the 1200 px overlay is centred on the 1280 px
    // wide primary display, at x = 40.
    const struct
    {
        std::optional<QPointF> position;
        QPointF centred;
    } cases[] = {
        {QPointF(1280, 0), QPointF(1280 + 360, 140)}, // the left edge belongs to the display it starts
        {QPointF(2000, 500), QPointF(1280 + 360, 140)},
        {std::nullopt, QPointF(40, 12.5)}, // no position: the display under the cursor
    };
    for (const auto &c : cases) {
        // Reset so that each case has to turn full screen on itself.
        window.fullScreen = false;
        test::wait(applyWindowOptionsWhenReady(window, displays, WindowOptions::breakOverlay(c.position), {}));
        EXPECT_EQ(window.position, c.centred);
        EXPECT_TRUE(window.fullScreen && window.alwaysOnTop && window.skipTaskbar);
    }
}
