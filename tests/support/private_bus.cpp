/*
 * Runs a separate dbus-daemon on a socket in a temporary folder and lets tests put scripted
 * services on it. The constructor writes the configuration, starts the daemon and reads its
 * address from standard output; connect then opens named connections to that address.
 * FakeDBusService takes such a connection, claims a name and answers method calls from its handler
 * table, so the bus must be running before a service is built.
 */
#include "tests/support/private_bus.h"

#include <QFile>

namespace lumivanta::test {

// An early return leaves the address empty, which is how isRunning reports a failed start; check
// it before connecting.
PrivateBus::PrivateBus()
{
    const QString config = _dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The argument %1 becomes the temporary folder, in which the daemon creates a socket with a
    // name of its own choosing. The real address is therefore known only once the daemon prints
    // it.
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(_dir.path())
                   .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    file.close();

    // Keeps standard error out of the channel from which the address is read.
    _daemon.setProcessChannelMode(QProcess::SeparateChannels);
    _daemon.setStandardErrorFile(QProcess::nullDevice());
    // Without forking the daemon stays the direct child of this process, so the destructor can
    // stop it through QProcess.
    _daemon.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!_daemon.waitForStarted(5000))
        return;
    // A read may deliver part of a line, so this repeats until a whole line is there, or until 5
    // seconds pass without data or the daemon exits.
    while (!_daemon.canReadLine() && _daemon.waitForReadyRead(5000)) {
    }
    _address = QString::fromUtf8(_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    // Qt keeps connections by name for the whole process, so they are dropped explicitly, and
    // before their daemon goes away.
    for (const QString &name : std::as_const(_connections))
        QDBusConnection::disconnectFromBus(name);
    if (_daemon.state() != QProcess::NotRunning) {
        _daemon.terminate();
        // Asks politely for up to 3 seconds, then kills. The wait after that returns at once if
        // the process has already ended. The temporary folder is removed later, with the members.
        if (!_daemon.waitForFinished(3000))
            _daemon.kill();
        _daemon.waitForFinished(3000);
    }
}

QDBusConnection PrivateBus::connect()
{
    // Names follow the number of connections made so far: test-bus-0, then test-bus-1. Reusing a
    // name would return the existing connection instead of a new one.
    const QString name = QStringLiteral("test-bus-%1").arg(_connections.size());
    _connections << name;
    return QDBusConnection::connectToBus(_address, name);
}

FakeDBusService::FakeDBusService(PrivateBus &bus, const QString &service, const QString &path)
{
    QDBusConnection connection = bus.connect();
    // The object comes before the name, so a client that sees the service appear can call it right
    // away.
    connection.registerVirtualObject(path, this);
    connection.registerService(service);
}

bool FakeDBusService::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Noted before the handler lookup, so calls without a handler are listed too. Only the member
    // name counts; methods of the same name on different interfaces share a handler.
    calls << message.member();
    const auto handler = _handlers.constFind(message.member());
    connection.send(handler != _handlers.cend()
                        ? (*handler)(message)
                        : message.createErrorReply(QDBusError::UnknownMethod, message.member()));
    // Tells Qt that the call has been answered, which holds for the error reply as well.
    return true;
}

} // namespace lumivanta::test
