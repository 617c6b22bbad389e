#pragma once
// The hub client of a child runtime over a connected local socket.
#include "platform/hub_peer.h"
#include "platform/window_hub_connection.h"

#include <QHash>

namespace lumivanta {

class WindowHubClient final : public WindowHubConnection, public WindowMessenger
{
public:
    // Takes over the connected socket.
    WindowHubClient(QLocalSocket *socket, std::chrono::milliseconds callTimeout);

    QCoro::Task<QString> fetchWindowArgument(qint64 windowId) override;
    WindowMessenger &messenger() override { return *this; }
    void setWindowController(WindowController *controller) override { _controller = controller; }
    void setVisibilityHandler(std::function<QCoro::Task<>(bool visible)> handler) override { _visibility = std::move(handler); }
    void flush() override;

    QCoro::Task<QByteArray> send(QString channel, QByteArray frame) override;
    void setHandler(const QString &channel, Handler handler) override;

private:
    QCoro::Task<QCborMap> onRequest(QCborMap request);

    HubPeer *_peer;
    std::chrono::milliseconds _timeout;
    WindowController *_controller = nullptr;
    std::function<QCoro::Task<>(bool)> _visibility;
    QHash<QString, Handler> _handlers;
};

} // namespace lumivanta
