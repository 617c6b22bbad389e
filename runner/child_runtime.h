#pragma once
// Start of an extra window's runtime in a child process (`lumivanta --window-id N`): its window
// argument comes from the main runtime's window hub, never from the command line.
#include "platform/window_hub_connection.h"
#include "runner/window_id_argument.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lumivanta {

struct ChildRuntimeHooks
{
    std::function<void(int code)> exit;           // ends the process
    std::function<void(QStringList)> runLibrary; // the library's entry point

    static ChildRuntimeHooks standard();
};

// Fetches the window argument, builds the window with the platform facilities and its
// "lumivanta/popup" channel, then runs the library. The runtime ends when the hub goes away or
// its window is closed; it ends with code 1 when the argument cannot be fetched. The caller keeps
// `hub` alive for the life of the process.
QCoro::Task<> startChildRuntime(std::shared_ptr<WindowHubConnection> hub, qint64 windowId, QStringList arguments,
                                ChildRuntimeHooks hooks);

} // namespace lumivanta
