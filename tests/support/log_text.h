#pragma once
// The runtime's log file as text, after everything buffered so far is written.
#include <QString>

namespace lumivanta::test {

// Starts the log of this test process (tag "main").
void startLog();
QString logText();

} // namespace lumivanta::test
