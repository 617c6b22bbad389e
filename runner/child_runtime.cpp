/*
 * Brings up an extra window's runtime: fetches its argument from the hub, builds the window,
 * registers the facilities and then hands over to the library. The order matters, since the
 * library and the visibility handler both rely on the registered facilities.
 */
#include "runner/child_runtime.h"

#include "app/main/main.h"
#include "core/console.h"
#include "core/errors.h"
#include "platform/channels/binary_messenger.h"
#include "runner/platform_facilities.h"
#include "runner/reminder_popup.h"
#include "app/utils/service_locator.h"
#include "platform/host_window.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumivanta {

namespace {
// The hub's show and hide of this runtime's window.
QCoro::Task<> setOwnWindowVisible(bool visible)
{
    // Looked up at each call, so the facilities must be registered before the hub's handler is
    // set.
    HostWindow &window = getIt().get<HostWindow>();
    if (visible)
        co_await window.show();
    else
        co_await window.hide();
}
} // namespace

ChildRuntimeHooks ChildRuntimeHooks::standard()
{
    return {[](int code) { QCoreApplication::exit(code); }, [](QStringList arguments) { lumivanta::main(std::move(arguments)); }};
}

QCoro::Task<> startChildRuntime(std::shared_ptr<WindowHubConnection> hub, qint64 windowId, QStringList arguments,
                                ChildRuntimeHooks hooks)
{
    const std::function<void(int)> exit = hooks.exit;
    // Connected before the first wait, so that losing the hub during the fetch also ends the
    // process.
    QObject::connect(hub.get(), &WindowHubConnection::disconnected, hub.get(), [exit] { exit(0); });

    QString windowArgument;
    try {
        windowArgument = co_await hub->fetchWindowArgument(windowId);
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("window %1: no window argument: %2").arg(windowId).arg(errorText(e)));
        exit(1);
        // The standard exit hook only asks the event loop to stop and returns, so the coroutine
        // has to leave by itself.
        co_return;
    }

    // The window lives until the process ends; closing it ends the runtime once what is queued
    // for the hub has been written.
    auto *window = new RuntimeWindow;
    WindowHubConnection *connection = hub.get();
    const std::function<void()> end = [exit, connection] {
        connection->flush();
        exit(0);
    };
    // Put off to the next turn of the event loop, so that the close handling finishes first and
    // what it queues is still flushed.
    window->onClosed = [end] { QTimer::singleShot(0, qApp, end); };
    auto controller = std::make_unique<WindowController>(windowId, windowArgument);
    // The plain pointer stays valid after the move below, because platformFacilities() releases
    // the controller and does not delete it.
    hub->setWindowController(controller.get());
    PlatformFacilities facilities = platformFacilities(*window, std::move(controller), false);
    facilities.windowChannels = [connection]() -> WindowMessenger * { return &connection->messenger(); };
    registerPlatformFacilities(std::move(facilities));
    hub->setVisibilityHandler([](bool visible) { return setOwnWindowVisible(visible); });
    ReminderPopup::attach(window, hostMessenger(), end);
    hooks.runLibrary(std::move(arguments));
}

} // namespace lumivanta
