#pragma once
// Diagnostic lines for developers: standard output, flushed per line.
#include <QString>

namespace lumivanta {

void consoleLine(const QString &line);

} // namespace lumivanta
