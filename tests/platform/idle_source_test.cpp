#include "core/errors.h"
#include "platform/dbus_idle_source.h"
#include "platform/x11_idle_source.h"
#include "tests/support/eventually.h"
#include "tests/support/private_bus.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

using namespace lumivanta;
using test::FakeDBusService;
using test::PrivateBus;

TEST(IdleSource, without_a_display_or_a_bus_the_factory_chooses_none)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs the offscreen platform and no session bus";
    std::unique_ptr<IdleSource> source = createIdleSource();
    EXPECT_TRUE(source->name().startsWith(QLatin1String("none")));
    EXPECT_EQ(test::wait(source->idleSeconds()), std::nullopt);
}

TEST(IdleSource, milliseconds_round_to_the_nearest_second)
{
    const std::pair<unsigned long, int> cases[] = {{0, 0}, {499, 0}, {500, 1}, {299'499, 299}, {299'500, 300}};
    for (const auto &[ms, seconds] : cases)
        EXPECT_EQ(secondsFromMilliseconds(ms), seconds) << ms;
    // The level an alarm waits for: the first millisecond that counts as the whole seconds.
    for (const int seconds : {1, 5, 300}) {
        EXPECT_EQ(secondsFromMilliseconds(firstMillisecondOf(seconds)), seconds) << seconds;
        EXPECT_EQ(secondsFromMilliseconds(firstMillisecondOf(seconds) - 1), seconds - 1) << seconds;
    }
}

TEST(IdleSource, session_bus_query_prefers_mutter_and_truncates)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    QString reason;
    EXPECT_EQ(DBusIdleSource::probe(bus.connect(), &reason), nullptr);
    EXPECT_EQ(reason, "no idle query on the session bus");

    FakeDBusService screenSaver(bus, QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"));
    screenSaver.on(QStringLiteral("GetSessionIdleTime"), [](const QDBusMessage &call) { return call.createReply(7u); });
    auto source = DBusIdleSource::probe(bus.connect(), &reason);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(test::wait(source->idleSeconds()), 7);

    FakeDBusService mutter(bus, QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"));
    qulonglong idleMs = 5'999;
    mutter.on(QStringLiteral("GetIdletime"), [&](const QDBusMessage &call) { return call.createReply(idleMs); });
    source = DBusIdleSource::probe(bus.connect(), &reason);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->name(), "org.gnome.Mutter.IdleMonitor");
    EXPECT_EQ(test::wait(source->idleSeconds()), 5);

    // A reply of another shape or an error is a failed measurement.
    mutter.on(QStringLiteral("GetIdletime"), [](const QDBusMessage &call) { return call.createReply(QStringLiteral("5000")); });
    EXPECT_THROW(test::wait(source->idleSeconds()), AppError);
    mutter.on(QStringLiteral("GetIdletime"), [](const QDBusMessage &call) {
        return call.createErrorReply(QDBusError::AccessDenied, QStringLiteral("no"));
    });
    EXPECT_THROW(test::wait(source->idleSeconds()), AppError);
}

namespace {
// An X server of its own for a test; `display` stays empty when there is none.
struct OwnXServer
{
    OwnXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("320x240x24")});
        if (!server.waitForStarted(5000))
            return;
        while (!server.canReadLine() && server.waitForReadyRead(5000)) {
        }
        display = ':' + server.readLine().trimmed();
    }
    ~OwnXServer()
    {
        server.terminate();
        server.waitForFinished(5000);
    }
    // Resets the server's idle time as input does.
    void resetIdleTime() const
    {
        Display *input = XOpenDisplay(display.constData());
        ASSERT_NE(input, nullptr);
        XResetScreenSaver(input);
        XSync(input, False);
        XCloseDisplay(input);
    }

    QProcess server;
    QByteArray display;
};

// A screen-saver source on an X server of its own.
class X11IdleSourceOnXvfb : public testing::Test
{
protected:
    void SetUp() override
    {
        if (x.display.size() < 2)
            GTEST_SKIP() << "no Xvfb";
        QString reason;
        source = X11IdleSource::open(x.display, &reason);
        ASSERT_NE(source, nullptr) << reason.toStdString();
    }

    const OwnXServer x;
    std::unique_ptr<X11IdleSource> source;
};
} // namespace

TEST_F(X11IdleSourceOnXvfb, screen_saver_reads_the_servers_idle_time)
{
    QTest::qWait(1600);
    EXPECT_GE(test::wait(source->idleSeconds()).value_or(-1), 1);
    x.resetIdleTime();
    EXPECT_EQ(test::wait(source->idleSeconds()), 0);
}

TEST_F(X11IdleSourceOnXvfb, sync_alarm_reports_a_level_reached_and_the_input_that_ends_it)
{
    IdleAlarm *alarm = source->alarm();
    ASSERT_NE(alarm, nullptr) << "the server has a SYNC counter IDLETIME";
    std::vector<std::int64_t> crossings;
    alarm->onCrossing = [&](std::int64_t idleMs) {
        crossings.push_back(idleMs);
        // At once, as a service arms for the return: still idle, at the very level the server saw
        // (its counter may keep that value for the rest of the millisecond), that is not below it.
        if (crossings.size() == 1)
            alarm->arm(idleMs, IdleAlarm::Crossing::fellBelow);
    };
    const auto seen = [&](std::size_t n) { return test::eventually([&] { return crossings.size() >= n; }); };

    x.resetIdleTime();
    alarm->arm(700, IdleAlarm::Crossing::reached);
    ASSERT_TRUE(seen(1));
    EXPECT_GE(crossings[0], 700);
    EXPECT_LT(crossings[0], 1500);
    QTest::qWait(200);
    EXPECT_EQ(crossings.size(), 1u);

    x.resetIdleTime();
    ASSERT_TRUE(seen(2));
    EXPECT_LT(crossings[1], crossings[0]);

    // Reached already when armed: at once; disarmed: never.
    QTest::qWait(400);
    alarm->arm(300, IdleAlarm::Crossing::reached);
    ASSERT_TRUE(seen(3));
    alarm->arm(100, IdleAlarm::Crossing::fellBelow);
    alarm->disarm();
    x.resetIdleTime();
    QTest::qWait(300);
    EXPECT_EQ(crossings.size(), 3u);
}
