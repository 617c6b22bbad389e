/*
 * Takes a reminder card from opening to closing and checks the calls it sends to its host and to
 * main, its log lines and the time it takes. make() builds a WellnessPopupLife with short timings,
 * and while run() is in progress the tests feed it heights, hovering, done or dismissal. The two
 * channel handlers record each call as text in order of arrival, so a whole run can be compared as
 * a list.
 */
#include "app/main/wellness_window.h"
#include "platform/channels/method_channel.h"
#include "tests/support/fake_displays.h"
#include "tests/support/fake_root_view.h"
#include "tests/support/in_process_window_messenger.h"
#include "tests/support/log_text.h"
#include "tests/support/wait.h"

#include <QCborMap>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

namespace {

ReminderPopupData posture(bool preview = false)
{
    return {"posture", "Check Your Posture", "Stand up and straighten your back", "arrowBigUpDash", ReminderTone::tide, preview};
}

class WellnessLifeTest : public ::testing::Test
{
protected:
    WellnessLifeTest()
    {
        test::startLog();
        // The log may already hold lines from earlier tests; log() skips everything before this
        // point.
        _logStart = test::logText().size();
        displays.displays = {test::FakeDisplays::display("0", {1440, 900}, QPointF(0, 25), QSizeF(1440, 875))};
        // The channel object is a temporary, yet the handler keeps answering after it is gone
        // because it is registered with the messenger.
        MethodChannel(QStringLiteral("lumivanta/popup"), popupHost).setMethodCallHandler([this](MethodCall call) {
            return hostAnswer(std::move(call));
        });
        MethodChannel(QStringLiteral("main"), channels).setMethodCallHandler([this](MethodCall call) { return mainAnswer(std::move(call)); });
    }
    // Deleted in the destructor body, while the fake root view that hands out the widget still
    // exists.
    ~WellnessLifeTest() override { delete root.rootWidget(); }

    QCoro::Task<QCborValue> hostAnswer(MethodCall call)
    {
        // A call without an argument is recorded with "null", as in "close null".
        hostCalls << call.method + QLatin1Char(' ') + call.argument.toDiagnosticNotation();
        co_return call.method == QLatin1String("tookFocus") ? QCborValue(tookFocus) : QCborValue();
    }
    QCoro::Task<QCborValue> mainAnswer(MethodCall call)
    {
        // Recorded before the failure, so a call that main refuses still appears in mainCalls.
        mainCalls << call.method + QLatin1Char(' ') + call.argument.toDiagnosticNotation();
        if (failMain)
            throw PlatformException(QStringLiteral("error"), QStringLiteral("main is gone"));
        co_return QCborValue();
    }

    // The tests' time limits are worked out from these values, so changing one means recalculating
    // those limits.
    std::unique_ptr<WellnessPopupLife> make(ReminderPopupData data, QString language = QStringLiteral("en"))
    {
        WellnessPopupLife::Timings t;
        t.heightWait = 60ms;
        t.beforeFadeIn = 1ms;
        t.unhoveredTime = 200ms;
        t.clockStep = 10ms;
        t.afterDone = 30ms;
        return std::make_unique<WellnessPopupLife>(std::move(data), language, WellnessPopupLife::Deps{&popupHost, &channels, &displays, &root,
                                                                  [this](std::exception_ptr, QString) { return countReport(); }}, t);
    }
    QString log() const { return test::logText().mid(_logStart); }
    QCoro::Task<> countReport()
    {
        ++reports;
        co_return;
    }

    int reports = 0;
    InProcessMessenger popupHost;
    test::InProcessWindowMessenger channels;
    test::FakeDisplays displays;
    test::FakeRootView root;
    QStringList hostCalls, mainCalls;
    bool tookFocus = false;
    bool failMain = false;

private:
    qsizetype _logStart = 0;
};

// The frame used while no height has been reported. The card is centred on the 1440 wide display:
// (1440 - 480) / 2 = 480.
const char *frame97 = "show {\"x\": 480.0, \"y\": 12.0, \"width\": 480.0, \"height\": 97.0}";

} // namespace

TEST(WellnessWindowArguments, reads_the_language_and_the_payload)
{
    const QString payload = posture().encode();
    EXPECT_EQ(readWellnessWindowArguments("quick_window|de|" + payload).reminder, posture());
    EXPECT_EQ(readWellnessWindowArguments("quick_window|de|" + payload).languageCode, QStringLiteral("de"));
    // A blank language falls back to English instead of being passed on as a space.
    EXPECT_EQ(readWellnessWindowArguments("quick_window| |" + payload).languageCode, QStringLiteral("en"));
    // A payload that is absent, blank or unreadable yields no reminder, and none of these
    // arguments may throw.
    for (const char *argument : {"quick_window|de", "quick_window|de| ", "quick_window|de|!!", "quick_window"})
        EXPECT_FALSE(readWellnessWindowArguments(QString::fromLatin1(argument)).reminder) << argument;
}

TEST_F(WellnessLifeTest, without_a_height_the_card_keeps_its_first_frame_fades_in_and_times_out)
{
    auto life = make(posture());
    QElapsedTimer clock;
    clock.start();
    test::wait(life->run());
    // 60 ms waiting for a height that never comes, then 200 ms without hovering.
    EXPECT_GE(clock.elapsed(), 200 + 60);
    EXPECT_EQ(hostCalls, QStringList({frame97, "fade {\"opacity\": 1.0, \"milliseconds\": 300}", "tookFocus null",
                                      "fade {\"opacity\": 0.0, \"milliseconds\": 360}", "close null"}));
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] reminder: window for posture starting")));
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] reminder: closing posture (timeout)")));
    EXPECT_FALSE(log().contains(QStringLiteral("took the foreground")));
    EXPECT_TRUE(mainCalls.isEmpty());
}

TEST_F(WellnessLifeTest, the_first_height_resizes_the_card_and_a_stolen_focus_is_logged)
{
    tookFocus = true;
    auto life = make(posture(true));
    // The task starts running at once and stops at its first wait, so both heights arrive while
    // the card is already in progress.
    QCoro::Task<> running = life->run();
    life->onHeight(70);
    life->onHeight(120);
    test::wait(std::move(running));
    // The five calls of a card without a height plus one more "show" for 70; the 120 adds nothing.
    EXPECT_EQ(hostCalls.size(), 6) << "later heights are ignored";
    ASSERT_GE(hostCalls.size(), 2);
    EXPECT_EQ(hostCalls[1], QStringLiteral("show {\"x\": 480.0, \"y\": 12.0, \"width\": 480.0, \"height\": 70.0}"));
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] reminder: window for posture (preview) starting")));
    EXPECT_TRUE(log().contains(QStringLiteral("WARN  [main] focus: reminder window took the foreground")));
}

TEST_F(WellnessLifeTest, done_reports_to_main_unless_a_preview_and_closes_after_a_moment)
{
    // A preview must not reach main at all, while a failing main must neither keep the card open
    // nor change its close reason.
    const struct
    {
        bool preview;
        bool failMain;
        QStringList mainCalls;
    } cases[] = {
        {false, false, {"reminder_done {\"id\": \"posture\"}"}},
        {true, false, {}},
        {false, true, {"reminder_done {\"id\": \"posture\"}"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preview ? "preview" : c.failMain ? "failing main" : "reported");
        mainCalls.clear();
        failMain = c.failMain;
        reports = 0;
        auto life = make(posture(c.preview));
        // 80 ms falls after the 60 ms height wait and inside the 200 ms clock. With 30 ms after
        // done the card closes at about 110 ms, whereas the time-out could not come before 260.
        QTimer::singleShot(80, [&] { life->onDone(); });
        QElapsedTimer clock;
        clock.start();
        test::wait(life->run());
        EXPECT_LT(clock.elapsed(), 190) << "closed before the time-out";
        EXPECT_EQ(mainCalls, c.mainCalls);
        EXPECT_EQ(life->closeReason(), QStringLiteral("done"));
        // log() covers all cases run so far, so the failing case has to stay last; a case after it
        // would still find its error line.
        EXPECT_EQ(log().contains(QStringLiteral("ERROR [main] reminder: reporting done for posture failed")), c.failMain);
        EXPECT_EQ(reports, c.failMain ? 1 : 0) << "a failed report goes straight to error tracking";
    }
}

TEST_F(WellnessLifeTest, hovering_stops_the_clock_and_dismissing_closes_at_once)
{
    auto life = make(posture());
    QTimer::singleShot(90, [&] { life->onHover(true); });
    // Hovering lasts from 90 to 390 ms, so 300 ms are added to the usual 260.
    QTimer::singleShot(390, [&] { life->onHover(false); });
    QElapsedTimer clock;
    clock.start();
    test::wait(life->run());
    // The clock samples the hover once a 10 ms step: each hover edge may fall a step either way.
    EXPECT_GE(clock.elapsed(), 60 + 200 + 300 - 2 * 10);

    auto dismissed = make(posture());
    // As with done, 80 ms is past the height wait, so the card is dismissed while its clock runs.
    QTimer::singleShot(80, [&] { dismissed->onDismiss(); });
    clock.restart();
    test::wait(dismissed->run());
    EXPECT_LT(clock.elapsed(), 190);
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] reminder: closing posture (dismissed)")));
}
