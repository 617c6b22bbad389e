/*
 * Records a crash of this process and hands stored reports to a later caller. Setup fills fixed
 * global buffers; the signal handler reads those and builds its text on the stack, since
 * allocating in a process that has just faulted can hang on the heap's lock. writeFatalCrash
 * serves the handler and direct callers alike, and takeFatalCrashReports reads its files back and
 * removes them. The two setters must run before a crash, because an empty path switches that
 * output off.
 */
#include "platform/fatal_signals.h"

#include "platform/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumivanta {

namespace {
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kStackFrames = 64;
constexpr qsizetype kLongestReport = 64 * 1024;

// Filled outside the handler; read by it.
char g_logFile[PATH_MAX];
char g_tag[64];
char g_reportFolder[PATH_MAX];
std::atomic<long> g_utcOffsetSeconds{0};
// Never set back to false, so a process records one crash at most.
std::atomic<bool> g_written{false};

// The array size includes the terminator: a tag of 63 bytes fits g_tag, one of 64 is stored as
// empty.
template<size_t N>
void store(char (&target)[N], const QString &value)
{
    const QByteArray bytes = QFile::encodeName(value);
    // A value that does not fit is left out rather than cut to another path.
    const size_t length = static_cast<size_t>(bytes.size()) < N ? static_cast<size_t>(bytes.size()) : 0;
    std::memcpy(target, bytes.constData(), length);
    target[length] = '\0';
}

// A line built in a fixed buffer, without allocating.
struct Text
{
    char data[1024];
    size_t length = 0;

    void add(const char *s)
    {
        while (*s && length < sizeof data)
            data[length++] = *s++;
    }
    void number(long long value, int width)
    {
        char digits[24];
        int n = 0;
        // Negating as unsigned keeps the smallest long long from overflowing. Digits are produced
        // last first, padded with zeros and copied in reverse, so 7 with width 2 gives "07".
        unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v && n < 24);
        while (n < width && n < 24)
            digits[n++] = '0';
        if (value < 0)
            add("-");
        while (n > 0 && length < sizeof data)
            data[length++] = digits[--n];
    }
};

// "YYYY-MM-DD HH:MM:SS.mmm" in local time, with the zone offset taken when the log was set up.
void addTimestamp(Text &text)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long local = now.tv_sec + g_utcOffsetSeconds.load();
    long long days = local / 86400;
    long long seconds = local % 86400;
    // Division rounds toward zero: a local time of -1 gives day 0 and second -1, corrected here to
    // day -1 and second 86399.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const long long z = days + 719468;
    // Years start on 1 March here, which puts the leap day last, in eras of 400 years. Day 0 gives
    // era 4, doe 135080, yoe 369, doy 306 and mp 10, so 1 January; January and February belong to
    // the next civil year, hence 1600 + 369 + 1 = 1970.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    text.number(year, 4);
    text.add("-");
    text.number(month, 2);
    text.add("-");
    text.number(day, 2);
    text.add(" ");
    text.number(seconds / 3600, 2);
    text.add(":");
    text.number(seconds / 60 % 60, 2);
    text.add(":");
    text.number(seconds % 60, 2);
    text.add(".");
    text.number(now.tv_nsec / 1000000, 3);
}

void writeAll(int fd, const char *data, size_t length)
{
    // A write may take only part of the data or be interrupted; any other failure ends the attempt
    // silently.
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        length -= static_cast<size_t>(n);
    }
}

// The crashing thread may hold the log's lock itself: wait a little for it, then write anyway.
void lockBriefly(int fd)
{
    const timespec pause{0, 10'000'000};
    for (int i = 0; i < 20; ++i) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return;
        ::nanosleep(&pause, nullptr);
    }
}

void appendLogLine(const char *message)
{
    if (!g_logFile[0])
        return;
    Text line;
    addTimestamp(line);
    line.add(" ERROR [");
    line.add(g_tag);
    line.add("] crash: ");
    line.add(message);
    line.add("\n");
    const int fd = ::open(g_logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    lockBriefly(fd);
    writeAll(fd, line.data, line.length);
    ::close(fd);
}

void writeReport(const char *type, const char *message)
{
    if (!g_reportFolder[0])
        return;
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Text path;
    path.add(g_reportFolder);
    path.add("/crash-");
    path.number(::getpid(), 1);
    path.add("-");
    path.number(now.tv_sec, 1);
    path.add(".report");
    // A full buffer means the path was cut or leaves no room for the terminator, so no report is
    // written.
    if (path.length >= sizeof path.data)
        return;
    path.data[path.length] = '\0';
    // O_EXCL leaves an existing file of the same process id and second untouched.
    const int fd = ::open(path.data, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // takeFatalCrashReports relies on this order of type, message and frames, one line each for
    // the first two.
    Text head;
    head.add(type);
    head.add("\n");
    head.add(message);
    head.add("\n");
    writeAll(fd, head.data, head.length);
    void *frames[kStackFrames];
    const int count = ::backtrace(frames, kStackFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

extern "C" void onFatalSignal(int signal)
{
    const int savedErrno = errno;
    Text message;
    message.add("fatal signal ");
    message.add(signalName(signal));
    message.data[message.length < sizeof message.data ? message.length : sizeof message.data - 1] = '\0';
    writeFatalCrash(signalName(signal), message.data);
    errno = savedErrno;
    // The handler was reset on entry: the signal now ends the process as it would have.
    ::raise(signal);
}
} // namespace

void installFatalSignalHandlers()
{
    // The first backtrace loads what it needs; later ones, inside the handler, then do not.
    void *warmUp[1];
    ::backtrace(warmUp, 1);

    // A handler for a stack overflow needs a stack of its own.
    static char alternateStack[64 * 1024];
    stack_t stack {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    // SA_RESETHAND restores the default action on entry and SA_NODEFER leaves the signal
    // unblocked, so the raise in onFatalSignal ends the process at once, as does a second fault of
    // the same kind inside the handler.
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
}

void setFatalCrashLog(const QString &logFile, const QString &tag)
{
    // Taken here because a time zone lookup is not async-signal-safe; a later change of offset
    // shows only after another call.
    g_utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    store(g_logFile, logFile);
    store(g_tag, tag);
}

void setFatalCrashReports(const QString &folder)
{
    if (!folder.isEmpty())
        private_files::ensureFolder(folder);
    store(g_reportFolder, folder);
}

QString fatalCrashReportFolder() { return QFile::decodeName(g_reportFolder); }

bool writeFatalCrash(const char *type, const char *message)
{
    // The exchange lets one caller through, even across threads. Code that records an error here
    // and then aborts gets no second record from the SIGABRT handler.
    if (g_written.exchange(true))
        return false;
    appendLogLine(message);
    writeReport(type, message);
    return true;
}

std::vector<FatalCrashReport> takeFatalCrashReports(const QString &folder)
{
    std::vector<FatalCrashReport> reports;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("crash-*.report")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        std::optional<QByteArray> content;
        try {
            content = private_files::readSmallFile(path, kLongestReport);
        } catch (const std::exception &) {
            // Unreadable or too large: dropped like a sent one.
        }
        // Removed whether or not it could be read, so an unusable file does not come back at the
        // next call.
        QFile::remove(path);
        if (!content)
            continue;
        const QList<QByteArray> lines = content->split('\n');
        FatalCrashReport report;
        // value() gives an empty text for a missing line, so a report cut short is still returned.
        report.type = QString::fromUtf8(lines.value(0));
        report.message = QString::fromUtf8(lines.value(1));
        report.stack = QString::fromUtf8(lines.mid(2).join('\n')).trimmed();
        reports.push_back(std::move(report));
    }
    return reports;
}

} // namespace lumivanta
