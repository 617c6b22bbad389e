/*
 * Decides from /proc whether a process id names another main runtime, stopping at the first test
 * that fails: id range, owner, executable name, arguments. Reading the id out of a lock file is a
 * separate step that only parses the text. No state is kept between calls, so an answer holds only
 * for the moment of the reads.
 */
#include "platform/main_runtime_process.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace lumivanta {

namespace {
constexpr qsizetype kLongestCommandLine = 64 * 1024;

QByteArray procPath(qint64 pid, const char *entry) { return "/proc/" + QByteArray::number(pid) + '/' + entry; }

// The file name of the program the process runs; a replaced binary still counts as itself.
QByteArray executableName(qint64 pid)
{
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink(procPath(pid, "exe").constData(), target.data(), target.size());
    // readlink adds no terminator and cuts a long target silently, so a completely filled buffer
    // counts as truncated.
    if (length <= 0 || static_cast<size_t>(length) >= target.size())
        return {};
    QByteArray path(target.data(), static_cast<qsizetype>(length));
    static const QByteArray deleted = QByteArrayLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path.mid(path.lastIndexOf('/') + 1);
}

// The process's arguments (NUL-separated in /proc), at most kLongestCommandLine bytes of them.
std::optional<QList<QByteArray>> commandLine(qint64 pid)
{
    const int fd = ::open(procPath(pid, "cmdline").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray content(kLongestCommandLine, Qt::Uninitialized);
    qsizetype length = 0;
    while (length < content.size()) {
        const ssize_t n = ::read(fd, content.data() + length, static_cast<size_t>(content.size() - length));
        if (n < 0 && errno == EINTR)
            continue;
        // An error ends the loop like the end of the data does; the bytes read so far are still
        // used.
        if (n <= 0)
            break;
        length += n;
    }
    ::close(fd);
    content.truncate(length);
    // The NUL after the last argument leaves an empty final element, which matches no option.
    return content.split('\0');
}

bool isChildRuntime(const QList<QByteArray> &arguments)
{
    for (const QByteArray &argument : arguments)
        if (argument == "--window-id" || argument.startsWith("--window-id="))
            return true;
    return false;
}
} // namespace

bool isMainRuntimeProcess(qint64 pid, uid_t uid)
{
    // The upper bound keeps the id within the range of an int.
    if (pid <= 0 || pid > INT_MAX || pid == ::getpid())
        return false;
    struct stat st {};
    if (::stat(procPath(pid, "").constData(), &st) != 0 || st.st_uid != uid)
        return false;
    if (executableName(pid) != "lumivanta")
        return false;
    const std::optional<QList<QByteArray>> arguments = commandLine(pid);
    return arguments && !isChildRuntime(*arguments);
}

std::optional<qint64> lockedProcessId(const QByteArray &lockContent)
{
    bool isNumber = false;
    // Empty, non-numeric or overflowing text gives none, but zero and negative numbers pass here
    // and are refused by isMainRuntimeProcess.
    const qint64 pid = QString::fromUtf8(lockContent).trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional<qint64>(pid) : std::nullopt;
}

} // namespace lumivanta
