#include "core/errors.h"
#include "platform/dbus_idle_source.h"
#include "platform/x11_idle_source.h"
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

TEST(IdleSource, x11_screen_saver_reads_the_servers_idle_time)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QProcess server;
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("320x240x24")});
    ASSERT_TRUE(server.waitForStarted(5000));
    while (!server.canReadLine() && server.waitForReadyRead(5000)) {
    }
    const QByteArray display = ':' + server.readLine().trimmed();
    {
        QString reason;
        auto source = X11IdleSource::open(display, &reason);
        ASSERT_NE(source, nullptr) << reason.toStdString();
        QTest::qWait(1600);
        EXPECT_GE(test::wait(source->idleSeconds()).value_or(-1), 1);

        Display *input = XOpenDisplay(display.constData());
        ASSERT_NE(input, nullptr);
        XResetScreenSaver(input); // resets the idle counter as input does
        XSync(input, False);
        XCloseDisplay(input);
        EXPECT_EQ(test::wait(source->idleSeconds()), 0);
    }
    server.terminate();
    server.waitForFinished(5000);
}
