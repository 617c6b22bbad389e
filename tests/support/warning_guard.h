#pragma once
// Marks a test or fixture that checks Qt's warnings. The test main's one handler collects them for
// every test and fails the test on any it did not declare (see test_isolation.h); this only reads them.
#include <QStringList>

namespace lumivanta::test {

class WarningGuard
{
public:
    WarningGuard();
    ~WarningGuard();
    // The undeclared warnings of the running test so far.
    QStringList warnings() const;
};

} // namespace lumivanta::test
