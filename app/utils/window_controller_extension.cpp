/*
 * Lets a window be driven by method name: the installed handler maps three names to window actions
 * and turns any other into an exception. Failures of the actions pass through the task to its
 * awaiter.
 */
#include "app/utils/window_controller_extension.h"

#include "app/utils/window_centering.h"

namespace lumivanta {

WindowMethodNotImplemented::WindowMethodNotImplemented(const QString &method)
    : MissingPluginException(method), _message(QStringLiteral("Not implemented: %1").arg(method).toStdString())
{
}

void WindowControllerExtension::doCustomInitialize(WindowController &controller, HostWindow &hostWindow,
                                                   Displays &displayQueries)
{
    // The handler keeps these pointers, so both objects must outlive it. The call is moved into
    // the coroutine's own parameter and survives suspension.
    HostWindow *window = &hostWindow;
    Displays *displays = &displayQueries;
    controller.setWindowMethodHandler([window, displays](MethodCall call) { return handle(*window, *displays, std::move(call)); });
}

QCoro::Task<QCborValue> WindowControllerExtension::handle(HostWindow &window, Displays &displays, MethodCall call)
{
    if (call.method == QLatin1String("window_center"))
        co_await centerOnCursorDisplay(window, displays);
    else if (call.method == QLatin1String("window_close"))
        co_await window.close();
    else if (call.method == QLatin1String("window_fullscreen"))
        co_await window.setFullScreen(true);
    else
        throw WindowMethodNotImplemented(call.method);
    // Success carries no data: the reply is an undefined CBOR value.
    co_return QCborValue();
}

} // namespace lumivanta
