/*
 * Builds the options of the error-tracking client and connects the client to the log and to both
 * failure handlers.
 */
#include "app/main/crash_reporting.h"

#include "app/main/crash_handlers.h"
#include "app/main/error_handlers.h"
#include "app/utils/app_log.h"
#include "app/utils/crash_scrubber.h"
#include "core/detach.h"
#include "build_info.h"

namespace lumivanta {

CrashReporterOptions crashReportingOptions(const QString &release)
{
    CrashReporterOptions options;
    options.dsn = QStringLiteral(LUMIVANTA_SENTRY_DSN);
    options.environment = QStringLiteral("production");
    options.release = release;
    options.maxBreadcrumbs = 50;
    options.beforeSend = &filterSensitiveData;
    return options;
}

void initCrashReporting(CrashReporter &client, CrashReporterOptions options)
{
    client.init(std::move(options));
    AppLog::setCrashReporter(&client);
    // Can be asked only after init. A client that does not send gets no report folder from here.
    if (client.isSending())
        keepCrashReports();
    CrashReporter *reporter = &client;
    // The handlers keep a bare pointer, so the client has to outlive them.
    setUncaughtErrorHandler([reporter](std::exception_ptr error, const QString &stack) {
        detach(reporter->captureException(error, stack));
        // Marks the failure as handled; the toolkit handler below has no such result.
        return true;
    });
    setToolkitErrorHandler([reporter](std::exception_ptr error, const QString &stack) {
        detach(reporter->captureException(error, stack));
    });
}

} // namespace lumivanta
