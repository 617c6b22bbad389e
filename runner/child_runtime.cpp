#include "runner/child_runtime.h"

#include "app/main/main.h"
#include "core/console.h"
#include "core/errors.h"
#include "platform/channels/binary_messenger.h"
#include "runner/platform_facilities.h"
#include "runner/reminder_popup.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumivanta {

ChildRuntimeHooks ChildRuntimeHooks::standard()
{
    return {[](int code) { QCoreApplication::exit(code); }, [](QStringList arguments) { lumivanta::main(std::move(arguments)); }};
}

QCoro::Task<> startChildRuntime(std::shared_ptr<WindowHubConnection> hub, qint64 windowId, QStringList arguments,
                                ChildRuntimeHooks hooks)
{
    const std::function<void(int)> exit = hooks.exit;
    QObject::connect(hub.get(), &WindowHubConnection::disconnected, hub.get(), [exit] { exit(0); });

    QString windowArgument;
    try {
        windowArgument = co_await hub->fetchWindowArgument(windowId);
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("window %1: no window argument: %2").arg(windowId).arg(errorText(e)));
        exit(1);
        co_return;
    }

    // The window lives until the process ends; closing it ends the runtime.
    auto *window = new RuntimeWindow;
    window->onClosed = [exit] { QTimer::singleShot(0, qApp, [exit] { exit(0); }); };
    registerPlatformFacilities(platformFacilities(*window, std::make_unique<WindowController>(windowId, windowArgument), false));
    ReminderPopup::attach(window, hostMessenger(), [exit] { exit(0); });
    hooks.runLibrary(std::move(arguments));
}

} // namespace lumivanta
