#pragma once
// Every test starts from the same state, whatever ran before it in the process: empty scratch HOME
// and XDG folders (the same paths for every test) with the log set up in them, the environment as it was,
// an empty service registry, the system clock, no error handlers and a reset error reporter. A Qt
// warning, critical or fatal message that a test did not declare fails that test.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace lumivanta::test {

// Points HOME and the XDG folders to a scratch folder of the process and installs the per-test reset
// and the Qt message handler; call once in main before the tests run.
void installTestIsolation();

// The undeclared Qt warnings of the running test so far.
QStringList qtWarningsSoFar();

// Declares a Qt warning the test expects: while the object lives, messages matching `pattern` are
// taken instead of failing the test; one must come, or the test fails.
class ExpectQtWarning
{
public:
    explicit ExpectQtWarning(const QString &pattern);
    ~ExpectQtWarning();
    ExpectQtWarning(const ExpectQtWarning &) = delete;
    ExpectQtWarning &operator=(const ExpectQtWarning &) = delete;

private:
    QRegularExpression _pattern;
    int _seen = 0;
    friend bool takeExpectedWarning(const QString &message);
};

} // namespace lumivanta::test
