#pragma once
// Diagnostic lines for the developer: standard output, never the log file and never Qt's
// message handler (which logs through AppLog and would feed back into it).
#include <QString>

namespace lumivanta {

void consoleLine(const QString &line);

} // namespace lumivanta
