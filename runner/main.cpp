// The program `lumivanta`: creates the application object and hands over to the library.
#include "app/main/main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    lumivanta::main(app.arguments().mid(1));
    return app.exec();
}
