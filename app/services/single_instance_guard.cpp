#include "app/services/single_instance_guard.h"

#include "app/utils/app_log.h"
#include "core/detach.h"
#include "core/errors.h"
#include "platform/folders.h"
#include "platform/main_runtime_process.h"
#include "platform/private_files.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumivanta {

namespace {
using namespace std::chrono_literals;

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The self-pipe that carries signal numbers from the raw handler to the UI thread.
std::array<int, 2> g_signalPipe{-1, -1};

// Runs in signal context, where only async-signal-safe calls are allowed, so it just writes one
// byte. If the non-blocking pipe is full the write fails and is ignored, because the reader
// already has bytes waiting.
extern "C" void forwardSignal(int signal)
{
    // The write may change errno, and the interrupted code could be about to read its own value.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Closing the descriptor releases the flock taken on it.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    // Two owners would close the same number twice, and the second close could hit a file opened
    // in between.
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor() { close(); }
    void close()
    {
        if (_fd >= 0)
            ::close(_fd);
        // Makes the destructor do nothing after an explicit close.
        _fd = -1;
    }

private:
    int _fd;
};

// Launches check and take the lock one at a time: an exclusive flock on the runtime folder.
// A holder that never lets go makes this fail after five seconds.
QCoro::Task<> lockExclusively(int folderFd)
{
    const QDeadlineTimer deadline(5s);
    // LOCK_NB makes a busy lock return at once, so the waiting happens in sleepFor and the event
    // loop keeps running. An interrupted call is tried again like a busy one; other errors end the
    // attempt.
    while (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw AppError(QStringLiteral("cannot lock the runtime folder: %1").arg(systemError(errno)));
        if (deadline.hasExpired())
            throw AppError(QStringLiteral("the runtime folder stays locked"));
        co_await QCoro::sleepFor(20ms);
    }
}

// Whether the lock names a running main runtime of this user. The lock is read without
// following a link or blocking, and only while it is a small regular file.
bool lockHolderRuns(const QString &lockPath)
{
    const std::optional<QByteArray> content = private_files::readSmallFile(lockPath);
    const std::optional<qint64> pid = content ? lockedProcessId(*content) : std::nullopt;
    return pid && isMainRuntimeProcess(*pid, ::getuid());
}

// Replaces `path` in one step, so a reader sees the old content or the new, never a partial one.
void writeAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that commit renames over `path`, so a failure in any of
    // the three steps leaves the old content in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw AppError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// Removes whatever is at `path`, a link itself rather than what it leads to.
void removeIfExists(const QString &path)
{
    QFile file(path);
    if (private_files::entryExists(path) && !file.remove())
        throw AppError(QStringLiteral("cannot remove %1: %2").arg(path, file.errorString()));
}

void console(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
} // namespace

// Holds the dispositions that _listenForTerminationSignals replaced, for the destructor to put
// back. Defined here, it keeps `struct sigaction` out of the header.
struct SingleInstanceGuard::SavedActions
{
    struct Saved
    {
        int signalNumber;
        struct sigaction action;
    };
    std::vector<Saved> actions;
};

SingleInstanceGuard::SingleInstanceGuard(QObject *parent) : QObject(parent), _savedActions(std::make_unique<SavedActions>())
{
    _poll.setInterval(500ms);
    connect(&_poll, &QTimer::timeout, this, [this] { detach(_pollSignalFile()); });
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (_folderWatch)
        ::close(static_cast<int>(_folderWatch->socket()));
    for (const auto &saved : _savedActions->actions)
        ::sigaction(saved.signalNumber, &saved.action, nullptr);
}

QString SingleInstanceGuard::_instanceFile(const QString &suffix)
{
    return folders::runtime() + QStringLiteral("/") + QStringLiteral("lumivanta") + QStringLiteral(".") + suffix;
}

QCoro::Task<SingleInstanceCheck> SingleInstanceGuard::_ensureSingleInstance(ShowWindow showWindow)
{
    try {
        const QString lockPath = _instanceFile(QStringLiteral("lock"));
        const QString signalPath = _instanceFile(QStringLiteral("signal"));
        const QByteArray folder = QFile::encodeName(QFileInfo(lockPath).absolutePath());
        const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0)
            throw AppError(QStringLiteral("cannot open the runtime folder: %1").arg(systemError(errno)));
        FileDescriptor section(folderFd);
        co_await lockExclusively(folderFd);

        if (private_files::entryExists(lockPath)) {
            bool runs = false;
            try {
                runs = lockHolderRuns(lockPath);
            } catch (...) {
                // An unreadable lock is as stale as a dead one.
            }
            if (runs)
                co_return SingleInstanceCheck{false, true, std::nullopt};
            QFile::remove(lockPath);
            QFile::remove(signalPath);
        }
        writeAtomically(lockPath, QByteArray::number(QCoreApplication::applicationPid()));
        section.close();

        _listenForTerminationSignals();
        _startSignalMonitoring(std::move(showWindow));
    } catch (...) {
        // Running unguarded would let a second instance run the timer on the same database.
        co_return SingleInstanceCheck{true, false, errorText(std::current_exception())};
    }
    co_return SingleInstanceCheck{true, false, std::nullopt};
}

QCoro::Task<> SingleInstanceGuard::_signalExistingInstance()
{
    try {
        // The text has to match the one _pollSignalFile compares with.
        writeAtomically(_instanceFile(QStringLiteral("signal")), QByteArrayLiteral("show_window"));
    } catch (...) {
        AppLog::warn(QStringLiteral("startup"), QStringLiteral("signalling the running instance failed"),
                     errorText(std::current_exception()));
    }
    co_return;
}

QCoro::Task<> SingleInstanceGuard::_cleanupLockFile()
{
    try {
        removeIfExists(_instanceFile(QStringLiteral("lock")));
        removeIfExists(_instanceFile(QStringLiteral("signal")));
    } catch (...) {
        AppLog::warn(QStringLiteral("app"), QStringLiteral("removing the lock file failed"),
                     errorText(std::current_exception()));
    }
    co_return;
}

void SingleInstanceGuard::_startSignalMonitoring(ShowWindow showWindow)
{
    _showWindow = std::move(showWindow);
    if (!_watchRuntimeFolder())
        _poll.start();
    // A signal written before the watch began is read now.
    detach(_pollSignalFile());
}

// The runtime folder's changes wake the guard instead of the poll. A signal file linked or
// renamed into place, or closed after writing, is read at once; an empty one just created is
// read once its writer closes it, and within the poll's period at the latest.
bool SingleInstanceGuard::_watchRuntimeFolder()
{
    if (_folderWatch)
        return true;
    QString folder;
    try {
        folder = QFileInfo(_instanceFile(QStringLiteral("signal"))).absolutePath();
    } catch (...) {
        return false;
    }
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return false;
    constexpr std::uint32_t events = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_ONLYDIR;
    if (::inotify_add_watch(fd, QFile::encodeName(folder).constData(), events) < 0) {
        ::close(fd);
        return false;
    }
    _folderWatch = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(_folderWatch, &QSocketNotifier::activated, this, &SingleInstanceGuard::_onFolderChanged);
    return true;
}

void SingleInstanceGuard::_onFolderChanged()
{
    const int fd = static_cast<int>(_folderWatch->socket());
    alignas(struct inotify_event) char buffer[4096];
    bool readNow = false;
    bool created = false;
    bool lost = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
            if (event->mask & (IN_IGNORED | IN_Q_OVERFLOW)) {
                lost = true;
                continue;
            }
            if (event->len == 0)
                continue;
            // A file written unnamed and then linked into place (QSaveFile) is closed under the
            // name "#<inode>", after its link appeared.
            if ((event->mask & IN_CLOSE_WRITE) && event->name[0] == '#') {
                readNow = readNow || created || _signalBeingWritten;
                continue;
            }
            if (std::strcmp(event->name, "lumivanta.signal") != 0)
                continue;
            if (event->mask & IN_CREATE) {
                // A regular file is read once its writer closes it; anything else at once.
                struct stat st {};
                const QByteArray path = QFile::encodeName(_instanceFile(QStringLiteral("signal")));
                const bool regular = ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
                (regular ? created : readNow) = true;
            } else {
                readNow = true;
            }
        }
    }
    if (lost) {
        // The folder went away or events were dropped: the poll takes over.
        _folderWatch->setEnabled(false);
        _folderWatch->deleteLater();
        _folderWatch = nullptr;
        ::close(fd);
        _poll.start();
        readNow = true;
    }
    if (readNow) {
        _signalBeingWritten = false;
        detach(_pollSignalFile());
    } else if (created) {
        // A writer that never closes it, or a hard link, is read within the poll's period.
        _signalBeingWritten = true;
        QTimer::singleShot(_poll.intervalAsDuration(), this, [this] {
            _signalBeingWritten = false;
            detach(_pollSignalFile());
        });
    }
}

QCoro::Task<> SingleInstanceGuard::_pollSignalFile()
{
    try {
        const QString path = _instanceFile(QStringLiteral("signal"));
        std::optional<QByteArray> content;
        try {
            content = private_files::readSmallFile(path);
        } catch (...) {
            QFile::remove(path); // not a small regular file: it goes, whatever it is
            throw;
        }
        if (!content)
            co_return;
        const QString text = QString::fromUtf8(*content).trimmed();
        if (!QFile::remove(path))
            throw AppError(QStringLiteral("cannot remove %1").arg(path));
        AppLog::info(QStringLiteral("ipc"), QStringLiteral("signal \"%1\"").arg(text));
        if (text == QStringLiteral("show_window") && _showWindow) {
            // A copy, so the call outlives a guard destroyed while the window opens.
            const ShowWindow show = _showWindow;
            co_await show();
        }
    } catch (...) {
        AppLog::warn(QStringLiteral("ipc"), QStringLiteral("reading the signal file failed"),
                     errorText(std::current_exception()));
    }
}

void SingleInstanceGuard::_listenForTerminationSignals()
{
    QString pipeError;
    // The pipe is global and created once, so later calls reuse it. O_NONBLOCK matters at both
    // ends: the handler must not block, and the loop that drains the pipe ends only because a read
    // on an empty pipe returns at once.
    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeError = systemError(errno);
        g_signalPipe = {-1, -1};
    }
    if (g_signalPipe[0] >= 0 && !_signalNotifier) {
        _signalNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(_signalNotifier, &QSocketNotifier::activated, this, &SingleInstanceGuard::_onTerminationSignal);
    }
    for (const auto &[signalNumber, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
        QString error = pipeError;
        // Without a pipe no handler is installed, and the pipe error is reported for each signal.
        if (error.isEmpty()) {
            struct sigaction action {};
            action.sa_handler = forwardSignal;
            // Lets system calls that support it resume after the handler instead of failing with
            // EINTR.
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            struct sigaction previous {};
            if (::sigaction(signalNumber, &action, &previous) == 0)
                _savedActions->actions.push_back({signalNumber, previous});
            else
                error = systemError(errno);
        }
        if (!error.isEmpty())
            console(QStringLiteral("Warning: Could not listen for %1: %2").arg(QLatin1String(name), error));
    }
}

void SingleInstanceGuard::_onTerminationSignal()
{
    unsigned char drained[16];
    // Unread bytes would make the notifier fire again. Their values do not matter, as both signals
    // end the process the same way.
    while (::read(g_signalPipe[0], drained, sizeof drained) > 0) {
    }
    // A second Ctrl+C during the cleanup is drained and ignored.
    if (_ending)
        return;
    _ending = true;
    detach(_endProcess());
}

QCoro::Task<> SingleInstanceGuard::_endProcess()
{
    // The cleanup comes before the flush so that its warnings still reach the log, and the exit
    // comes last because the awaits need the event loop.
    co_await _cleanupLockFile();
    co_await AppLog::flush();
    QCoreApplication::exit(0);
}

} // namespace lumivanta
