#include "app/main/main_startup.h"

#include "app/main/setup_locator.h"
#include "app/services/launch_at_login.h"
#include "app/services/notification_service.h"
#include "app/settings/settings_service.h"
#include "app/utils/app_config.h"
#include "app/utils/app_log.h"
#include "app/utils/errors.h"
#include "app/utils/service_locator.h"
#include "platform/crash_reporter.h"

#include <QCoreApplication>

namespace lumivanta {

namespace {
const QString kStartup = QStringLiteral("startup");

QString listText(const QStringList &items)
{
    return QStringLiteral("[%1]").arg(items.join(QStringLiteral(", ")));
}

QCoro::Task<> initializeSettings() { return getIt().get<SettingsService>().initialize(); }
QCoro::Task<> initializeNotifications() { return getIt().get<NotificationService>().initialize(); }

// Steps 8 onward: each timed step's failure abandons the rest.
QCoro::Task<> runTimedSteps()
{
    co_await AppLog::timed(QStringLiteral("settings"), initializeSettings);
    co_await AppLog::timed(QStringLiteral("notifications"), initializeNotifications);
}

// A failed start-up must not leave an invisible process behind.
QCoro::Task<> abandonStartup(std::exception_ptr error, QString stack)
{
    reportUncaught(error, stack);
    co_await AppLog::flush();
    co_await CrashReporter::instance().flush(std::chrono::seconds(2));
    QCoreApplication::exit(1);
}
} // namespace

QCoro::Task<> runMainRuntime(QStringList arguments)
{
    co_await AppLog::init(QStringLiteral("main"), true);
    AppLog::info(kStartup, QStringLiteral("Lumivanta %1+%2 (production) pid %3, args %4, exe %5")
                               .arg(AppConfig::version(), AppConfig::buildNumber())
                               .arg(QCoreApplication::applicationPid())
                               .arg(listText(arguments), QCoreApplication::applicationFilePath()));
    AppLog::info(kStartup, QStringLiteral("logging to %1").arg(AppLog::directory().value_or(QStringLiteral("null"))));

    launchAtLogin().prepare();
    setupLocator();

    std::exception_ptr failure;
    QString failureStack;
    try {
        co_await runTimedSteps();
    } catch (...) {
        failure = std::current_exception();
        failureStack = currentStack();
    }
    if (failure) {
        co_await abandonStartup(failure, failureStack);
        co_return;
    }

    AppLog::info(kStartup, QStringLiteral("running in the tray"));
}

} // namespace lumivanta
