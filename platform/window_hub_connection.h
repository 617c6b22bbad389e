#pragma once
// A child runtime's connection to the main runtime's window hub: it fetches the window's
// argument, carries the window channels and answers the hub's requests on this runtime's window.
#include "platform/extra_windows.h"

#include <QCoroTask>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <memory>

namespace lumivanta {

class WindowController;

class WindowHubConnection : public QObject
{
    Q_OBJECT
public:
    ~WindowHubConnection() override = default;

    // The argument text the main runtime gave the window; throws AppError when the hub does not
    // know the window or cannot be reached.
    virtual QCoro::Task<QString> fetchWindowArgument(qint64 windowId) = 0;

    // The channels between runtimes, as this runtime reaches them.
    virtual WindowMessenger &messenger() = 0;
    // Where the hub's window methods and its show and hide requests go.
    virtual void setWindowController(WindowController *controller) = 0;
    virtual void setVisibilityHandler(std::function<QCoro::Task<>(bool visible)> handler) = 0;
    // Writes what is still queued for the hub; used before the process ends.
    virtual void flush() = 0;

Q_SIGNALS:
    // The hub went away; a child runtime ends itself then.
    void disconnected();
};

// Connects to the hub named by the environment (LUMIVANTA_WINDOW_HUB). Returns none when the
// environment names no hub, the hub cannot be reached or it does not run as this user.
std::unique_ptr<WindowHubConnection> connectToWindowHub(const QProcessEnvironment &environment);

} // namespace lumivanta
