// The program `lumivanta`: the application object, the runtime's window, the host channels and
// the platform facilities, then the library's entry point. With --window-id it runs an extra
// window's runtime instead.
#include "app/main/crash_handlers.h"
#include "app/main/error_handlers.h"
#include "app/main/main.h"
#include "core/detach.h"
#include "core/errors.h"
#include "platform/freed_memory.h"
#include "platform/local_time_zone.h"
#include "runner/child_runtime.h"
#include "runner/window_hub_start.h"
#include "runner/main_window.h"
#include "platform/x11_session.h"
#include "runner/platform_facilities.h"

#include <QApplication>
#include <cstdio>

namespace {
// No exception crosses the event loop: a failure in an event handler goes to the toolkit's error handler.
class Application final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            lumivanta::reportToolkitError(std::current_exception());
            return false;
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    using namespace lumivanta;
    mapLargeBlocksApart();
    pinLocalTimeZone();
    installCrashHandlers();
    if (const std::optional<QString> problem = prepareX11Session()) {
        std::fputs(qPrintable(*problem + QLatin1Char('\n')), stderr);
        return 1;
    }
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The name desktops show for it (the tray item's title and the window class come from the
    // application name), and its desktop entry and icon name. No folder is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("Lumivanta"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lumivanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lumivanta"));
    const QStringList arguments = app.arguments().mid(1);

    if (const std::optional<qint64> windowId = windowIdArgument(arguments)) {
        static std::shared_ptr<WindowHubConnection> hub = connectToWindowHub(QProcessEnvironment::systemEnvironment());
        if (!hub) {
            std::fputs("lumivanta: no window hub to connect to\n", stderr);
            return 1;
        }
        detach(startChildRuntime(hub, *windowId, arguments, ChildRuntimeHooks::standard()));
        return app.exec();
    }

    followLocalTimeZoneChanges(&app);
    // Live until the process ends, like the facilities bound to them.
    auto *window = new MainWindow;
    PlatformFacilities facilities = platformFacilities(*window, std::make_unique<WindowController>(0, QString()), true);
    addWindowHub(facilities);
    registerPlatformFacilities(std::move(facilities));
    lumivanta::main(arguments);
    return app.exec();
}
