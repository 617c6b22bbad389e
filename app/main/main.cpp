/*
 * Brings up a UI runtime and decides which kind it becomes. The scheduled entry step prepares
 * appearance, configuration and crash reporting, then the window controller's argument selects the
 * main application, a reminder popup or a break overlay. The same early steps serve each role, so
 * failures are reported from before the role is known.
 */
#include "app/main/main.h"

#include "app/main/break_window.h"
#include "app/main/error_handlers.h"
#include "app/main/wellness_window.h"
#include "app/main/main_startup.h"
#include "app/main/runtime_role.h"
#include "app/utils/app_config.h"
#include "app/utils/app_log.h"
#include "app/main/crash_reporting.h"
#include "core/detach.h"
#include "app/utils/service_locator.h"
#include "app/utils/window_controller_extension.h"
#include "platform/displays.h"
#include "platform/host_window.h"
#include "platform/window_appearance.h"
#include "platform/window_controller.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumivanta {

namespace {
// A secondary runtime (break overlay or reminder popup): its log under its own tag.
QCoro::Task<> runSecondaryRuntime(RuntimeRole role, QString argument)
{
    co_await AppLog::init(logTagFor(role), false);
    if (role == RuntimeRole::reminderPopup)
        co_await runWellnessWindow(std::move(argument));
    else
        co_await runBreakWindow(std::move(argument));
}

QCoro::Task<> _runMainApp(QStringList arguments)
{
    // Has to follow initCrashReporting: these handlers pass failures on to the ones installed
    // before them, which send to the client.
    installErrorHandlers();
    co_await getIt().get<HostWindow>().ensureInitialized();
    WindowController &own = getIt().get<WindowController>();
    WindowControllerExtension::doCustomInitialize(own, getIt().get<HostWindow>(), getIt().get<Displays>());

    // The role comes from the window's own argument; the process arguments go only to the main
    // runtime.
    const RuntimeRole role = roleForArgument(own.arguments());
    if (role == RuntimeRole::mainApp)
        co_await runMainRuntime(arguments);
    else
        co_await runSecondaryRuntime(role, own.arguments());
}

QCoro::Task<> entry(QStringList arguments)
{
    getIt().get<WindowAppearance>().initialize();
    co_await AppConfig::initialize();
    AppConfig::printConfig();
    // The runtime's error-tracking client; lives until the process exits.
    auto *crashReporter = new CrashReporter;
    // Registered so that later start-up code finds this same client through the locator.
    getIt().registerLazySingleton<CrashReporter>([crashReporter] { return crashReporter; });
    initCrashReporting(*crashReporter, crashReportingOptions(AppConfig::sentryRelease()));
    co_await _runMainApp(arguments);
}
} // namespace

void main(QStringList arguments)
{
    // A zero timer runs its callback from the event loop, so this returns first; the lambda holds
    // its own copy of the arguments.
    QTimer::singleShot(0, qApp, [arguments] { detach(entry(arguments)); });
}

} // namespace lumivanta
