#pragma once
// Collects Qt's warnings while it lives; a test fails on any it did not expect.
#include <QStringList>
#include <QtGlobal>

namespace lumivanta::test {

class WarningGuard
{
public:
    WarningGuard();
    ~WarningGuard();
    const QStringList &warnings() const;

private:
    QtMessageHandler _previous;
};

} // namespace lumivanta::test
