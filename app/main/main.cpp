#include "app/main/main.h"

#include "app/main/error_handlers.h"
#include "app/main/main_startup.h"
#include "app/main/runtime_role.h"
#include "app/utils/app_config.h"
#include "app/utils/crash_reporting.h"
#include "app/utils/detach.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumivanta {

namespace {
QCoro::Task<> _runMainApp(QStringList arguments)
{
    installErrorHandlers();
    const QString windowArgument; // the main window has none
    switch (roleForArgument(windowArgument)) {
    case RuntimeRole::reminderPopup:
    case RuntimeRole::breakOverlay:
        co_return;
    case RuntimeRole::mainApp:
        co_await runMainRuntime(arguments);
        co_return;
    }
}

QCoro::Task<> entry(QStringList arguments)
{
    co_await AppConfig::initialize();
    AppConfig::printConfig();
    initCrashReporting(crashReportingOptions(AppConfig::sentryRelease()));
    co_await _runMainApp(arguments);
}
} // namespace

void main(QStringList arguments)
{
    QTimer::singleShot(0, qApp, [arguments] { detach(entry(arguments)); });
}

} // namespace lumivanta
