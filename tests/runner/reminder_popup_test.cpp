/*
 * Drives the reminder popup through its channel: show moves the content view from its runtime
 * window into a transparent panel, fade changes that panel's opacity, and close gives the view
 * back and shuts down on a later turn of the event loop. The fixture connects popup and client
 * through a messenger of its own. Tests that need a panel must call show first, since none exists
 * before that.
 */
#include "runner/frame_arguments.h"
#include "runner/reminder_popup.h"
#include "tests/support/wait.h"

#include <QCborMap>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
class ReminderPopupTest : public ::testing::Test
{
protected:
    ReminderPopupTest() : channel(QStringLiteral("lumivanta/popup"), messenger)
    {
        window = new RuntimeWindow;
        window->contentView()->setRootWidget(new QWidget);
        // The two callbacks replace the outside world: a shutdown is only counted, and whether the
        // popup is active is read from a flag that the test sets.
        popup = std::make_shared<ReminderPopup>(window, [this] { ++shutdowns; }, [this] { return active; });
        MethodChannel host(QStringLiteral("lumivanta/popup"), messenger);
        // The handler holds its own shared pointer, so the popup lives at least as long as the
        // handler is installed.
        std::shared_ptr<ReminderPopup> owned = popup;
        host.setMethodCallHandler([owned](MethodCall call) { return owned->handle(std::move(call)); });
    }
    ~ReminderPopupTest() override
    {
        // The handler goes first, so no call can reach the popup once its window is deleted.
        MethodChannel(QStringLiteral("lumivanta/popup"), messenger).setMethodCallHandler({});
        delete window;
    }

    QCborValue call(const QString &method, QCborMap argument = {})
    {
        // An empty map is sent as null, so a test that passes no argument looks like a caller that
        // sends none.
        return test::wait(channel.invokeMethod(method, argument.isEmpty() ? QCborValue(QCborValue::Null) : QCborValue(argument)));
    }
    static QCborMap frame(double x, double y, double w, double h)
    {
        return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("width"), w}, {QStringLiteral("height"), h}};
    }

    // Has to stand before the channel, which is constructed from it.
    InProcessMessenger messenger;
    MethodChannel channel;
    RuntimeWindow *window;
    std::shared_ptr<ReminderPopup> popup;
    int shutdowns = 0;
    bool active = false;
};
} // namespace

TEST_F(ReminderPopupTest, show_adopts_the_view_into_a_transparent_panel)
{
    window->show();
    call(QStringLiteral("show"), frame(400, 12, 480, 97));
    QuietPanel *panel = popup->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->content(), window->contentView());
    EXPECT_EQ(panel->geometry(), QRect(400, 12, 480, 97));
    // The panel is already visible but fully transparent, so nothing is seen until a fade raises
    // the opacity.
    EXPECT_EQ(panel->windowOpacity(), 0.0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(window->isVisible());
    // With mouse tracking the view also gets mouse moves while no button is pressed.
    EXPECT_TRUE(window->contentView()->hasMouseTracking());

    call(QStringLiteral("show"), frame(400, 12, 480, 120));
    EXPECT_EQ(popup->panel(), panel) << "a later show reuses the panel";
    EXPECT_EQ(panel->height(), 120);
}

TEST_F(ReminderPopupTest, show_without_a_view_answers_no_view)
{
    // The view is deleted without telling the popup, so show has to notice the loss itself and
    // answer with an error before it makes a panel.
    delete window->contentView();
    try {
        call(QStringLiteral("show"), frame(400, 12, 480, 97));
        FAIL();
    } catch (const PlatformException &e) {
        EXPECT_EQ(e.code, QStringLiteral("no_view"));
        EXPECT_EQ(e.message, QStringLiteral("the reminder's view is gone"));
        EXPECT_TRUE(e.details.isNull());
    }
    EXPECT_EQ(popup->panel(), nullptr);
}

// Each field falls back on its own, opacity to 1.0 and duration to 0, when it is missing, not a
// number or not finite. Numbers are then limited to 0 to 1 and to 0 to 10000 ms: 1.7 gives 1.0, -5
// gives 0 and 86400000 gives 10000. An infinite duration takes the default of 0, not the upper
// limit, and 360.9 is cut to 360, not rounded.
TEST_F(ReminderPopupTest, fade_arguments_take_defaults_and_clamp)
{
    const struct
    {
        const char *name;
        QCborValue argument;
        double opacity;
        int milliseconds;
    } cases[] = {
        {"absent", QCborValue(QCborValue::Null), 1.0, 0},
        {"plain", QCborMap{{QStringLiteral("opacity"), 0.5}, {QStringLiteral("milliseconds"), 300}}, 0.5, 300},
        {"too opaque", QCborMap{{QStringLiteral("opacity"), 1.7}}, 1.0, 0},
        {"below zero", QCborMap{{QStringLiteral("opacity"), -0.2}, {QStringLiteral("milliseconds"), -5}}, 0.0, 0},
        {"text", QCborMap{{QStringLiteral("opacity"), QStringLiteral("0")}, {QStringLiteral("milliseconds"), QStringLiteral("9")}}, 1.0, 0},
        {"not finite", QCborMap{{QStringLiteral("opacity"), qQNaN()}, {QStringLiteral("milliseconds"), qInf()}}, 1.0, 0},
        {"too long", QCborMap{{QStringLiteral("milliseconds"), 86400000}}, 1.0, 10000},
        {"decimal duration", QCborMap{{QStringLiteral("milliseconds"), 360.9}}, 1.0, 360},
    };
    for (const auto &c : cases) {
        const FadeArguments f = fadeArguments({QStringLiteral("fade"), c.argument});
        EXPECT_EQ(f.opacity, c.opacity) << c.name;
        EXPECT_EQ(f.milliseconds, c.milliseconds) << c.name;
    }
}

TEST_F(ReminderPopupTest, fade_replies_when_the_animation_has_ended)
{
    QElapsedTimer clock;
    clock.start();
    // The 300 ms asked for lie well above the limit of 100, so a reply that waited for them would
    // be noticed.
    call(QStringLiteral("fade"), {{QStringLiteral("opacity"), 1.0}, {QStringLiteral("milliseconds"), 300}});
    EXPECT_LT(clock.elapsed(), 100) << "without a panel the reply comes at once";

    call(QStringLiteral("show"), frame(400, 12, 480, 97));
    clock.restart();
    call(QStringLiteral("fade"), {{QStringLiteral("opacity"), 1.0}, {QStringLiteral("milliseconds"), 120}});
    // The limit lies 10 ms below the 120 asked for, so a timer that fires slightly early still
    // passes.
    EXPECT_GE(clock.elapsed(), 110);
    EXPECT_DOUBLE_EQ(popup->panel()->windowOpacity(), 1.0);
    // The opacity is sent as an integer, which must count as a number and not fall back to 1.0.
    call(QStringLiteral("fade"), {{QStringLiteral("opacity"), 0}});
    EXPECT_EQ(popup->panel()->windowOpacity(), 0.0) << "no duration: at once";
}

TEST_F(ReminderPopupTest, took_focus_when_active_now_and_not_at_adoption)
{
    EXPECT_TRUE(call(QStringLiteral("tookFocus")).isFalse());
    call(QStringLiteral("show"), frame(400, 12, 480, 97));
    // The flag was false when show adopted the view and is true now; this change is what counts as
    // having taken the focus.
    active = true;
    EXPECT_TRUE(call(QStringLiteral("tookFocus")).isTrue());
}

TEST_F(ReminderPopupTest, close_replies_first_and_tears_down_on_a_later_turn)
{
    call(QStringLiteral("show"), frame(400, 12, 480, 97));
    // A QPointer turns null when its object is deleted, so it can show below that the panel is
    // gone.
    QPointer<QuietPanel> panel = popup->panel();
    EXPECT_TRUE(call(QStringLiteral("close")).isNull());
    EXPECT_EQ(shutdowns, 0) << "torn down inside the channel call";
    // Waiting runs the event loop, in which the postponed teardown takes place. Both the shutdown
    // callback and the deletion of the panel must have happened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shutdowns == 1 && !panel; }, 1000));
    EXPECT_TRUE(window->holdsContentView()) << "the view is no longer in the panel";

    call(QStringLiteral("close"));
    // Gives a second teardown time to run, if one was wrongly scheduled, before the count is
    // checked.
    QTest::qWait(30);
    EXPECT_EQ(shutdowns, 1) << "a second close does nothing";
    // Method names are matched with their case.
    EXPECT_THROW(call(QStringLiteral("Close")), MissingPluginException);
}
