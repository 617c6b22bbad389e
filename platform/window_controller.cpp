/*
 * Keeps one replaceable handler for window method calls; the failure for a missing handler travels
 * inside the returned task and surfaces when that is awaited.
 */
#include "platform/window_controller.h"

namespace lumivanta {

WindowController::WindowController(qint64 windowId, QString arguments)
    : _windowId(windowId), _arguments(std::move(arguments))
{
}

void WindowController::setWindowMethodHandler(MethodChannel::CallHandler handler) { _handler = std::move(handler); }

QCoro::Task<QCborValue> WindowController::invokeWindowMethod(MethodCall call) const
{
    if (!_handler)
        throw MissingPluginException(call.method);
    co_return co_await _handler(std::move(call));
}

} // namespace lumivanta
