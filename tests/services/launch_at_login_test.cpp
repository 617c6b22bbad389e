/*
 * Runs LaunchAtLogin against an in-process host that records the method calls it receives.
 * Facility and host meet on one messenger through the channel "launch_at_startup", so a test
 * judges the facility by the recorded lines and by the exceptions it throws. The host's answer has
 * to be set before the facility is used, because the handler returns it at the moment of the
 * query.
 */
#include "app/services/launch_at_login.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// A host that records the calls it gets and answers the query with `answer`.
struct RecordingHost
{
    QStringList calls;
    QCborValue answer = QCborValue(false);
};

// Appends the flag to the recorded line if the argument holds a boolean setEnabledValue, which
// gives "launchAtStartupSetEnabled true". The host is held by pointer and must outlive the task.
QCoro::Task<QCborValue> answerCall(RecordingHost *host, MethodCall call)
{
    QString line = call.method;
    if (const auto v = codec::boolean(call.argument, QStringLiteral("setEnabledValue")))
        line += *v ? QStringLiteral(" true") : QStringLiteral(" false");
    host->calls << line;
    if (call.method == QLatin1String("launchAtStartupIsEnabled"))
        co_return host->answer;
    co_return QCborValue(QCborValue::Null);
}

struct Rig
{
    Rig()
    {
        // The handler captures this, so a Rig must stay where it was built.
        MethodChannel(QStringLiteral("launch_at_startup"), messenger).setMethodCallHandler([this](MethodCall call) {
            return answerCall(&host, std::move(call));
        });
        facility.prepare(messenger);
    }
    InProcessMessenger messenger;
    RecordingHost host;
    LaunchAtLogin facility;
};
} // namespace

TEST(LaunchAtLogin, asks_first_and_sends_only_a_change_that_is_needed)
{
    const struct
    {
        bool registered;
        bool enable;
        QStringList calls;
    } cases[] = {
        {false, true, {"launchAtStartupIsEnabled", "launchAtStartupSetEnabled true"}},
        {true, true, {"launchAtStartupIsEnabled"}},
        {true, false, {"launchAtStartupIsEnabled", "launchAtStartupSetEnabled false"}},
        {false, false, {"launchAtStartupIsEnabled"}},
    };
    for (const auto &c : cases) {
        Rig rig;
        rig.host.answer = QCborValue(c.registered);
        test::wait(c.enable ? rig.facility.enable() : rig.facility.disable());
        EXPECT_EQ(rig.host.calls.join(" | ").toStdString(), c.calls.join(" | ").toStdString());
    }
}

TEST(LaunchAtLogin, an_empty_answer_or_a_missing_channel_is_a_failure)
{
    // None of these is a CBOR boolean, and neither 1 nor the text "true" is converted to one.
    for (const QCborValue &answer : {QCborValue(QCborValue::Null), QCborValue(1), QCborValue(QStringLiteral("true"))}) {
        Rig rig;
        rig.host.answer = answer;
        EXPECT_THROW(test::wait(rig.facility.isEnabled()), AppError);
        EXPECT_THROW(test::wait(rig.facility.enable()), AppError);
        EXPECT_FALSE(rig.host.calls.join(" ").contains("launchAtStartupSetEnabled")); // never sets on a bad answer
    }

    LaunchAtLogin unprepared;
    EXPECT_THROW(test::wait(unprepared.isEnabled()), AppError);
    // This messenger has no handler, so the error is now MissingPluginException.
    InProcessMessenger noHost;
    unprepared.prepare(noHost);
    EXPECT_THROW(test::wait(unprepared.disable()), MissingPluginException);
}
