#pragma once
// Captures what the process writes to standard output (or to another stream, such as stderr)
// while it lives, and passes it on at the end so that it still shows in the test's output.
#include <QString>
#include <cstdio>

namespace lumivanta::test {

class CapturedStdout
{
public:
    explicit CapturedStdout(std::FILE *stream = stdout);
    ~CapturedStdout();
    CapturedStdout(const CapturedStdout &) = delete;
    CapturedStdout &operator=(const CapturedStdout &) = delete;

    QString text() const;

private:
    std::FILE *_stream;
    int _saved = -1;
    std::FILE *_file = nullptr;
};

} // namespace lumivanta::test
