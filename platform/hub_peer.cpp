#include "platform/hub_peer.h"

#include "core/detach.h"

#include <QCoroSignal>

namespace lumivanta {

QCoro::Task<bool> HubOneShot::waitFor(std::chrono::milliseconds limit)
{
    if (!done)
        co_await qCoro(this, &HubOneShot::settled, limit);
    co_return done;
}

class HubPeer::Pending : public HubOneShot
{
public:
    void settleWith(QCborMap message)
    {
        if (done)
            return;
        reply = std::move(message);
        settle();
    }

    QCborMap reply;
};

HubPeer::HubPeer(QLocalSocket *socket, Warning warn, QObject *parent)
    : QObject(parent), _socket(socket), _warn(std::move(warn))
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::readyRead, this, [this] { onReadyRead(); });
    connect(socket, &QLocalSocket::disconnected, this, [this] {
        failAll(QStringLiteral("the connection was closed"));
        Q_EMIT disconnected();
    });
}

HubPeer::~HubPeer()
{
    *_alive = false;
    failAll(QStringLiteral("the connection was closed"));
}

bool HubPeer::isConnected() const { return _socket && _socket->state() == QLocalSocket::ConnectedState; }

void HubPeer::write(const QCborMap &message)
{
    if (isConnected())
        _socket->write(hub::encodeFrame(message));
}

void HubPeer::notify(QString kind, QCborMap fields)
{
    fields.insert(hub::kKind, kind);
    write(fields);
}

QCoro::Task<QCborMap> HubPeer::request(QString kind, QCborMap fields, std::chrono::milliseconds timeout)
{
    if (!isConnected())
        throw HubCallFailed(QStringLiteral("%1: not connected").arg(kind), false);
    const std::shared_ptr<bool> alive = _alive;
    const qint64 seq = _nextSeq++;
    auto pending = std::make_shared<Pending>();
    _pending.insert(seq, pending);
    fields.insert(hub::kKind, kind);
    fields.insert(hub::kSeq, seq);
    write(fields);
    co_await pending->waitFor(timeout);
    if (*alive)
        _pending.remove(seq);
    if (!pending->done)
        throw HubCallFailed(QStringLiteral("%1: no reply within %2 ms").arg(kind).arg(timeout.count()), true);
    if (!pending->failure.isNull())
        throw HubCallFailed(QStringLiteral("%1: %2").arg(kind, pending->failure), false);
    if (pending->reply.contains(hub::kError))
        throw AppError(pending->reply.value(hub::kError).toString());
    co_return pending->reply;
}

void HubPeer::flush(std::chrono::milliseconds limit)
{
    if (isConnected() && _socket->bytesToWrite() > 0)
        _socket->waitForBytesWritten(int(limit.count()));
}

void HubPeer::disconnectFromPeer()
{
    if (_socket)
        _socket->disconnectFromServer();
}

void HubPeer::failAll(const QString &why)
{
    const auto pending = _pending;
    _pending.clear();
    for (const std::shared_ptr<Pending> &p : pending)
        p->fail(why);
}

void HubPeer::onReadyRead()
{
    if (!_socket)
        return;
    _reader.append(_socket->readAll());
    try {
        while (std::optional<QByteArray> frame = _reader.next())
            dispatch(*frame);
    } catch (const std::exception &e) {
        // The stream cannot be cut into frames any more.
        _warn(QStringLiteral("dropping the connection: %1").arg(errorText(e)));
        _socket->abort();
    }
}

void HubPeer::dispatch(const QByteArray &frame)
{
    QCborMap message;
    try {
        message = hub::decodeFrame(frame);
    } catch (const std::exception &e) {
        _warn(QStringLiteral("dropped a frame: %1").arg(errorText(e)));
        return;
    }
    if (message.contains(hub::kReplyTo)) {
        if (const std::shared_ptr<Pending> p = _pending.value(message.value(hub::kReplyTo).toInteger()))
            p->settleWith(std::move(message));
        return;
    }
    if (message.contains(hub::kSeq)) {
        detach(answer(message.value(hub::kSeq).toInteger(), std::move(message)));
        return;
    }
    if (_onNotice)
        _onNotice(std::move(message));
}

QCoro::Task<> HubPeer::answer(qint64 seq, QCborMap message)
{
    const std::shared_ptr<bool> alive = _alive;
    QCborMap reply;
    try {
        if (!_onRequest)
            throw AppError(QStringLiteral("no handler for %1").arg(message.value(hub::kKind).toString()));
        reply = co_await _onRequest(std::move(message));
    } catch (const std::exception &e) {
        reply = QCborMap{{hub::kError, errorText(e)}};
    }
    if (!*alive)
        co_return;
    reply.insert(hub::kReplyTo, seq);
    write(reply);
}

} // namespace lumivanta
