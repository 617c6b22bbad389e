#pragma once
// Drives the window shapes and the panels of a running program from a command file, for the
// end-to-end tests. Off unless LUMIVANTA_TEST_HOOK names the file; each command it runs is logged
// under "test-hook" as "<command> done" or "<command> failed".
namespace lumivanta {

class MainWindow;

void startTestHook(MainWindow &window);

} // namespace lumivanta
