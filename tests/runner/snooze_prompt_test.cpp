/*
 * Checks how a window's content view moves into a quiet panel and back, first by calling the
 * prompt directly and then through a method channel. The fixture shows a window with a focused
 * editor, and the prompt learns from a callback whether the application is active, so a test
 * steers it with one flag. Two things last from the first show to the next end: the saved window
 * frame and the answer about activity. The looping tests therefore end one round before the next
 * one shows.
 */
#include "runner/main_window.h"
#include "runner/snooze_prompt.h"
#include "tests/support/wait.h"

#include <QCborMap>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// Leaves out a key whose value is undefined, so frame(100, QCborValue(), 460, 140) gives a map
// without y. A null would still be inserted.
QCborMap frame(QCborValue x, QCborValue y, QCborValue width, QCborValue height)
{
    QCborMap m;
    const std::pair<const char *, QCborValue *> entries[] = {{"x", &x}, {"y", &y}, {"width", &width}, {"height", &height}};
    for (const auto &[key, value] : entries)
        if (!value->isUndefined())
            m.insert(QLatin1String(key), *value);
    return m;
}

// Folds three outcomes into one comparable string: "ok", "code: message" or "not implemented". The
// reply's value is dropped, and an exception of another type passes through to the test.
QString errorCode(MethodChannel &channel, const QString &method, const QCborValue &argument)
{
    try {
        test::wait(channel.invokeMethod(method, argument));
        return QStringLiteral("ok");
    } catch (const PlatformException &e) {
        return e.code + QStringLiteral(": ") + e.message;
    } catch (const MissingPluginException &) {
        return QStringLiteral("not implemented");
    }
}

class SnoozePromptTest : public ::testing::Test
{
protected:
    SnoozePromptTest() : prompt(&window, [this] { return active; })
    {
        window.setGeometry(100, 80, 1200, 800);
        editor = new QLineEdit;
        window.contentView()->setRootWidget(editor);
        window.show();
        editor->setFocus();
    }

    // Declared before the prompt, which is given its address, so the window is built first and
    // destroyed last.
    RuntimeWindow window;
    QLineEdit *editor;
    bool active = false;
    SnoozePrompt prompt;
};
} // namespace

TEST_F(SnoozePromptTest, show_moves_the_content_into_the_panel_and_end_brings_it_back)
{
    prompt.show(QRectF(800, 640, 460, 140));
    QuietPanel *panel = prompt.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->content(), window.contentView());
    EXPECT_EQ(editor->window(), panel);
    EXPECT_EQ(panel->geometry(), QRect(800, 640, 460, 140));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(window.isVisible()) << "the main window is ordered out";

    // A second show only moves the panel.
    window.setGeometry(0, 0, 300, 300);
    // The window's frame has just changed, so saving it again here would make end restore 300 x
    // 300 instead of 1200 x 800.
    prompt.show(QRectF(10, 20, 460, 140));
    EXPECT_EQ(panel->geometry(), QRect(10, 20, 460, 140));

    EXPECT_FALSE(prompt.end());
    EXPECT_TRUE(window.holdsContentView());
    EXPECT_EQ(editor->window(), &window);
    EXPECT_EQ(window.geometry(), QRect(100, 80, 1200, 800)) << "the frame saved at the first show comes back";
    EXPECT_FALSE(window.isVisible()) << "end never shows the main window";
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window.focusWidget(), editor);
    EXPECT_FALSE(prompt.end()) << "a second end has nothing to put back";
}

TEST_F(SnoozePromptTest, end_tells_whether_the_application_became_active_meanwhile)
{
    const struct
    {
        // A true result needs both an inactive application at the first show and an active one at
        // the end.
        bool atShow, atEnd, expected;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}, {true, false, false}};
    for (const auto &c : cases) {
        active = c.atShow;
        prompt.show(QRectF(0, 0, 460, 140));
        // With {false, true, true}, keeping this second answer instead would turn the result of
        // end to false.
        active = !c.atShow; // a second show keeps the first answer
        prompt.show(QRectF(0, 0, 460, 140));
        active = c.atEnd;
        EXPECT_EQ(prompt.end(), c.expected) << c.atShow << c.atEnd;
    }
}

TEST_F(SnoozePromptTest, channel_rejects_bad_frames_and_unknown_methods)
{
    InProcessMessenger messenger;
    MethodChannel host(QStringLiteral("lumivanta/prompt"), messenger);
    host.setMethodCallHandler([this](MethodCall call) { return prompt.handle(std::move(call)); });
    MethodChannel channel(QStringLiteral("lumivanta/prompt"), messenger);

    const QString bad = QStringLiteral("bad_arguments: show needs x, y, width, height");
    // The first row passes CBOR integers and the main window test passes doubles, so both must be
    // accepted. 1e300 is finite but far beyond the range of an int.
    const struct
    {
        const char *name;
        QCborValue argument;
        QString expected;
    } cases[] = {
        {"whole numbers", frame(100, 50, 460, 140), "ok"},
        {"y missing", frame(100, QCborValue(), 460, 140), bad},
        {"text", frame(100, QStringLiteral("50"), 460, 140), bad},
        {"not a number", frame(qQNaN(), 50, 460, 140), bad},
        {"infinite", frame(100, 50, qInf(), 140), bad},
        {"negative", frame(-1.0, 50, 460, 140), bad},
        {"huge", frame(100, 50, 1e300, 140), bad},
        {"no argument", QCborValue(QCborValue::Null), bad},
    };
    for (const auto &c : cases) {
        // Brings the content back after the accepted first row; otherwise holdsContentView would
        // still be false in the rejected rows.
        prompt.end();
        EXPECT_EQ(errorCode(channel, QStringLiteral("show"), c.argument), c.expected) << c.name;
        EXPECT_EQ(window.holdsContentView(), c.expected != QStringLiteral("ok")) << c.name << ": a bad frame changed nothing";
    }
    EXPECT_TRUE(test::wait(channel.invokeMethod(QStringLiteral("end"))).isFalse());
    // Method names are matched by case, so "End" does not reach "end".
    EXPECT_EQ(errorCode(channel, QStringLiteral("End"), {}), QStringLiteral("not implemented"));
    EXPECT_EQ(errorCode(channel, QStringLiteral("hide"), {}), QStringLiteral("not implemented"));
}

TEST(MainWindow, answers_the_prompt_channel_on_the_host_messenger)
{
    // The test sets no handler, so the replies below depend on the one that comes with the main
    // window.
    MainWindow window;
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.size(), QSize(1200, 800));
    MethodChannel channel(QStringLiteral("lumivanta/prompt"), hostMessenger());
    test::wait(channel.invokeMethod(QStringLiteral("show"), frame(800.0, 640.0, 460.0, 140.0)));
    EXPECT_EQ(window.snoozePrompt()->panel()->content(), window.contentView());
    test::wait(channel.invokeMethod(QStringLiteral("end")));
    EXPECT_TRUE(window.holdsContentView());
}
