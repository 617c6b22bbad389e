#pragma once
// What the fakes saw, in order: one entry per call going out ("setOpacity(0)", "prompt:end").
#include <QStringList>

namespace lumivanta::test {

struct Timeline
{
    QStringList entries;
    void add(const QString &entry) { entries.append(entry); }
    // The entries from the first one equal to `from` on (all of them when `from` is empty).
    QStringList since(const QString &from) const;
    void clear() { entries.clear(); }
};

} // namespace lumivanta::test
