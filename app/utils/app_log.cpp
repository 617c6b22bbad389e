/*
 * Turns log calls into text lines, passes each to the crash reporter as a breadcrumb when one is
 * set, and appends them to a log file. Info lines wait in a shared buffer for a one-second timer,
 * while lines of other levels flush at once and take the waiting ones along. logLine fills the
 * buffer under one mutex; flushPending empties it and writes under a second, so disk work does not
 * hold up other logging threads. Until AppLog::init has run, lines become breadcrumbs only.
 * Without a usable file they go to standard error.
 */
#include "app/utils/app_log.h"

#include "core/clock.h"
#include "core/console.h"
#include "app/utils/crash_scrubber.h"
#include "platform/crash_reporter.h"
#include "platform/fatal_signals.h"
#include "platform/folders.h"
#include "platform/private_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace lumivanta {

namespace {
namespace fs = std::filesystem;

// Checked before a chunk is appended, so a file can end up larger than this by the last chunk.
constexpr std::uintmax_t kRotateAtBytes = 1'048'576;
constexpr int kFlushDelayMs = 1000;
constexpr int kMaxStackLines = 12;
// Failed flushes in a row; one success starts the count again.
constexpr int kFailuresBeforeOff = 3;

// Where both mutexes are needed, writeMutex is taken first and `mutex` second. Taking them the
// other way round could deadlock with flushPending.
struct LogState
{
    std::mutex mutex; // guards the fields below
    QString tag = QStringLiteral("main");
    bool rotate = false;
    std::optional<QString> file;
    bool toStandardError = false; // set up without a file, or the file was given up: lines go to stderr
    QString pending;
    int failures = 0;

    std::mutex writeMutex; // one chunk at a time, in the order of the flushes
};

LogState &state()
{
    static LogState *const s = new LogState; // outlives every static that might log at exit
    return *s;
}

// Holds a plain pointer without owning it; atomic because any thread may log while it is being
// set.
std::atomic<CrashReporter *> &crashReporter()
{
    static std::atomic<CrashReporter *> client{nullptr};
    return client;
}

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

fs::path pathOf(const QString &path) { return fs::path(QFile::encodeName(path).toStdString()); }

// Shifts the files by one place: .2 is deleted, .1 becomes .2 and the current file becomes .1,
// after which the append creates a fresh one. Each step runs only if the one before succeeded,
// otherwise a rename could overwrite a file not yet moved. After a failure the current file keeps
// growing and the next flush tries again. A missing file counts as not full.
void rotateIfFull(const QString &file)
{
    const fs::path current = pathOf(file);
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(current, ec);
    if (ec || size < kRotateAtBytes)
        return;
    const fs::path older = current.parent_path() / "lumivanta.1.log";
    const fs::path oldest = current.parent_path() / "lumivanta.2.log";
    fs::remove(oldest, ec);
    if (!ec && fs::exists(older, ec))
        fs::rename(older, oldest, ec);
    if (!ec)
        fs::rename(current, older, ec);
    if (ec)
        consoleLine(QStringLiteral("AppLog: rotation postponed: ") + QString::fromStdString(ec.message()));
}

// Appends `bytes` under an exclusive lock on the whole file. Returns the error text, or none.
std::optional<QString> appendLocked(const QString &file, const QByteArray &bytes)
{
    // The mode 0600 applies only when this call creates the file. O_CLOEXEC keeps the descriptor
    // out of programs started by exec.
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("cannot open %1: %2").arg(file, errnoText());
    std::optional<QString> error;
    int locked;
    // A signal can interrupt the wait for the lock, so EINTR means try again.
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        error = QStringLiteral("cannot lock %1: %2").arg(file, errnoText());
    } else {
        ::lseek(fd, 0, SEEK_END);
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        // write may accept only part of the data: of 10000 bytes with 4096 taken, the loop
        // continues with the remaining 5904.
        while (left > 0) {
            const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            // Zero is treated as a failure as well, since retrying without progress could loop
            // forever.
            if (n <= 0) {
                const QString reason = n < 0 ? errnoText() : QStringLiteral("nothing written");
                error = QStringLiteral("cannot write %1: %2").arg(file, reason);
                break;
            }
            data += n;
            left -= n;
        }
    }
    ::close(fd); // releases the lock; a failure here changes nothing
    return error;
}

void flushPending();

// Lines that cannot reach the log file; a start-up that fails on a full disk still says why.
void writeToStandardError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// The flush timer lives on the application's thread; other threads ask it through the event loop.
QTimer &flushTimer()
{
    // Call this on the application's thread only: the first call creates the timer, and a QTimer
    // belongs to the thread that created it.
    static QTimer *const timer = [] {
        auto *t = new QTimer;
        t->setSingleShot(true);
        t->setInterval(kFlushDelayMs);
        QObject::connect(t, &QTimer::timeout, t, [] { flushPending(); });
        return t;
    }();
    return *timer;
}

template<typename Action>
void onAppThread(Action action)
{
    // Callers check that an application exists first, since `app` is used here without a test.
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread())
        action();
    else
        QMetaObject::invokeMethod(app, action, Qt::QueuedConnection);
}

void armFlushTimer()
{
    if (!QCoreApplication::instance()) {
        flushPending(); // no event loop to wait for
        return;
    }
    onAppThread([] {
        // A running timer is not restarted, so a steady stream of info lines cannot keep pushing
        // the flush back.
        if (!flushTimer().isActive())
            flushTimer().start();
    });
}

void cancelFlushTimer()
{
    if (QCoreApplication::instance())
        onAppThread([] { flushTimer().stop(); });
}

void flushPending()
{
    cancelFlushTimer();
    LogState &s = state();
    // Taken before the buffer is emptied. Otherwise two threads could each take a chunk and write
    // them in the wrong order.
    std::lock_guard writing(s.writeMutex);
    QString text;
    std::optional<QString> file;
    bool rotate = false;
    {
        std::lock_guard lock(s.mutex);
        // Swapping is quick and leaves an empty buffer, so other threads can go on logging during
        // the write.
        text.swap(s.pending);
        file = s.file;
        rotate = s.rotate;
    }
    if (text.isEmpty() || !file)
        return;
    if (rotate)
        rotateIfFull(*file);
    const std::optional<QString> error = appendLocked(*file, text.toUtf8());
    {
        std::lock_guard lock(s.mutex);
        if (!error) {
            // The comparison guards against AppLog::init having switched files during the write:
            // failures of the old file must not turn off the new one.
            s.failures = 0;
        } else if (++s.failures >= kFailuresBeforeOff && s.file == file) {
            s.file.reset();
            s.toStandardError = true;
        }
    }
    // The whole text is repeated on standard error, even if part of it reached the file.
    if (error) {
        consoleLine(QStringLiteral("AppLog: write failed: ") + *error);
        writeToStandardError(text);
    }
}

// The level as written in the line (padded to five) and as the breadcrumb's level.
struct LevelText
{
    QLatin1String line;
    QLatin1String breadcrumb;
};

LevelText levelText(LogLevel level)
{
    switch (level) {
    case LogLevel::error:
        return {QLatin1String("ERROR"), QLatin1String("error")};
    case LogLevel::warn:
        return {QLatin1String("WARN "), QLatin1String("warning")};
    case LogLevel::info:
    case LogLevel::debug:
        break;
    }
    // Debug lines share the info label.
    return {QLatin1String("INFO "), QLatin1String("info")};
}

// "YYYY-MM-DD HH:MM:SS.mmm"
void appendTimestamp(QString &out, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime time = t.time();
    // A date with a four-digit year takes 23 characters and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), time.hour(),
                  time.minute(), time.second(), time.msec());
    out += QLatin1String(text);
}

void appendStack(QString &out, const QString &stack)
{
    // Trailing white space is cut first so that it adds no blank lines; a stack of nothing else
    // adds nothing.
    qsizetype end = stack.size();
    while (end > 0 && stack.at(end - 1).isSpace())
        --end;
    if (end == 0)
        return;
    // The pair comes first in the pattern so that \r\n counts as one break, not two. Of a 30-line
    // stack, the first 12 are kept.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList pieces = stack.left(end).split(lineBreak);
    for (qsizetype i = 0; i < pieces.size() && i < kMaxStackLines; ++i)
        out += QLatin1String("    ") + pieces.at(i) + QLatin1Char('\n');
}

void logLine(LogLevel level, const QString &category, const QString &message, const std::optional<QString> &error,
             const std::optional<QString> &stack)
{
    // The error text is joined to the message first, so that it goes through the scrubbing too.
    const QString text = _scrubContent(error ? message + QLatin1String(": ") + *error : message);
    const QDateTime now = clock().now();
    const LevelText names = levelText(level);
    // Comes before the set-up check below, so lines logged before AppLog::init still leave a
    // breadcrumb.
    if (CrashReporter *client = crashReporter().load())
        client->addBreadcrumb(
            CrashBreadcrumb{now, category + QLatin1String(": ") + text, category, names.breadcrumb, std::nullopt});

    LogState &s = state();
    QString line;
    {
        std::lock_guard lock(s.mutex);
        if (!s.file && !s.toStandardError)
            return;
        appendTimestamp(line, now);
        line += QLatin1Char(' ') + names.line + QLatin1String(" [") + s.tag + QLatin1String("] ") + category
                + QLatin1String(": ") + text + QLatin1Char('\n');
        if (stack)
            appendStack(line, *stack);
        // An emptied `line` marks it as queued for the file; whatever is still in it goes to
        // standard error, after the lock is released.
        if (s.file) {
            s.pending += line;
            line.clear();
        }
    }
    if (!line.isEmpty()) {
        writeToStandardError(line);
        return;
    }
    if (level == LogLevel::info)
        armFlushTimer();
    else
        flushPending();
}
// Lines from the layers below go to this logger from the moment the library is loaded.
class AppLogSink final : public LogSink
{
public:
    void write(LogLevel level, const QString &category, const QString &message, const std::optional<QString> &error,
               const std::optional<QString> &stack) override
    {
        logLine(level, category, message, error, stack);
    }
};

AppLogSink g_appLogSink;
// The variable exists for its initializer, which installs the sink during static initialization.
// g_appLogSink is defined above it and is therefore constructed first.
[[maybe_unused]] LogSink *const g_replacedSink = setLogSink(&g_appLogSink);
} // namespace

QCoro::Task<> AppLog::init(QString tag, bool rotate)
{
    // Must run before the lock below is taken: flushPending locks the same non-recursive mutex.
    flushPending(); // lines of an earlier set-up go where they were meant to
    std::optional<QString> file;
    try {
        // The log tells what the user did and when: the folders are theirs alone.
        private_files::ensureFolder(folders::applicationSupport());
        const QString folder = folders::applicationSupport() + QStringLiteral("/logs");
        private_files::ensureFolder(folder);
        // Set only once both folders are ensured; if either step throws, `file` stays empty and
        // lines go to standard error.
        file = folder + QStringLiteral("/lumivanta.log");
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("AppLog: no log file, console only: %1").arg(QString::fromUtf8(e.what())));
    }
    // Uses `file` and `tag` before they are moved into the shared state below.
    setFatalCrashLog(file.value_or(QString()), tag);

    LogState &s = state();
    std::lock_guard lock(s.mutex);
    s.tag = std::move(tag);
    s.rotate = rotate;
    s.toStandardError = !file;
    s.file = std::move(file);
    // A new set-up gets the full number of attempts, even if the previous file had been given up.
    s.failures = 0;
    co_return;
}

// Discards its text, whereas debug lines arriving through AppLogSink are written.
void AppLog::debug(const QString &) {}

void AppLog::info(const QString &category, const QString &message)
{
    logLine(LogLevel::info, category, message, std::nullopt, std::nullopt);
}

void AppLog::warn(const QString &category, const QString &message, const std::optional<QString> &error)
{
    logLine(LogLevel::warn, category, message, error, std::nullopt);
}

void AppLog::error(const QString &category, const QString &message, const std::optional<QString> &error,
                   const std::optional<QString> &stack)
{
    logLine(LogLevel::error, category, message, error, stack);
}

// Contains no co_await: the write happens on the calling thread, without suspending.
QCoro::Task<> AppLog::flush()
{
    flushPending();
    co_return;
}

// None before AppLog::init, when no file could be set up, and after repeated failures made the
// logger drop it.
std::optional<QString> AppLog::directory()
{
    LogState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.file)
        return std::nullopt;
    return QFileInfo(*s.file).absolutePath();
}

void AppLog::setCrashReporter(CrashReporter *client) { crashReporter().store(client); }

void AppLog::logTook(const QString &label, qint64 ms)
{
    info(QStringLiteral("startup"), QStringLiteral("%1 took %2 ms").arg(label).arg(ms));
}

} // namespace lumivanta
