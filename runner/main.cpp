// The program `lumivanta`: creates the application object and hands over to the library.
#include "app/main/main.h"
#include "runner/launch_at_startup_channel.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    lumivanta::registerLaunchAtStartupChannel();
    lumivanta::main(app.arguments().mid(1));
    return app.exec();
}
