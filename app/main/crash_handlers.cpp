/*
 * Records crashes in the process that dies and sends them from a later start. The terminate
 * handler writes a report and aborts; keepCrashReports chooses the folder, and
 * sendLeftCrashReports empties it into the client.
 */
#include "app/main/crash_handlers.h"

#include "app/utils/app_log.h"
#include "core/console.h"
#include "app/utils/crash_scrubber.h"
#include "core/detach.h"
#include "core/errors.h"
#include "platform/crash_reporter.h"
#include "platform/fatal_signals.h"
#include "platform/folders.h"

#include <cstdlib>
#include <exception>

namespace lumivanta {

namespace {
[[noreturn]] void onTerminate()
{
    // Without a current exception, as when a joinable std::thread is destroyed, the message stays
    // "terminate called".
    QString message = QStringLiteral("terminate called");
    if (const std::exception_ptr error = std::current_exception())
        message += QStringLiteral(": ") + errorText(error);
    detach(AppLog::flush()); // the lines before the crash, written at once
    writeFatalCrash("std::terminate", _scrubContent(message).toUtf8().constData());
    std::abort(); // the SIGABRT handler finds the crash written and only ends the process
}
} // namespace

void installCrashHandlers()
{
    installFatalSignalHandlers();
    std::set_terminate(onTerminate);
}

void keepCrashReports()
{
    try {
        setFatalCrashReports(folders::applicationSupport() + QStringLiteral("/crashes"));
    } catch (const std::exception &e) {
        // A failure here costs the reports, not the start-up.
        consoleLine(QStringLiteral("crash reports cannot be kept: %1").arg(errorText(e)));
    }
}

void sendLeftCrashReports(CrashReporter &client)
{
    const QString folder = fatalCrashReportFolder();
    if (folder.isEmpty())
        return;
    // Sending is detached, so start-up does not wait for the network.
    for (FatalCrashReport &report : takeFatalCrashReports(folder))
        detach(client.captureException(report.type, report.message, report.stack));
}

} // namespace lumivanta
