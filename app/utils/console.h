#pragma once
// Diagnostic lines for developers: standard output only, never the log file.
#include <QString>
#include <cstdio>

namespace lumivanta {

inline void consoleLine(const QString &line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace lumivanta
