/*
 * Redirects the process's standard output descriptor to a temporary file and, at destruction,
 * restores it and replays the captured bytes. Working on the descriptor also catches writes that
 * bypass stdio.
 */
#include "tests/support/captured_stdout.h"

#include <unistd.h>

namespace lumivanta::test {

CapturedStdout::CapturedStdout()
{
    // Text buffered earlier must reach the real output first, or it would land in the capture.
    std::fflush(stdout);
    _file = std::tmpfile();
    _saved = ::dup(STDOUT_FILENO);
    ::dup2(::fileno(_file), STDOUT_FILENO);
}

CapturedStdout::~CapturedStdout()
{
    // Read before restoring: text() flushes stdout, and that flush must still go to the file.
    const QByteArray captured = text().toUtf8();
    ::dup2(_saved, STDOUT_FILENO);
    ::close(_saved);
    std::fclose(_file);
    std::fwrite(captured.constData(), 1, static_cast<size_t>(captured.size()), stdout);
    std::fflush(stdout);
}

QString CapturedStdout::text() const
{
    std::fflush(stdout);
    QByteArray out;
    char buffer[4096];
    ::off_t offset = 0;
    ssize_t n;
    // pread leaves the file offset alone; stdout shares it, so a moved offset would misplace later
    // writes.
    while ((n = ::pread(::fileno(_file), buffer, sizeof buffer, offset)) > 0) {
        out.append(buffer, n);
        offset += n;
    }
    return QString::fromUtf8(out);
}

} // namespace lumivanta::test
