#pragma once
// A runtime's last words when it crashes: the fatal-signal handlers and a std::terminate handler
// each write one log line and, where crash reports are sent, leave a report for the next start.
namespace lumivanta {

class CrashReporter;

// Once per process, at its start.
void installCrashHandlers();

// Crash reports are left in <application-support>/crashes from now on; called where the
// error-tracking client sends events.
void keepCrashReports();

// Sends the reports that crashed runtimes left through the error-tracking client, each once.
void sendLeftCrashReports(CrashReporter &client);

} // namespace lumivanta
