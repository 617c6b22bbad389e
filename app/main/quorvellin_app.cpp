#include "app/main/quorvellin_app.h"

#include "app/l10n/locale_frame.h"
#include "app/main/host_window_frame_control.h"
#include "app/screens/break_activities.h"
#include "app/screens/break_screen.h"
#include "app/screens/home_screen.h"
#include "app/services/database_service.h"
#include "app/services/single_instance_guard.h"
#include "app/services/window_tray_service.h"
#include "app/settings/settings_service.h"
#include "app/screens/timer/timer_screen.h"
#include "app/timer/timer_service.h"
#include "app/utils/app_log.h"
#include "app/utils/app_theme.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/service_locator.h"
#include "app/utils/theme_style.h"
#include "app/utils/window_options.h"
#include "app/screens/timer/timer_status_banner.h"

#include <QApplication>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
void saveLastActiveTime() { detach(getIt().get<DatabaseService>().saveLastActiveTime()); }
} // namespace

QuorvellinApp::QuorvellinApp(QWidget *parent) : QWidget(parent)
{
    SettingsService &settings = getIt().get<SettingsService>();
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { onLifecycleChanged(state); });
    _showOnboarding = settings.isFirstRun();

    _localeFrame = std::make_unique<LocaleFrame>(LocaleFrame::mainLanguages);
    applyLanguage();
    applyDarkMode();
    _darkModeEffect = settings.isDarkMode.addNotifier([this] { applyDarkMode(); });
    _localeEffect = settings.locale.addNotifier([this] { applyLanguage(); });

    getIt().get<WindowTrayService>().onWindowHidden = [] {
        saveLastActiveTime();
        consoleLine(QStringLiteral("🪟 Window hidden, saved timestamp"));
    };

    // The first-run onboarding has no screen in this build: the home screen is shown either way.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _home = new HomeScreen([this] { _toggleTheme(); }, settings.isDarkMode.value(), this);
    _frameControl = std::make_unique<HostWindowFrameControl>(getIt().get<HostWindow>());
    _home->setWindowControl(_frameControl.get());
    _home->setTimerState(QBindable<TimerState>(&getIt().get<TimerService>()._state));
    _home->setPageFactory([](NavigationItem page) -> QWidget * {
        switch (page) {
        case NavigationItem::timer: {
            TimerScreen::RightColumn column;
            column.breakActivities = [] { return new BreakActivities; };
            return new TimerScreen(TimerPageServices::fromRegistry(), std::move(column));
        }
        case NavigationItem::breakTime:
            return new BreakScreen;
        default:
            return HomeScreen::placeholderPage(page);
        }
    });
    _home->setStatusBannerFactory([] { return new TimerStatusBanner; });
    layout->addWidget(_home);
}

QuorvellinApp::~QuorvellinApp()
{
    saveLastActiveTime();
    detach(SingleInstanceGuard::instance()._cleanupLockFile());
    getIt().get<WindowTrayService>().onWindowHidden = nullptr;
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
    return QStringLiteral("detached");
}

void QuorvellinApp::onLifecycleChanged(Qt::ApplicationState state)
{
    AppLog::info(QStringLiteral("lifecycle"), lifecycleName(state));
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
        saveLastActiveTime();
}

void QuorvellinApp::_toggleTheme()
{
    SettingsService &settings = getIt().get<SettingsService>();
    detach(settings.setDarkMode(!settings.isDarkMode.value()));
}

void QuorvellinApp::applyDarkMode()
{
    const bool dark = getIt().get<SettingsService>().isDarkMode.value();
    applyTheme(*qApp, dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    const WindowOptions options = WindowOptions::mainWindow(dark);
    detach(getIt().get<HostWindow>().setBackgroundColor(*options.backgroundColor));
    if (_home)
        _home->setDarkMode(dark);
}

void QuorvellinApp::applyLanguage() { _localeFrame->setLanguage(getIt().get<SettingsService>().locale.value()); }

} // namespace lumivanta
