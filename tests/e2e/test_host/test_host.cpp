// The program with the main runtime of `lumivanta` and a command file that drives its window
// shapes and panels and opens the pages no control leads to, for the end-to-end tests of what no
// user action reaches directly.
// usage: TEST_HOST_COMMANDS=<file> lumivanta_test_host
#include "app/main/main.h"
#include "runner/main_window.h"
#include "runner/platform_facilities.h"
#include "runner/window_hub_start.h"
#include "tests/e2e/test_host/test_hook.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    using namespace lumivanta;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QString commands = qEnvironmentVariable("TEST_HOST_COMMANDS");
    if (commands.isEmpty()) {
        std::fputs("lumivanta_test_host: TEST_HOST_COMMANDS names no command file\n", stderr);
        return 2;
    }
    auto *window = new MainWindow;
    PlatformFacilities facilities = platformFacilities(*window, std::make_unique<WindowController>(0, QString()), true);
    // The windows' runtimes are the program's own, beside this one.
    WindowHub::Options hub = windowHubOptions();
    hub.program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumivanta");
    addWindowHub(facilities, std::move(hub));
    registerPlatformFacilities(std::move(facilities));
    startTestHook(*window, commands);
    lumivanta::main(app.arguments().mid(1));
    return app.exec();
}
