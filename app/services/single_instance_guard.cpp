#include "app/services/single_instance_guard.h"

#include "app/utils/app_log.h"
#include "core/detach.h"
#include "core/errors.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QCoroProcess>
#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace lumivanta {

namespace {
using namespace std::chrono_literals;

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The self-pipe that carries signal numbers from the raw handler to the UI thread.
std::array<int, 2> g_signalPipe{-1, -1};

extern "C" void forwardSignal(int signal)
{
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
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor() { close(); }
    void close()
    {
        if (_fd >= 0)
            ::close(_fd);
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
    while (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw AppError(QStringLiteral("cannot lock the runtime folder: %1").arg(systemError(errno)));
        if (deadline.hasExpired())
            throw AppError(QStringLiteral("the runtime folder stays locked"));
        co_await QCoro::sleepFor(20ms);
    }
}

// The program a process runs, as /proc names it; a replaced binary still counts as itself.
std::optional<QByteArray> executableOf(const QByteArray &procEntry)
{
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink(("/proc/" + procEntry + "/exe").constData(), target.data(), target.size());
    if (length <= 0)
        return std::nullopt;
    QByteArray path(target.data(), static_cast<qsizetype>(length));
    static const QByteArray deleted = QByteArrayLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

// Whether `pid` is another live process of this program (not a reused id of something else).
QCoro::Task<bool> anotherInstanceRuns(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        co_return false;
    QProcess ps;
    ps.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList arguments{QStringLiteral("-p"), QString::number(pid)};
    const bool started = co_await qCoro(ps).start(QStringLiteral("ps"), arguments);
    if (!started)
        co_return false;
    const bool finished = co_await qCoro(ps).waitForFinished(5000ms);
    if (!finished) {
        ps.kill();
        ps.waitForFinished(1000);
        co_return false;
    }
    if (ps.exitStatus() != QProcess::NormalExit || ps.exitCode() != 0)
        co_return false;
    const auto theirs = executableOf(QByteArray::number(pid));
    co_return theirs && theirs == executableOf(QByteArrayLiteral("self"));
}

QCoro::Task<bool> lockHolderRuns(QString lockPath)
{
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        throw AppError(lock.errorString());
    bool isNumber = false;
    const qint64 pid = QString::fromUtf8(lock.readAll()).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        co_return false;
    const bool runs = co_await anotherInstanceRuns(pid);
    co_return runs;
}

// Replaces `path` in one step, so a reader sees the old content or the new, never a partial one.
void writeAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw AppError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

void removeIfExists(const QString &path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw AppError(QStringLiteral("cannot remove %1: %2").arg(path, file.errorString()));
}

void console(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
} // namespace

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

        if (QFile::exists(lockPath)) {
            bool runs = false;
            try {
                runs = co_await lockHolderRuns(lockPath);
            } catch (...) {
                // An unreadable lock is as stale as a dead one.
            }
            if (runs)
                co_return SingleInstanceCheck{false, true};
            QFile::remove(lockPath);
            QFile::remove(signalPath);
        }
        writeAtomically(lockPath, QByteArray::number(QCoreApplication::applicationPid()));
        section.close();

        _listenForTerminationSignals();
        _startSignalMonitoring(std::move(showWindow));
    } catch (...) {
        AppLog::warn(QStringLiteral("startup"), QStringLiteral("single-instance lock failed, running anyway"),
                     errorText(std::current_exception()));
    }
    co_return SingleInstanceCheck{true, false};
}

QCoro::Task<> SingleInstanceGuard::_signalExistingInstance()
{
    try {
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
    _poll.start();
}

QCoro::Task<> SingleInstanceGuard::_pollSignalFile()
{
    try {
        const QString path = _instanceFile(QStringLiteral("signal"));
        QFile file(path);
        if (!file.exists())
            co_return;
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(file.errorString());
        const QString text = QString::fromUtf8(file.readAll()).trimmed();
        file.close();
        if (!file.remove())
            throw AppError(QStringLiteral("cannot remove %1: %2").arg(path, file.errorString()));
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
        if (error.isEmpty()) {
            struct sigaction action {};
            action.sa_handler = forwardSignal;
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
    while (::read(g_signalPipe[0], drained, sizeof drained) > 0) {
    }
    if (_ending)
        return;
    _ending = true;
    detach(_endProcess());
}

QCoro::Task<> SingleInstanceGuard::_endProcess()
{
    co_await _cleanupLockFile();
    co_await AppLog::flush();
    QCoreApplication::exit(0);
}

} // namespace lumivanta
