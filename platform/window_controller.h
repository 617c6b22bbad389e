#pragma once
// This runtime's handle of its own window in the extra-window facility: the window's id, its
// argument text, and the handler of the window methods that other runtimes call on it.
#include "platform/channels/method_channel.h"

namespace lumivanta {

class WindowController
{
public:
    // The main window has id 0 and an empty argument.
    WindowController(qint64 windowId, QString arguments);

    qint64 windowId() const { return _windowId; }
    const QString &arguments() const { return _arguments; }

    void setWindowMethodHandler(MethodChannel::CallHandler handler);
    // Answers a window method called on this window; without a handler every method is
    // not implemented (MissingPluginException).
    QCoro::Task<QCborValue> invokeWindowMethod(MethodCall call) const;

private:
    qint64 _windowId;
    QString _arguments;
    MethodChannel::CallHandler _handler;
};

} // namespace lumivanta
