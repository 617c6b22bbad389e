/*
 * Points the stream's descriptor at a temporary file, which also catches writes that bypass the C
 * stream, then restores it and replays the text.
 */
#include "tests/support/captured_stdout.h"

#include <unistd.h>

namespace lumivanta::test {

CapturedStdout::CapturedStdout(std::FILE *stream) : _stream(stream)
{
    std::fflush(_stream);
    _file = std::tmpfile();
    _saved = ::dup(::fileno(_stream));
    ::dup2(::fileno(_file), ::fileno(_stream));
}

CapturedStdout::~CapturedStdout()
{
    // Read before the descriptor is restored, because text() flushes output that must still land
    // in the temporary file.
    const QByteArray captured = text().toUtf8();
    ::dup2(_saved, ::fileno(_stream));
    ::close(_saved);
    std::fclose(_file);
    std::fwrite(captured.constData(), 1, static_cast<size_t>(captured.size()), _stream);
    std::fflush(_stream);
}

QString CapturedStdout::text() const
{
    std::fflush(_stream);
    QByteArray out;
    char buffer[4096];
    ::off_t offset = 0;
    ssize_t n;
    // pread leaves the file position shared with the redirected descriptor alone, so later output
    // still goes to the end.
    while ((n = ::pread(::fileno(_file), buffer, sizeof buffer, offset)) > 0) {
        out.append(buffer, n);
        offset += n;
    }
    return QString::fromUtf8(out);
}

} // namespace lumivanta::test
