#pragma once
// Diagnostic lines for developers: standard output, never the log file.
#include <QString>

namespace lumivanta {

void printConsole(const QString &line);

} // namespace lumivanta
