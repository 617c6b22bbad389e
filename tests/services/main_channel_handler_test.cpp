// The "main" channel: what each method does, the log line, and failures that reach the caller.
#include "app/services/main_channel_handler.h"
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <QCborMap>
#include <gtest/gtest.h>
#include <limits>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Puts the handler under test behind a real MethodChannel, on top of the timer fixture. Calls go
// in through call(), and their effects are read from the fixture's windows, navigation and timer
// and from the list done.
class MainChannel : public TimerTest
{
protected:
    MainChannel()
    {
        // The preferences are set before start(). Focus lasts 60 s, and a custom snooze takes 3
        // minutes.
        setPref("focus_duration_minutes", 1);
        setPref("snooze_minutes", 3);
        start();
        MainChannelDeps deps;
        // The dependencies are callbacks, so the timer is looked up when the handler asks for it,
        // not when the handler is built.
        deps.timer = [this]() -> TimerService & { return timer(); };
        deps.windows = [this]() -> WindowControl & { return windows; };
        deps.navigation = [this]() -> NavigationService & { return navigation; };
        deps.markReminderDone = [this](QString id) { return recordDone(std::move(id)); };
        channel.setMethodCallHandler(mainChannelHandler(std::move(deps)));
    }

    QCoro::Task<> recordDone(QString id)
    {
        done << id;
        co_return;
    }

    // A call from another runtime; the reply arrives on a later turn of the event loop.
    QCborValue call(const QString &method, const QCborValue &argument = QCborValue(nullptr))
    {
        return wait(channel.invokeMethod(method, argument));
    }

    static QCborMap map(const QString &key, const QCborValue &value)
    {
        QCborMap m;
        m.insert(key, value);
        return m;
    }

    InProcessMessenger hub;
    // Built from hub, so hub has to stay declared above it.
    MethodChannel channel{QStringLiteral("main"), hub};
    QStringList done;
};

} // namespace

TEST_F(MainChannel, register_and_reminder_done_read_their_arguments)
{
    // A handled call with no result answers null, so null alone does not tell success from an
    // ignored method. The recorded monitor ids do.
    EXPECT_TRUE(call(QStringLiteral("register"), map(QStringLiteral("monitorId"), 3)).isNull());
    call(QStringLiteral("register"), map(QStringLiteral("monitorId"), 4.0)); // a whole number
    // A map without the key is accepted: the call is logged, but no id is added.
    call(QStringLiteral("register"), QCborMap());
    EXPECT_EQ(windows.monitorIds, (QList<int>{3, 4}));

    call(QStringLiteral("reminder_done"), map(QStringLiteral("id"), QStringLiteral("posture")));
    call(QStringLiteral("reminder_done"), QCborMap());
    EXPECT_EQ(done, QStringList{QStringLiteral("posture")});

    // The double 4.0 is logged as 4, the same text a CBOR integer would give.
    EXPECT_EQ(lines({QStringLiteral("ipc")}),
              (QStringList{"ipc: register {monitorId: 3}", "ipc: register {monitorId: 4}", "ipc: register {}",
                           "ipc: reminder_done {id: posture}", "ipc: reminder_done {}"}));
}

TEST_F(MainChannel, bad_arguments_fail_the_call)
{
    const struct
    {
        const char *method;
        QCborValue argument;
    } cases[] = {
        {"register", QCborValue(nullptr)},
        {"register", map(QStringLiteral("monitorId"), QStringLiteral("3"))},
        {"register", map(QStringLiteral("monitorId"), 2.5)},
        {"register", map(QStringLiteral("monitorId"), 1e300)},
        {"register", map(QStringLiteral("monitorId"), -std::numeric_limits<double>::infinity())},
        {"register", map(QStringLiteral("monitorId"), std::numeric_limits<double>::quiet_NaN())},
        {"reminder_done", QCborValue(nullptr)},
        {"reminder_done", map(QStringLiteral("id"), 7)},
    };
    for (const auto &c : cases) {
        try {
            call(QString::fromLatin1(c.method), c.argument);
            ADD_FAILURE() << c.method << " answered a value for " << c.argument.toDiagnosticNotation().toStdString();
        } catch (const PlatformException &e) {
            EXPECT_EQ(e.code, QStringLiteral("bad_arguments"));
        }
    }
    EXPECT_TRUE(windows.monitorIds.isEmpty());
    EXPECT_TRUE(done.isEmpty());
}

TEST_F(MainChannel, focus_ends_the_break_and_starts_the_next_period)
{
    wait(timer().startFocus());
    wait(timer().takeBreak());
    // Drops the window calls made by starting the focus and the break, so that the list below
    // belongs to the "focus" call.
    windows.calls.clear();
    call(QStringLiteral("focus"));
    EXPECT_TRUE(breakRows()[0].wasSkipped);
    EXPECT_EQ(timer()._state.value(), TimerState::focusing);
    EXPECT_EQ(focusRows().size(), 2u);
    // The order counts, and notifySubWindowsToHide is expected twice in a row.
    EXPECT_EQ(windows.calls, (QStringList{"notifySubWindowsToHide", "notifySubWindowsToHide", "hideWindow",
                                          "minimizeWindow", "restoreMainWindowView"}));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
    EXPECT_TRUE(lines({QStringLiteral("ipc")}).contains(QStringLiteral("ipc: focus ")));
}

TEST_F(MainChannel, the_snooze_methods_move_the_break_and_put_the_prompt_away)
{
    const struct
    {
        const char *method;
        int remaining;
        const char *line;
    } cases[] = {
        {"snooze_custom", 180, "timer: break snoozed by 3 min"},
        {"snooze_default", 120, "timer: break snoozed by 2 min"},
        {"snooze_skip", 60, "timer: upcoming break skipped"},
    };
    // 52 of the 60 focus seconds pass, which leaves 8 s and brings up the prompt.
    wait(timer().startFocus());
    run(52);
    for (const auto &c : cases) {
        ASSERT_TRUE(timer()._showSnoozePromptSignal.value()) << c.method;
        windows.calls.clear();
        call(QString::fromLatin1(c.method));
        // The remaining time is replaced, not extended: with 8 s left, a snooze of 3 minutes gives
        // 180, not 188. Skipping the break gives a whole focus period of 60 s again.
        EXPECT_EQ(timer()._remainingTime.value(), c.remaining) << c.method;
        EXPECT_EQ(lines().last(), QString::fromLatin1(c.line));
        // Only the last four window calls are compared, so earlier ones from showing the prompt do
        // not matter.
        EXPECT_EQ(windows.calls.mid(windows.calls.size() - 4),
                  (QStringList{"restoreFromSnooze", "notifySubWindowsToHide", "hideWindow", "minimizeWindow"}));
        EXPECT_EQ(navigation.currentItem.value(), NavigationItem::timer);
        run(c.remaining - 8); // the prompt again, 8 s before the break
    }
    // All three rounds land on the same focus row: two snoozes and one skipped break.
    EXPECT_EQ(focusRows()[0].snoozeCount, 2);
    EXPECT_EQ(focusRows()[0].skipBreakCount, 1);
}

TEST_F(MainChannel, break_shows_the_break_shape_and_other_methods_are_only_logged)
{
    call(QStringLiteral("break"));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("showWindowBreak")});
    windows.calls.clear();
    // An unknown method answers null and does not fail, so a caller cannot tell from the reply
    // that nothing was done.
    EXPECT_TRUE(call(QStringLiteral("close_everything"), map(QStringLiteral("now"), true)).isNull());
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(timer()._state.value(), TimerState::none);
    EXPECT_EQ(lines({QStringLiteral("ipc")}).last(), QStringLiteral("ipc: close_everything {now: true}"));
}

TEST_F(MainChannel, a_failed_step_reaches_the_caller)
{
    MainChannelDeps deps;
    // The co_return after the throw makes this lambda a coroutine, so the error is stored in the
    // task and raised when the task is awaited.
    deps.markReminderDone = [](QString id) -> QCoro::Task<> {
        throw AppError(QStringLiteral("no reminder ") + id);
        co_return;
    };
    // Calls the handler function directly, without a channel, so the AppError arrives with its own
    // type.
    EXPECT_THROW(wait(handleMainChannelCall(deps, MethodCall{QStringLiteral("reminder_done"),
                                                              map(QStringLiteral("id"), QStringLiteral("x"))})),
                 AppError);
}
