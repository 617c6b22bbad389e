/*
 * Runs a crash client whose beforeSend hook keeps each event twice: in seen as it arrived, and in
 * sent after filterSensitiveData. breadcrumbs() gets at the client's trail by capturing a probe
 * event and reading it from seen.
 */
#include "tests/support/crash_recorder.h"

#include "app/main/crash_reporting.h"
#include "app/utils/app_log.h"
#include "app/utils/crash_scrubber.h"
#include "tests/support/wait.h"

namespace lumivanta::test {

CrashRecorder::CrashRecorder(QString dsn)
{
    CrashReporterOptions options = crashReportingOptions(QStringLiteral("lumivanta@1.0.0+1"));
    options.dsn = std::move(dsn);
    options.beforeSend = [this](CrashEvent event) {
        // Copied first, because the next line moves the event away.
        seen.push_back(event);
        sent.push_back(filterSensitiveData(std::move(event)));
        return sent.back();
    };
    client.init(std::move(options));
    AppLog::setCrashReporter(&client);
}

// AppLog holds a pointer to client, so it is cleared before that member is destroyed.
CrashRecorder::~CrashRecorder() { AppLog::setCrashReporter(nullptr); }

std::vector<CrashBreadcrumb> CrashRecorder::breadcrumbs()
{
    wait(client.captureException(QStringLiteral("Probe"), QStringLiteral("probe")));
    std::vector<CrashBreadcrumb> out = seen.back().breadcrumbs;
    // Removes the probe from both lists, so tests find only their own events there.
    seen.pop_back();
    sent.pop_back();
    return out;
}

} // namespace lumivanta::test
