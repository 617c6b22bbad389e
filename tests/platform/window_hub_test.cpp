/*
 * Runs the hub against real processes and sockets: the built program, a script that stays silent,
 * and a bare local socket posing as a window. The fixture only creates the hub in start(), so a
 * test must call that before it touches hub. Requests go through test::wait, which hands back
 * their result or throws their error. Frame cutting and decoding are also tested alone, without a
 * hub.
 */
#include "platform/channels/method_channel.h"
#include "platform/hub_frames.h"
#include "platform/window_hub.h"
#include "tests/support/wait.h"

#include <QCborMap>
#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

namespace {

class WindowHubTest : public ::testing::Test
{
protected:
    // The warn callback writes into the fixture's own list, so a test can count what the hub
    // complained about. The socket is created under the temporary folder, which gives each test
    // its own.
    void start(QString program, std::chrono::milliseconds startTimeout = 10s)
    {
        WindowHub::Options options;
        options.program = std::move(program);
        options.startTimeout = startTimeout;
        options.killGrace = 200ms;
        options.warn = [this](const QString &text) { warnings << text; };
        hub = std::make_unique<WindowHub>(options);
        hub->listen(folder.path());
    }
    // A program that takes the window's arguments and never reports in.
    QString silentProgram()
    {
        const QString path = folder.filePath(QStringLiteral("silent.sh"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // exec replaces the shell, so the process the hub started is the sleep itself and ending
        // it leaves no child behind.
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Members are destroyed in reverse order: the hub goes first, while the warning list its
    // callback writes to and the folder with its socket still exist.
    QTemporaryDir folder;
    QStringList warnings;
    std::unique_ptr<WindowHub> hub;
};

} // namespace

TEST(HubFrames, cut_a_stream_into_frames_and_refuse_oversized_ones)
{
    const QByteArray one = hub::encodeFrame(QCborMap{{QStringLiteral("k"), QStringLiteral("hello")}});
    const QByteArray two = hub::encodeFrame(QCborMap{{QStringLiteral("n"), 2}});
    hub::FrameReader reader;
    const QByteArray stream = one + two;
    // Three bytes at a time split the length and the body of a frame across appends, and one piece
    // may hold the end of the first frame and the start of the second.
    for (qsizetype i = 0; i < stream.size(); i += 3)
        reader.append(stream.mid(i, 3));
    EXPECT_EQ(hub::decodeFrame(*reader.next()).value(QStringLiteral("k")).toString(), QStringLiteral("hello"));
    EXPECT_EQ(hub::decodeFrame(*reader.next()).value(QStringLiteral("n")).toInteger(), 2);
    EXPECT_FALSE(reader.next());

    // The explicit length keeps the zero byte, at which a plain literal would end.
    EXPECT_THROW(hub::decodeFrame(QByteArray("\xff\x00", 2)), FormatException);
    EXPECT_THROW(hub::decodeFrame(QCborValue(3).toCbor()), FormatException) << "not a map";
    hub::FrameReader huge;
    // Only a length is given, 0x7fffffff or 2147483647 bytes: the reader must refuse it at once
    // instead of waiting for the body.
    huge.append(QByteArray("\x7f\xff\xff\xff", 4));
    EXPECT_THROW(huge.next(), FormatException);
}

TEST_F(WindowHubTest, a_child_fetches_its_argument_and_leaves_the_list_when_it_ends)
{
    // The program sits next to the test binary in the build tree.
    start(QCoreApplication::applicationDirPath() + QStringLiteral("/lumivanta"));
    QSignalSpy ended(hub.get(), &WindowHub::windowEnded);
    // A popup without a reminder closes its window at once.
    const qint64 id = test::wait(hub->createWindow(QStringLiteral("quick_window|en"), true));
    EXPECT_GT(hub->processId(id), 0);
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(ended.first().first().toLongLong(), id);
    EXPECT_TRUE(hub->allWindows().isEmpty());
    EXPECT_THROW(test::wait(hub->showWindow(id)), AppError);
}

TEST_F(WindowHubTest, a_child_that_never_reports_in_is_ended_and_its_creation_fails)
{
    // The script would sleep for 30 s, so the short start timeout is what makes the creation fail.
    start(silentProgram(), 300ms);
    // The spy must exist before the creation, because the count is checked afterwards without any
    // more waiting.
    QSignalSpy ended(hub.get(), &WindowHub::windowEnded);
    EXPECT_THROW(test::wait(hub->createWindow(QStringLiteral("multi_window|1440.0,0.0|1|en|light"), true)), AppError);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(hub->allWindows().isEmpty());
}

TEST_F(WindowHubTest, undecodable_frames_are_dropped_and_strangers_cannot_take_a_window)
{
    start(silentProgram(), 2s);
    QLocalSocket stranger;
    stranger.connectToServer(hub->socketPath());
    ASSERT_TRUE(stranger.waitForConnected(2000));
    // A big-endian length of 2 followed by two bytes that are not valid CBOR. The length itself is
    // right, so the reader stays in step and still finds the hello behind it.
    QByteArray junk(4, '\0');
    junk[3] = 2;
    stranger.write(junk + QByteArray("\xff\xff", 2));
    // Claims window 1 although this test creates none. The sequence number 1 must come back as the
    // number replied to.
    QCborMap hello{{hub::kKind, hub::kHello}, {hub::kSeq, 1}, {hub::kWindow, 1}};
    stranger.write(hub::encodeFrame(hello));
    // Waits with the event loop running, which the hub, created in this same thread, needs to
    // answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger.bytesAvailable() > 0; }, 2000));
    hub::FrameReader reader;
    reader.append(stranger.readAll());
    const QCborMap reply = hub::decodeFrame(*reader.next());
    EXPECT_EQ(reply.value(hub::kReplyTo).toInteger(), 1);
    EXPECT_EQ(reply.value(hub::kError).toString(), QStringLiteral("unknown window"));
    // Only the undecodable frame warns; the refused hello gets an error reply instead.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("dropped a frame: ")));
    EXPECT_EQ(QFile(hub->socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
}

TEST_F(WindowHubTest, calls_to_a_channel_nobody_serves_are_not_implemented)
{
    // No window is created, so nothing has registered the channel and the call must end with its
    // own exception type.
    start(silentProgram());
    MethodChannel channel(QStringLiteral("sub_window_9"), *hub);
    EXPECT_THROW(test::wait(channel.invokeMethod(QStringLiteral("close"))), MissingPluginException);
}
