#pragma once
// Start of the runtime's error-tracking client with the application's options.
#include "platform/crash_reporter.h"

namespace lumivanta {

// DSN from the build, environment "production", the given release, 50 breadcrumbs and the
// event filter as before-send hook.
CrashReporterOptions crashReportingOptions(const QString &release);

// Initialises the client and installs its handlers for uncaught failures and the toolkit's
// error reports: each sends the failure with its stack to the client (the uncaught one counts
// it as handled). Handlers installed later chain to these.
// The client also receives the log's lines as breadcrumbs.
void initCrashReporting(CrashReporter &client, CrashReporterOptions options);

} // namespace lumivanta
