#pragma once
// A child runtime's connection to the main runtime's window hub.
#include <QCoroTask>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <memory>

namespace lumivanta {

class WindowHubConnection : public QObject
{
    Q_OBJECT
public:
    ~WindowHubConnection() override = default;

    // The argument text the main runtime gave the window; throws AppError when the hub does not
    // know the window or cannot be reached.
    virtual QCoro::Task<QString> fetchWindowArgument(qint64 windowId) = 0;

Q_SIGNALS:
    // The hub went away; a child runtime ends itself then.
    void disconnected();
};

// Connects to the hub named by the environment (LUMIVANTA_WINDOW_HUB). Returns none when the
// environment names no hub or this build has no hub client.
std::unique_ptr<WindowHubConnection> connectToWindowHub(const QProcessEnvironment &environment);

} // namespace lumivanta
