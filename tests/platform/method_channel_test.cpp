/*
 * Exercises method calls over an in-process messenger, from the client's invokeMethod through the
 * codec and the handler back to a value or an exception. Server and client are separate channel
 * objects that meet through the same channel name on the same messenger. The codec is also fed
 * broken frames and numbers at the edge of the 64-bit range.
 */
#include "platform/channels/method_channel.h"
#include "tests/support/wait.h"

#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace lumivanta;

namespace {
// As this is a coroutine, its exceptions are kept in the returned task and appear when the task is
// awaited, not at the call itself. Each method name stands for one outcome: a value, a deliberate
// error, an unexpected error or an unknown method.
QCoro::Task<QCborValue> echoHandler(MethodCall call)
{
    if (call.method == QLatin1String("echo"))
        co_return call.argument;
    if (call.method == QLatin1String("refuse"))
        throw PlatformException(QStringLiteral("bad_arguments"), QStringLiteral("no"));
    if (call.method == QLatin1String("crash"))
        throw std::runtime_error("broken");
    throw MissingPluginException(call.method);
}
} // namespace

TEST(MethodChannel, round_trips_values_errors_and_not_implemented)
{
    InProcessMessenger messenger;
    MethodChannel server(QStringLiteral("c"), messenger);
    server.setMethodCallHandler(echoHandler);
    MethodChannel client(QStringLiteral("c"), messenger);

    QCborMap arg;
    arg.insert(QStringLiteral("n"), 3);
    arg.insert(QStringLiteral("x"), 2.5);
    arg.insert(QStringLiteral("b"), true);
    arg.insert(QStringLiteral("s"), QStringLiteral("ä"));
    const QCborValue back = test::wait(client.invokeMethod(QStringLiteral("echo"), arg));
    EXPECT_TRUE(back.toMap().value(QStringLiteral("n")).isInteger()); // whole numbers stay integers
    EXPECT_EQ(back, QCborValue(arg));

    try {
        test::wait(client.invokeMethod(QStringLiteral("refuse")));
        FAIL();
    } catch (const PlatformException &e) {
        EXPECT_EQ(e.code, QStringLiteral("bad_arguments"));
    }
    EXPECT_THROW(test::wait(client.invokeMethod(QStringLiteral("other"))), MissingPluginException);
    // An ordinary std::runtime_error from the handler must also reach the client as a
    // PlatformException, rather than escape or leave the call unanswered.
    EXPECT_THROW(test::wait(client.invokeMethod(QStringLiteral("crash"))), PlatformException);
    // A channel without a handler must look the same to the caller as a handler that does not know
    // the method.
    MethodChannel nobody(QStringLiteral("none"), messenger);
    EXPECT_THROW(test::wait(nobody.invokeMethod(QStringLiteral("x"))), MissingPluginException);
}

TEST(MethodChannel, reply_never_arrives_inside_the_callers_stack)
{
    InProcessMessenger messenger;
    MethodChannel server(QStringLiteral("c"), messenger);
    server.setMethodCallHandler(echoHandler);
    MethodChannel client(QStringLiteral("c"), messenger);
    bool done = false;
    client.invokeMethod(QStringLiteral("echo")).then([&](const QCborValue &) { done = true; });
    // Checked before the event loop runs again; a caller may rely on its own code finishing before
    // the reply is handled. The wait below then runs the loop and lets the reply in.
    EXPECT_FALSE(done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));
}

TEST(MessageCodec, rejects_truncated_and_foreign_frames)
{
    const QByteArray good = codec::encodeMethodCall({QStringLiteral("m"), QCborValue(QCborValue::Null)});
    // Besides cut-off and random bytes, the list holds well-formed CBOR of the wrong shape: a bare
    // 42 instead of a map, and a map whose method is a number instead of a string.
    const QList<QByteArray> bad = {good.left(good.size() - 2), QByteArray("not cbor at all"), QByteArray(),
                                   QCborValue(42).toCbor(),
                                   QCborValue(QCborMap{{QStringLiteral("method"), 7}}).toCbor()};
    for (const QByteArray &frame : bad)
        EXPECT_THROW(codec::decodeMethodCall(frame), FormatException) << frame.toHex().toStdString();
    // The length is given because the data contains a zero byte, at which the array would
    // otherwise end.
    EXPECT_THROW(codec::decodeEnvelope(QByteArray("\xff\x00", 2), QStringLiteral("m")), FormatException);

    InProcessMessenger messenger;
    MethodChannel server(QStringLiteral("c"), messenger);
    server.setMethodCallHandler(echoHandler);
    // A frame that cannot be decoded is still answered, with an error envelope, so the sender is
    // not left waiting.
    const QByteArray reply = test::wait(messenger.send(QStringLiteral("c"), QByteArray("garbage")));
    EXPECT_THROW(codec::decodeEnvelope(reply, QStringLiteral("?")), PlatformException);
}

TEST(MessageCodec, an_integer_entry_is_a_whole_number_that_fits_in_64_bits)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The range is lopsided: -2^63 is the smallest 64-bit integer and fits, while 2^63 is one more
    // than the largest. Converting a double outside the range is undefined in C++, so it must be
    // checked before the cast. A double counts when it is whole, so 4.0 gives 4 and 2.5 gives
    // none; the text "7" is not converted.
    const struct
    {
        QCborValue value;
        std::optional<qint64> integer;
    } cases[] = {
        {QCborValue(7), 7},
        {QCborValue(std::numeric_limits<qint64>::min()), std::numeric_limits<qint64>::min()},
        {QCborValue(4.0), 4},
        {QCborValue(-0x1p63), std::numeric_limits<qint64>::min()},
        {QCborValue(0x1p62), qint64(1) << 62},
        {QCborValue(0x1p63), std::nullopt},
        {QCborValue(1e300), std::nullopt},
        {QCborValue(-1e300), std::nullopt},
        {QCborValue(inf), std::nullopt},
        {QCborValue(-inf), std::nullopt},
        {QCborValue(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {QCborValue(2.5), std::nullopt},
        {QCborValue(QStringLiteral("7")), std::nullopt},
    };
    for (const auto &c : cases) {
        QCborMap argument;
        argument.insert(QStringLiteral("n"), c.value);
        EXPECT_EQ(codec::integer(argument, QStringLiteral("n")), c.integer) << c.value.toDiagnosticNotation().toStdString();
    }
}
