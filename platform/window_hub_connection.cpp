#include "platform/window_hub_client.h"

#include "core/console.h"
#include "platform/channels/method_channel.h"
#include "platform/window_controller.h"
#include "platform/window_hub.h"

namespace lumivanta {

namespace {
constexpr std::chrono::milliseconds kCallTimeout{5000};
constexpr int kConnectMilliseconds = 3000;

QCoro::Task<QCborValue> invokeOn(WindowController *controller, MethodCall call)
{
    if (!controller)
        throw MissingPluginException(call.method);
    co_return co_await controller->invokeWindowMethod(std::move(call));
}
} // namespace

WindowHubClient::WindowHubClient(QLocalSocket *socket, std::chrono::milliseconds callTimeout)
    : _peer(new HubPeer(socket, [](const QString &text) { consoleLine(QStringLiteral("⚠️ window hub: ") + text); }, this)),
      _timeout(callTimeout)
{
    _peer->setRequestHandler([this](QCborMap request) { return onRequest(std::move(request)); });
    connect(_peer, &HubPeer::disconnected, this, &WindowHubConnection::disconnected);
}

QCoro::Task<QString> WindowHubClient::fetchWindowArgument(qint64 windowId)
{
    QCborMap fields;
    fields.insert(hub::kWindow, windowId);
    const QCborMap reply = co_await _peer->request(hub::kHello, std::move(fields), _timeout);
    co_return reply.value(hub::kValue).toString();
}

void WindowHubClient::flush() { _peer->flush(_timeout); }

QCoro::Task<QByteArray> WindowHubClient::send(QString channel, QByteArray frame)
{
    QCborMap fields;
    fields.insert(hub::kChannel, channel);
    fields.insert(hub::kFrame, frame);
    const QCborMap reply = co_await _peer->request(hub::kCall, std::move(fields), _timeout);
    co_return reply.value(hub::kFrame).toByteArray();
}

void WindowHubClient::setHandler(const QString &channel, Handler handler)
{
    if (!handler) {
        _handlers.remove(channel);
        return;
    }
    _handlers.insert(channel, std::move(handler));
    _peer->notify(hub::kListen, QCborMap{{hub::kChannel, channel}});
}

QCoro::Task<QCborMap> WindowHubClient::onRequest(QCborMap request)
{
    const QString kind = request.value(hub::kKind).toString();
    if (kind == hub::kCall) {
        const Handler handler = _handlers.value(request.value(hub::kChannel).toString());
        if (!handler)
            co_return QCborMap{{hub::kFrame, codec::encodeNotImplemented()}};
        const QByteArray reply = co_await handler(request.value(hub::kFrame).toByteArray());
        co_return QCborMap{{hub::kFrame, reply}};
    }
    if (kind == hub::kMethod) {
        WindowController *controller = _controller;
        MethodChannel::CallHandler handler = [controller](MethodCall call) { return invokeOn(controller, std::move(call)); };
        const QByteArray reply = co_await MethodChannel::answer(std::move(handler), request.value(hub::kFrame).toByteArray());
        co_return QCborMap{{hub::kFrame, reply}};
    }
    if (kind == hub::kShow || kind == hub::kHide) {
        if (_visibility)
            co_await _visibility(kind == hub::kShow);
        co_return QCborMap{};
    }
    throw AppError(QStringLiteral("unknown request %1").arg(kind));
}

std::unique_ptr<WindowHubConnection> connectToWindowHub(const QProcessEnvironment &environment)
{
    const QString path = environment.value(QString::fromLatin1(WindowHub::socketVariable));
    if (path.isEmpty())
        return nullptr;
    auto *socket = new QLocalSocket;
    socket->connectToServer(path);
    if (!socket->waitForConnected(kConnectMilliseconds) || !hub::peerIsSameUser(*socket)) {
        delete socket;
        return nullptr;
    }
    return std::make_unique<WindowHubClient>(socket, kCallTimeout);
}

} // namespace lumivanta
