/*
 * Runs each extra window as a child process and carries calls between those processes and the main
 * runtime over a local socket. listen() has to come before createWindow(), because the child
 * receives the socket path in its environment. The child connects and says hello with its id,
 * which binds its connection to the window record and lets createWindow() go on. From then on
 * callWindow() carries requests to it, while onRequest() and onNotice() take what it sends.
 * Whether a process exits, a connection drops or a call times out, the window is taken down
 * through end().
 */
#include "platform/window_hub.h"

#include "core/detach.h"
#include "core/message_codec.h"

#include <QCoroTimer>

#include <QCoreApplication>
#include <QTimer>
#include <sys/socket.h>

namespace lumivanta {

// Shared ownership lets a coroutine or callback keep using the record after end() has taken it out
// of the list. The process and peer are only observed here, since the hub is their QObject parent.
struct WindowHub::Window
{
    qint64 id = 0;
    QString arguments;
    QPointer<QProcess> process;
    QPointer<HubPeer> peer;
    QStringList channels;                 // channels whose handler this runtime installed
    std::shared_ptr<HubOneShot> ready = std::make_shared<HubOneShot>();
    std::shared_ptr<HubOneShot> ended = std::make_shared<HubOneShot>();
};

namespace {
// The kernel supplies this pid, that of the process that made the connection, so a client cannot
// choose it in its message. 0 means the lookup failed.
qint64 peerProcessId(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return 0;
    return credentials.pid;
}
} // namespace

WindowHub::WindowHub(Options options, QObject *parent) : QObject(parent), _options(std::move(options))
{
    // An empty function would throw when called, so a silent default lets the rest of the class
    // warn without checking.
    if (!_options.warn)
        _options.warn = [](const QString &) {};
    // Takes effect only when set before listen(), as it decides the access rights of the socket
    // being created.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] { onNewConnection(); });
}

WindowHub::~WindowHub()
{
    // A copy, because end() removes entries from _windows while this loop runs.
    const auto windows = _windows;
    for (const std::shared_ptr<Window> &w : windows)
        end(w->id);
    // Runtimes still on their way out are not left behind.
    for (QProcess *process : findChildren<QProcess *>()) {
        // end() only asks a process to terminate and leaves the kill to a timer, which would not
        // fire once the hub is gone. So whatever still runs is killed here, with a wait of up to
        // killGrace for each.
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(int(_options.killGrace.count()));
        }
    }
}

void WindowHub::listen(const QString &folder)
{
    const QString path = folder + QStringLiteral("/hub-%1").arg(QCoreApplication::applicationPid());
    QLocalServer::removeServer(path);
    if (!_server.listen(path))
        throw AppError(QStringLiteral("window hub cannot listen on %1: %2").arg(path, _server.errorString()));
}

void WindowHub::onNewConnection()
{
    // Drains the queue, since several connections may be pending by the time the signal is
    // handled.
    while (QLocalSocket *socket = _server.nextPendingConnection()) {
        if (!hub::peerIsSameUser(*socket)) {
            _options.warn(QStringLiteral("refused a window hub connection from another user"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *peer = new HubPeer(socket, _options.warn, this);
        // The handlers hold a guarded pointer, so a request that outlives its connection sees null
        // instead of a deleted peer.
        const QPointer<HubPeer> guard(peer);
        peer->setRequestHandler([this, guard](QCborMap request) { return onRequest(guard, std::move(request)); });
        peer->setNoticeHandler([this, guard](QCborMap notice) { onNotice(guard, notice); });
        connect(peer, &HubPeer::disconnected, this, [this, peer] {
            if (const std::shared_ptr<Window> w = findByPeer(peer))
                end(w->id);
            peer->deleteLater();
        });
    }
}

// Hello is the one request accepted from an unbound connection; anything else needs a peer already
// tied to a window. A missing id reads as 0 and matches no window, as ids start at 1.
QCoro::Task<QCborMap> WindowHub::onRequest(QPointer<HubPeer> peer, QCborMap request)
{
    const QString kind = request.value(hub::kKind).toString();
    if (kind == hub::kHello) {
        const std::shared_ptr<Window> w = find(request.value(hub::kWindow).toInteger());
        // Only the process started for the window may take its place.
        if (!peer || !w || w->peer || !w->process || peerProcessId(*peer->socket()) != w->process->processId())
            throw AppError(QStringLiteral("unknown window"));
        w->peer = peer;
        w->ready->settle();
        co_return QCborMap{{hub::kValue, w->arguments}};
    }
    const std::shared_ptr<Window> from = findByPeer(peer.data());
    if (!from)
        throw AppError(QStringLiteral("not a window of this hub"));
    if (kind == hub::kCall) {
        const QByteArray reply = co_await route(request.value(hub::kChannel).toString(),
                                                request.value(hub::kFrame).toByteArray(), from->id);
        co_return QCborMap{{hub::kFrame, reply}};
    }
    throw AppError(QStringLiteral("unknown request %1").arg(kind));
}

void WindowHub::onNotice(QPointer<HubPeer> peer, const QCborMap &notice)
{
    const std::shared_ptr<Window> w = findByPeer(peer.data());
    if (!w || notice.value(hub::kKind).toString() != hub::kListen)
        return;
    const QString channel = notice.value(hub::kChannel).toString();
    // A channel has one window at most, the latest to announce it: if window 1 and then window 2
    // announce the same channel, only window 2 keeps it.
    for (const std::shared_ptr<Window> &other : std::as_const(_windows))
        other->channels.removeAll(channel);
    w->channels.append(channel);
}

QCoro::Task<qint64> WindowHub::createWindow(QString arguments, bool hidden)
{
    auto w = std::make_shared<Window>();
    // Taken before the start is known to succeed, so an id is not reused even when its window
    // fails.
    w->id = _nextId++;
    w->arguments = std::move(arguments);
    auto *process = new QProcess(this);
    w->process = process;
    _windows.append(w);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(socketVariable), socketPath());
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 id = w->id;
    // Captures the id and not the record: if end() has already run for this window, the lookup
    // finds nothing and the call does nothing.
    connect(process, &QProcess::finished, this, [this, id] { end(id); });
    // A program that cannot be started never emits finished, so without this the caller would wait
    // out the whole startTimeout.
    connect(process, &QProcess::errorOccurred, this, [w](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            w->ready->fail(QStringLiteral("the program could not be started"));
    });
    process->start(_options.program, {QStringLiteral("--window-id"), QString::number(id)});

    const std::shared_ptr<HubOneShot> ready = w->ready;
    co_await ready->waitFor(_options.startTimeout);
    // The wait returns in three states: not done means the timeout passed, done with a failure
    // text means the start failed, and done with a null text means hello arrived.
    if (!ready->done || !ready->failure.isNull()) {
        end(id);
        throw AppError(QStringLiteral("window %1 did not start: %2")
                           .arg(id)
                           .arg(ready->done ? ready->failure : QStringLiteral("no answer in time")));
    }
    if (!hidden)
        co_await showWindow(id);
    co_return id;
}

QList<ExtraWindowInfo> WindowHub::allWindows() const
{
    QList<ExtraWindowInfo> list;
    for (const std::shared_ptr<Window> &w : _windows) {
        // Windows that are still starting are left out until their hello has bound a peer.
        if (w->peer)
            list.append({w->id, w->arguments});
    }
    return list;
}

qint64 WindowHub::processId(qint64 id) const
{
    const std::shared_ptr<Window> w = find(id);
    return w && w->process ? w->process->processId() : 0;
}

QCoro::Task<QCborMap> WindowHub::callWindow(qint64 id, QString kind, QCborMap fields)
{
    const std::shared_ptr<Window> w = find(id);
    if (!w || !w->peer)
        throw AppError(QStringLiteral("window %1 is not running").arg(id));
    const QPointer<HubPeer> peer = w->peer;
    try {
        co_return co_await peer->request(kind, std::move(fields), _options.callTimeout);
    } catch (const HubCallFailed &e) {
        // A runtime that stopped answering never stays on screen.
        if (e.timedOut) {
            _options.warn(QStringLiteral("window %1 did not answer, ending it").arg(id));
            // Ended before the rethrow, so the caller gets the error with the window already off
            // the list. Failures other than a timeout leave the window running.
            end(id);
        }
        throw;
    }
}

QCoro::Task<> WindowHub::showWindow(qint64 id) { co_await callWindow(id, hub::kShow, QCborMap()); }
QCoro::Task<> WindowHub::hideWindow(qint64 id) { co_await callWindow(id, hub::kHide, QCborMap()); }

QCoro::Task<QCborValue> WindowHub::invokeWindowMethod(qint64 id, QString method, QCborValue argument)
{
    MethodCall call;
    // Copied and not moved, because the name is needed again to decode the reply.
    call.method = method;
    call.argument = std::move(argument);
    QCborMap fields;
    fields.insert(hub::kFrame, codec::encodeMethodCall(call));
    const QCborMap reply = co_await callWindow(id, hub::kMethod, std::move(fields));
    co_return codec::decodeEnvelope(reply.value(hub::kFrame).toByteArray(), method);
}

QCoro::Task<> WindowHub::ensureEnded(qint64 id, std::chrono::milliseconds grace)
{
    const std::shared_ptr<Window> w = find(id);
    if (!w)
        co_return;
    // Settled by end(), whichever event led there. A window that is already gone returned above
    // without waiting.
    const std::shared_ptr<HubOneShot> ended = w->ended;
    co_await ended->waitFor(grace);
    if (!ended->done) {
        _options.warn(QStringLiteral("window %1 did not close, ending it").arg(id));
        end(id);
    }
}

QCoro::Task<QByteArray> WindowHub::send(QString channel, QByteArray frame) { return route(std::move(channel), std::move(frame), 0); }

// The main runtime's own handler wins over any window's. The sender is skipped, so a window
// calling a channel that only it handles gets "not implemented". send() passes 0, which excludes
// no window.
QCoro::Task<QByteArray> WindowHub::route(QString channel, QByteArray frame, qint64 fromWindow)
{
    // The handler is a copy, so replacing or removing it during the awaits below does not disturb
    // this call.
    if (const Handler handler = _handlers.value(channel)) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0)); // never inside the caller's stack
        co_return co_await handler(std::move(frame));
    }
    for (const std::shared_ptr<Window> &w : std::as_const(_windows)) {
        if (w->id != fromWindow && w->channels.contains(channel)) {
            QCborMap fields;
            fields.insert(hub::kChannel, channel);
            fields.insert(hub::kFrame, frame);
            // _windows may change during this await, so the loop must not continue after it; the
            // function returns straight away.
            const QCborMap reply = co_await callWindow(w->id, hub::kCall, std::move(fields));
            co_return reply.value(hub::kFrame).toByteArray();
        }
    }
    co_return codec::encodeNotImplemented();
}

void WindowHub::setHandler(const QString &channel, Handler handler)
{
    if (handler)
        _handlers.insert(channel, std::move(handler));
    else
        _handlers.remove(channel);
}

std::shared_ptr<WindowHub::Window> WindowHub::find(qint64 id) const
{
    for (const std::shared_ptr<Window> &w : _windows) {
        if (w->id == id)
            return w;
    }
    return nullptr;
}

std::shared_ptr<WindowHub::Window> WindowHub::findByPeer(const HubPeer *peer) const
{
    for (const std::shared_ptr<Window> &w : _windows) {
        if (peer && w->peer == peer)
            return w;
    }
    return nullptr;
}

// Safe to reach more than once for an id. The record leaves the list first, so when closing the
// connection or the process exiting leads back here, find() returns null.
void WindowHub::end(qint64 id)
{
    const std::shared_ptr<Window> w = find(id);
    if (!w)
        return;
    _windows.removeAll(w);
    if (w->peer)
        w->peer->disconnectFromPeer();
    if (QProcess *process = w->process) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            // With the process as context, the timer is dropped if the process exits and is
            // deleted earlier. With the default killGrace, a runtime that ignores terminate is
            // killed after 1000 ms.
            QTimer::singleShot(_options.killGrace, process, [process] { process->kill(); });
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
        } else {
            process->deleteLater();
        }
    }
    // Releases a createWindow() still waiting for hello, then any ensureEnded(). The signal comes
    // last, when the window is already off the list, though its process may still be shutting
    // down.
    w->ready->fail(QStringLiteral("the window's runtime ended"));
    w->ended->settle();
    Q_EMIT windowEnded(id);
}

} // namespace lumivanta
