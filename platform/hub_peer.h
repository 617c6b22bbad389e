#pragma once
// One end of a window-hub connection: frames in and out, requests with replies that time out,
// and one-way notices. Used by the hub for each child and by the child for the hub.
#include "core/errors.h"

#include <QCborMap>
#include <QCoroTask>
#include <QHash>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/hub_frames.h"

namespace lumivanta {

// A request that got no reply in time, or whose connection went away.
class HubCallFailed : public AppError
{
public:
    HubCallFailed(QString text, bool timedOut) : AppError(std::move(text)), timedOut(timedOut) {}
    bool timedOut;
};

// Something that happens once and that a coroutine can wait for; the waiter keeps it alive.
class HubOneShot : public QObject
{
    Q_OBJECT
public:
    bool done = false;
    QString failure; // null unless it failed

    void settle()
    {
        if (done)
            return;
        done = true;
        Q_EMIT settled();
    }
    void fail(QString why)
    {
        if (done)
            return;
        failure = std::move(why);
        settle();
    }
    // True when it happened (or failed) within `limit`.
    QCoro::Task<bool> waitFor(std::chrono::milliseconds limit);

Q_SIGNALS:
    void settled();
};

class HubPeer : public QObject
{
    Q_OBJECT
public:
    // Answers a request: the reply's fields, or a throw for an error reply.
    using RequestHandler = std::function<QCoro::Task<QCborMap>(QCborMap request)>;
    using Notice = std::function<void(QCborMap notice)>;
    using Warning = std::function<void(const QString &text)>;

    // Takes over the connected socket.
    HubPeer(QLocalSocket *socket, Warning warn, QObject *parent = nullptr);
    ~HubPeer() override;

    void setRequestHandler(RequestHandler handler) { _onRequest = std::move(handler); }
    void setNoticeHandler(Notice handler) { _onNotice = std::move(handler); }

    // Sends a request of `kind` and completes with the reply's fields; throws HubCallFailed on
    // time-out or loss of the connection and AppError for an error reply.
    QCoro::Task<QCborMap> request(QString kind, QCborMap fields, std::chrono::milliseconds timeout);
    void notify(QString kind, QCborMap fields);

    bool isConnected() const;
    QLocalSocket *socket() const { return _socket; }
    // Writes what is queued before the process ends.
    void flush(std::chrono::milliseconds limit);
    void disconnectFromPeer();

Q_SIGNALS:
    void disconnected();

private:
    class Pending;
    void onReadyRead();
    void dispatch(const QByteArray &frame);
    void failAll(const QString &why);
    QCoro::Task<> answer(qint64 seq, QCborMap message);
    void write(const QCborMap &message);

    QPointer<QLocalSocket> _socket;
    hub::FrameReader _reader;
    Warning _warn;
    RequestHandler _onRequest;
    Notice _onNotice;
    qint64 _nextSeq = 1;
    QHash<qint64, std::shared_ptr<Pending>> _pending;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace lumivanta
