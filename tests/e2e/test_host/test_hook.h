#pragma once
// Drives the window shapes and the panels of the test host from a command file, opens the pages
// no control leads to and tells where a button is; each command it runs is logged under
// "test-hook" as "<command> done" or "<command> failed".
#include <QString>

namespace lumivanta {

class MainWindow;

void startTestHook(MainWindow &window, const QString &commandFile);

} // namespace lumivanta
