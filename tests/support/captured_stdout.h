#pragma once
// Captures what the process writes to standard output while it lives, and passes it on at
// the end so that it still shows in the test's output.
#include <QString>
#include <cstdio>

namespace lumivanta::test {

class CapturedStdout
{
public:
    CapturedStdout();
    ~CapturedStdout();
    CapturedStdout(const CapturedStdout &) = delete;
    CapturedStdout &operator=(const CapturedStdout &) = delete;

    QString text() const;

private:
    int _saved = -1;
    std::FILE *_file = nullptr;
};

} // namespace lumivanta::test
