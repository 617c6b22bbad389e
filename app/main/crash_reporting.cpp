#include "app/main/crash_reporting.h"

#include "app/main/crash_handlers.h"
#include "app/main/error_handlers.h"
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

void initCrashReporting(CrashReporterOptions options)
{
    CrashReporter::instance().init(std::move(options));
    if (CrashReporter::instance().isSending())
        keepCrashReports();
    setUncaughtErrorHandler([](std::exception_ptr error, const QString &stack) {
        detach(CrashReporter::instance().captureException(error, stack));
        return true;
    });
    setToolkitErrorHandler([](std::exception_ptr error, const QString &stack) {
        detach(CrashReporter::instance().captureException(error, stack));
    });
}

} // namespace lumivanta
