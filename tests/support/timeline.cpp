/*
 * Cuts the recorded entries down to those from a given point on.
 */
#include "tests/support/timeline.h"

namespace lumivanta::test {

QStringList Timeline::since(const QString &from) const
{
    // With entries a, b, c, b, asking for b gives b, c, b. An entry that never occurred gives an
    // empty list, not the whole timeline.
    const qsizetype i = from.isEmpty() ? 0 : entries.indexOf(from);
    return i < 0 ? QStringList() : entries.mid(i);
}

} // namespace lumivanta::test
