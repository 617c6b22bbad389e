/*
 * Forms the root widget of the main window and ties the services to what is on screen. It shows
 * either the onboarding or the home screen, and the end of the onboarding replaces the first with
 * the second. Changes to theme and language travel through the settings: their notifiers call the
 * apply methods, which update the application and the window. Hiding the window saves a timestamp
 * and frees the pages.
 */
#include "app/main/quorvellin_app.h"

#include "app/l10n/locale_frame.h"
#include "app/main/host_window_frame_control.h"
#include "app/screens/break_activities.h"
#include "app/screens/break_screen.h"
#include "app/screens/health/health_screen.h"
#include "app/screens/home_screen.h"
#include "app/screens/reminders/reminder_screen.h"
#include "app/screens/timer/timer_side_panel.h"
#include "app/services/database_service.h"
#include "app/stats/statistics_screen.h"
#include "app/services/reminder_service.h"
#include "app/services/single_instance_guard.h"
#include "app/services/window_tray_service.h"
#include "app/settings/settings_service.h"
#include "app/screens/timer/timer_screen.h"
#include "app/timer/timer_service.h"
#include "app/utils/app_log.h"
#include "app/utils/app_theme.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/utils/window_options.h"
#include "app/screens/timer/timer_status_banner.h"

#include "platform/freed_memory.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace lumivanta {

QuorvellinApp::QuorvellinApp(Deps deps, QWidget *parent) : QWidget(parent), _deps(std::move(deps))
{
    SettingsService &settings = *_deps.settings;
    // With this widget as context, the connection ends when the widget is destroyed.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { onLifecycleChanged(state); });
    _showOnboarding = settings.isFirstRun();
    // The on-hold sheet opens over the window of the root navigator.
    _deps.navigation->navigatorKey.bind(this);

    // Must exist before applyLanguage, which uses it unchecked.
    _localeFrame = std::make_unique<LocaleFrame>(LocaleFrame::mainLanguages);
    applyLanguage();
    applyDarkMode();
    // Notifiers report only later changes, which is why both apply methods are called once above.
    // The members keep the registrations alive.
    _darkModeEffect = settings.isDarkMode.addNotifier([this] { applyDarkMode(); });
    _localeEffect = settings.locale.addNotifier([this] { applyLanguage(); });

    DatabaseService *database = _deps.database;
    // The hook captures this widget, so the destructor has to clear it.
    _deps.windows->onWindowHidden = [this, database] {
        detach(database->saveLastActiveTime());
        consoleLine(QStringLiteral("🪟 Window hidden, saved timestamp"));
        releaseHiddenContent();
    };

    // Created before buildHome, which hands its pointer to the home screen.
    _frameControl = std::make_unique<HostWindowFrameControl>(*_deps.hostWindow);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (_showOnboarding) {
        _onboarding = new OnboardingScreen({_deps.settings, _deps.reminders}, [this] { onOnboardingComplete(); }, this);
        layout->addWidget(_onboarding);
    } else {
        buildHome();
    }
}

void QuorvellinApp::onOnboardingComplete()
{
    _showOnboarding = false;
    if (_onboarding) {
        layout()->removeWidget(_onboarding);
        _onboarding->hide();
        // The call comes from the onboarding screen's own callback, so its deletion waits for the
        // event loop; hiding it removes it from view at once.
        _onboarding->deleteLater();
    }
    buildHome();
}

// Runs once, either from the constructor or at the end of the onboarding. It needs the layout and
// the frame control to be in place.
void QuorvellinApp::buildHome()
{
    SettingsService &settings = *_deps.settings;
    _home = new HomeScreen(*_deps.navigation, [this] { _toggleTheme(); }, settings.isDarkMode.value(), this);
    _home->setWindowControl(_frameControl.get());
    // A binding rather than a value: the home screen follows the timer's state as it changes.
    _home->setTimerState(_deps.timer->_state.makeBinding());
    const TimerPageServices timerPage = _deps.timerPage;
    const BreakScreen::Deps breakScreen = _deps.breakScreen;
    ReminderService *reminders = _deps.reminders;
    const SettingsScreen::Deps settingsScreen = _deps.settingsScreen;
    const TimerSettingsScreen::Deps timerSettingsScreen = _deps.timerSettingsScreen;
    const DebugScreen::Deps debugScreen = _deps.debugScreen;
    // The factory runs later, so it copies the bundles it needs instead of referring to locals of
    // this method.
    _home->setPageFactory([timerPage, breakScreen, settingsScreen, timerSettingsScreen,
                           reminders, debugScreen](NavigationItem page) -> QWidget * {
        switch (page) {
        case NavigationItem::timer: {
            // The column holds functions, not widgets, so its parts are created only when the
            // timer screen asks for them.
            TimerScreen::RightColumn column;
            column.breakActivities = [] { return new BreakActivities; };
            column.dayOverview = [timerPage] {
                return new TimerSidePanel({*timerPage.database, timerPage.timer->_state.makeBinding(), *timerPage.navigation});
            };
            return new TimerScreen(timerPage, std::move(column));
        }
        case NavigationItem::health:
            // Without a reminder service, health and reminder both fall through to the placeholder
            // page below.
            if (!reminders)
                break;
            return new HealthScreen({*timerPage.database, timerPage.timer->_state.makeBinding(), *reminders});
        case NavigationItem::reminder:
            if (!reminders)
                break;
            return new ReminderScreen(*reminders);
        case NavigationItem::statistics:
            return new StatisticsScreen(*timerPage.database);
        case NavigationItem::breakTime:
            return new BreakScreen(breakScreen);
        case NavigationItem::settings:
            return new SettingsScreen(settingsScreen);
        case NavigationItem::settingsTimer:
            return new TimerSettingsScreen(timerSettingsScreen);
        case NavigationItem::debug:
            return new DebugScreen(debugScreen);
        default:
            break;
        }
        return HomeScreen::placeholderPage(page);
    });
    _home->setStatusBannerFactory([timerPage] { return new TimerStatusBanner(timerPage); });
    layout()->addWidget(_home);
}

QuorvellinApp::~QuorvellinApp()
{
    // The save and the lock file's clean-up are started detached; the destructor does not wait for
    // them.
    saveLastActiveTime();
    if (_deps.instanceGuard)
        detach(_deps.instanceGuard->_cleanupLockFile());
    _deps.windows->onWindowHidden = nullptr;
}

QString QuorvellinApp::lifecycleName(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return QStringLiteral("resumed");
    case Qt::ApplicationInactive:
        return QStringLiteral("inactive");
    case Qt::ApplicationHidden:
        return QStringLiteral("hidden");
    case Qt::ApplicationSuspended:
        return QStringLiteral("paused");
    }
    // Reached only for a value outside the four states above.
    return QStringLiteral("detached");
}

// Nothing of the pages ticks, paints or stays in memory while the window is hidden; the memory
// goes back once the deleted widgets are gone.
void QuorvellinApp::releaseHiddenContent()
{
    // During the onboarding there is no home screen, so nothing is released and no trim is
    // scheduled.
    if (!_home)
        return;
    _home->releaseContent();
    // With this widget as context, the timer does not fire after its destruction.
    QTimer::singleShot(kTrimDelay, this, [] { returnFreedMemory(); });
}

void QuorvellinApp::saveLastActiveTime() { detach(_deps.database->saveLastActiveTime()); }

void QuorvellinApp::onLifecycleChanged(Qt::ApplicationState state)
{
    AppLog::info(QStringLiteral("lifecycle"), lifecycleName(state));
    // Losing the focus alone, "inactive", does not save the time.
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
        saveLastActiveTime();
}

void QuorvellinApp::_toggleTheme()
{
    SettingsService &settings = *_deps.settings;
    // Only changes the setting; the notifier then calls applyDarkMode, so a change made elsewhere
    // takes the same path.
    detach(settings.setDarkMode(!settings.isDarkMode.value()));
}

void QuorvellinApp::applyDarkMode()
{
    const bool dark = _deps.settings->isDarkMode.value();
    applyTheme(*qApp, dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    // Built only for its background colour, which keeps the native window in step with the theme.
    const WindowOptions options = WindowOptions::mainWindow(dark);
    detach(_deps.hostWindow->setBackgroundColor(*options.backgroundColor));
    // Not there yet on the first call from the constructor or during the onboarding; buildHome
    // passes the current value itself.
    if (_home)
        _home->setDarkMode(dark);
}

// An unsupported language ends up as "en", the first entry of mainLanguages.
void QuorvellinApp::applyLanguage() { _localeFrame->setLanguage(_deps.settings->locale.value()); }

} // namespace lumivanta
