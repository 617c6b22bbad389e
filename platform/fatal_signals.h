#pragma once
// The last words of a runtime that crashes. On SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT the
// handler appends one line to the log file and, where crash reports are sent, leaves a report in
// a folder for the next start to send; then the process ends as the signal would have ended it.
// The handler only formats into fixed buffers and makes system calls.
#include <QString>
#include <vector>

namespace lumivanta {

// Installs the handlers of the fatal signals; once per process, at its start.
void installFatalSignalHandlers();

// Where the crash line goes: the log file and the runtime's tag (an empty file: no line).
void setFatalCrashLog(const QString &logFile, const QString &tag);
// The folder that receives crash reports (empty: none are written).
void setFatalCrashReports(const QString &folder);
QString fatalCrashReportFolder();

// Writes the crash line "<timestamp> ERROR [<tag>] crash: <message>" and, where reports are
// written, a report of `type` with `message` and the current stack. Async-signal-safe; at most
// once per process, later calls do nothing. Returns whether this call wrote.
bool writeFatalCrash(const char *type, const char *message);

// A report left by a crash: the first line its type, the second its message, then the stack.
struct FatalCrashReport
{
    QString type;
    QString message;
    QString stack;
};
// Reads the report files of `folder` and deletes each one read (a report is sent once).
std::vector<FatalCrashReport> takeFatalCrashReports(const QString &folder);

} // namespace lumivanta
