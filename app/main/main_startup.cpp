/*
 * Takes the main runtime from its log file to the root widget. It first claims the single
 * instance, and a second launch ends there after waking the first. Then the main channel and the
 * locator are set up, the services start in a fixed order, and the window is prepared. A failure
 * in those service steps leads to an orderly exit; success leads to the timer's autostart and the
 * user interface.
 */
#include "app/main/main_startup.h"

#include "app/main/crash_handlers.h"
#include "app/main/quorvellin_app.h"
#include "app/main/service_deps.h"
#include "app/main/setup_locator.h"
#include "app/services/launch_at_login.h"
#include "app/services/main_channel_handler.h"
#include "app/services/notification_service.h"
#include "app/services/reminder_service.h"
#include "app/services/single_instance_guard.h"
#include "app/services/window_tray_service.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_service.h"
#include "app/utils/app_config.h"
#include "app/utils/app_log.h"
#include "core/detach.h"
#include "core/errors.h"
#include "app/utils/service_locator.h"
#include "app/utils/window_options.h"
#include "platform/crash_reporter.h"
#include "platform/displays.h"
#include "platform/extra_windows.h"
#include "platform/host_window.h"
#include "platform/root_view.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <cstdio>

namespace lumivanta {

namespace {
const QString kStartup = QStringLiteral("startup");

// "a" and "b" give "[a, b]"; an empty list gives "[]".
QString listText(const QStringList &items) { return QStringLiteral("[%1]").arg(items.join(QStringLiteral(", "))); }

// These wrappers look their service up when called, not when passed on, so showMainWindow can be
// given to the instance guard before setupLocator has run.
QCoro::Task<> showMainWindow() { return getIt().get<WindowTrayService>().showWindow(); }
QCoro::Task<> initializeSettings() { return getIt().get<SettingsService>().initialize(); }
QCoro::Task<> initializeNotifications() { return getIt().get<NotificationService>().initialize(); }
QCoro::Task<> initializeReminders() { return getIt().get<ReminderService>().initialize(); }
QCoro::Task<> initializeTray() { return getIt().get<WindowTrayService>().initialize(); }

// Step 5: secondary runtimes reach the main runtime over "main" from now on.
void installMainChannel()
{
    MethodChannel(QStringLiteral("main"), getIt().get<WindowMessenger>())
        .setMethodCallHandler(mainChannelHandler(mainChannelDeps(getIt())));
}

QCoro::Task<> createOverlaysLater()
{
    co_await QCoro::sleepFor(std::chrono::seconds(3));
    co_await getIt().get<WindowTrayService>().createHiddenBreakWindows();
}

// The main window starts hidden, in the tray; on a first run, where it holds the onboarding, and
// without a tray to reach it from, it is shown. The overlays for the other displays follow three
// seconds later.
QCoro::Task<> readyStep()
{
    WindowTrayService &windows = getIt().get<WindowTrayService>();
    if (getIt().get<SettingsService>().isFirstRun()) {
        co_await windows.showWindow();
        detach(createOverlaysLater());
        co_return;
    }
    // Hiding comes first even without a tray; the window is then shown again below, as there would
    // be no icon to open it from.
    co_await windows.hideWindow();
    detach(createOverlaysLater());
    if (!windows.tray().iconShown())
        co_await windows.showWindow();
}

// Steps 8 to 13: each timed step's failure abandons the rest.
QCoro::Task<> runServiceSteps()
{
    // Settings come first because the window options below read isDarkMode, and readyStep reads
    // isFirstRun.
    co_await AppLog::timed(QStringLiteral("settings"), initializeSettings);
    co_await AppLog::timed(QStringLiteral("notifications"), initializeNotifications);
    co_await AppLog::timed(QStringLiteral("reminders"), initializeReminders);
    co_await AppLog::timed(QStringLiteral("tray"), initializeTray);

    HostWindow &window = getIt().get<HostWindow>();
    const bool dark = getIt().get<SettingsService>().isDarkMode.value();
    // The callback returns nothing that could be awaited, so readyStep runs detached and a failure
    // in it does not reach the catch block in runMainRuntime.
    std::function<void()> onReady = [] { detach(readyStep()); };
    WindowOptions options = WindowOptions::mainWindow(dark);
    co_await applyWindowOptionsWhenReady(window, getIt().get<Displays>(), std::move(options), std::move(onReady));
    co_await window.setSkipTaskbar(true);
}

// A failed start-up must not leave an invisible process behind that holds the instance files.
QCoro::Task<> abandonStartup(SingleInstanceGuard *guard, std::exception_ptr error, QString stack)
{
    // Reported before the flushes, so that log and client still get the chance to write it out
    // before the exit.
    reportUncaught(error, stack);
    co_await AppLog::flush();
    co_await getIt().get<CrashReporter>().flush(std::chrono::seconds(2));
    co_await guard->_cleanupLockFile();
    // exit only tells the event loop to stop and then returns, so the caller must still leave by
    // itself.
    QCoreApplication::exit(1);
}

// Step 4: a second launch wakes the running instance and leaves.
QCoro::Task<bool> claimSingleInstance(SingleInstanceGuard *instanceGuard)
{
    SingleInstanceGuard &guard = *instanceGuard;
    // Three outcomes: no guard exits with 1, the first instance returns true and goes on, and a
    // further launch exits with 0.
    const SingleInstanceCheck check = co_await guard._ensureSingleInstance(showMainWindow);
    if (check.noGuard) {
        AppLog::error(kStartup, QStringLiteral("single-instance lock failed, exiting"), *check.noGuard);
        // Also goes to stderr, so someone starting the program from a terminal sees the reason.
        std::fputs(qPrintable(QStringLiteral("Lumivanta cannot make sure it runs only once, so it does not start: %1\n")
                                  .arg(*check.noGuard)),
                   stderr);
        co_await AppLog::flush();
        QCoreApplication::exit(1);
        co_return false;
    }
    if (check.isFirst)
        co_return true;
    AppLog::info(kStartup, QStringLiteral("another instance is already running"));
    // Where the running instance cannot be signalled, this launch leaves without waking it.
    if (check.canSignal) {
        AppLog::info(kStartup, QStringLiteral("asking it to show its window"));
        co_await guard._signalExistingInstance();
    }
    AppLog::info(kStartup, QStringLiteral("exiting"));
    co_await AppLog::flush();
    QCoreApplication::exit(0);
    co_return false;
}
} // namespace

QCoro::Task<> runMainRuntime(QStringList arguments)
{
    co_await AppLog::init(QStringLiteral("main"), true);
    // The two-string arg fills %1 and %2 together; the next calls take the lowest number left, so
    // the order of the calls matters.
    AppLog::info(kStartup, QStringLiteral("Lumivanta %1+%2 (production) pid %3, args %4, exe %5")
                               .arg(AppConfig::version(), AppConfig::buildNumber())
                               .arg(QCoreApplication::applicationPid())
                               .arg(listText(arguments), QCoreApplication::applicationFilePath()));
    AppLog::info(kStartup, QStringLiteral("logging to %1").arg(AppLog::directory().value_or(QStringLiteral("null"))));

    // The guard of this process; never destroyed.
    auto *guard = new SingleInstanceGuard;
    const bool first = co_await claimSingleInstance(guard);
    // The exit has already been requested, so nothing more may be started.
    if (!first)
        co_return;
    // Comes after the claim, so a second launch does not take the reports away from the running
    // instance.
    sendLeftCrashReports(getIt().get<CrashReporter>());

    installMainChannel();
    // This runtime's launch-at-login facility; lives until the process exits.
    auto *launch = new LaunchAtLogin;
    launch->prepare();
    setupLocator(*launch);

    // co_await is not allowed inside a catch block, so the exception is kept here and dealt with
    // after it.
    std::exception_ptr failure;
    QString failureStack;
    try {
        co_await runServiceSteps();
    } catch (...) {
        failure = std::current_exception();
        // Taken inside the handler, so it shows where the failure was caught.
        failureStack = currentStack();
    }
    if (failure) {
        co_await abandonStartup(guard, failure, failureStack);
        co_return;
    }

    // Only logs; readyStep is what shows the window.
    if (getIt().get<WindowTrayService>().tray().iconShown())
        AppLog::info(kStartup, QStringLiteral("running in the tray"));
    else
        AppLog::warn(kStartup, QStringLiteral("no system tray to show the icon in: showing the window"));
    // Detached: the user interface does not wait for the timer's autostart.
    detach(getIt().get<TimerService>().autostartIfEnabled());
    QuorvellinApp::Deps rootDeps = quorvellinAppDeps(getIt());
    // The guard is added by hand, since it was created here; the root widget's destructor uses it
    // to clean up the lock file.
    rootDeps.instanceGuard = guard;
    getIt().get<RootView>().setRootWidget(new QuorvellinApp(std::move(rootDeps)));
}

} // namespace lumivanta
