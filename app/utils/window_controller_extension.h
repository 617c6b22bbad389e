#pragma once
// The window methods that other runtimes may call on this runtime's own window.
#include "platform/displays.h"
#include "platform/host_window.h"
#include "platform/window_controller.h"

namespace lumivanta {

class WindowControllerExtension
{
public:
    // Installs the handler of "window_center", "window_close" and "window_fullscreen" on this
    // runtime's window, acting through its host-window control and display queries.
    static void doCustomInitialize(WindowController &controller, HostWindow &window, Displays &displays);

    // The handler itself; any other method fails as not implemented ("Not implemented: <method>").
    static QCoro::Task<QCborValue> handle(HostWindow &window, Displays &displays, MethodCall call);
};

// A window method that no handler answers.
class WindowMethodNotImplemented final : public MissingPluginException
{
public:
    explicit WindowMethodNotImplemented(const QString &method);
    const char *what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

} // namespace lumivanta
