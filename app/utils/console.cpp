/*
 * Writes a line as UTF-8 and flushes it, so it appears at once.
 */
#include "app/utils/console.h"

#include <cstdio>

namespace lumivanta {

void printConsole(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace lumivanta
