#pragma once
// The root of the main runtime's user interface: language and theme from the settings cells, the
// window's background in step with dark mode, the last-active time saved when the window is
// hidden or the application leaves the foreground, and as content the first-run onboarding
// until it is completed, then the home screen.
#include "app/screens/break_screen.h"
#include "app/screens/debug/debug_screen.h"
#include "app/screens/home_screen.h"
#include "app/screens/onboarding/onboarding_screen.h"
#include "app/screens/settings/settings_screen.h"
#include "app/screens/settings/timer_settings_screen.h"
#include "app/screens/timer/timer_page_services.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <memory>

namespace lumivanta {

class DatabaseService;
class HostWindow;
class LocaleFrame;
class NavigationService;
class ReminderService;
class SettingsService;
class SingleInstanceGuard;
class TimerService;
class WindowFrameControl;
class WindowTrayService;

class QuorvellinApp : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        SettingsService *settings = nullptr;
        DatabaseService *database = nullptr;
        WindowTrayService *windows = nullptr;
        HostWindow *hostWindow = nullptr;
        NavigationService *navigation = nullptr;
        TimerService *timer = nullptr;
        // The health and reminder pages show nothing without it.
        ReminderService *reminders = nullptr;
        // Its lock file is removed when the root goes.
        SingleInstanceGuard *instanceGuard = nullptr;
        TimerPageServices timerPage;
        BreakScreen::Deps breakScreen;
        SettingsScreen::Deps settingsScreen;
        TimerSettingsScreen::Deps timerSettingsScreen;
        DebugScreen::Deps debugScreen;
    };

    explicit QuorvellinApp(Deps deps, QWidget *parent = nullptr);
    ~QuorvellinApp() override;

    bool showOnboarding() const { return _showOnboarding; }
    HomeScreen *homeScreen() const { return _home; }
    OnboardingScreen *onboardingScreen() const { return _onboarding; }

    // The name a lifecycle state is logged with.
    static QString lifecycleName(Qt::ApplicationState state);

private:
    void _toggleTheme();
    void applyDarkMode();
    void applyLanguage();
    void onLifecycleChanged(Qt::ApplicationState state);
    void buildHome();
    void onOnboardingComplete();

    void saveLastActiveTime();
    void releaseHiddenContent();
    static constexpr int kTrimDelay = 200; // ms: the deleted pages are gone by then

    Deps _deps;
    bool _showOnboarding = false;
    std::unique_ptr<LocaleFrame> _localeFrame;
    std::unique_ptr<WindowFrameControl> _frameControl;
    QPointer<HomeScreen> _home;
    QPointer<OnboardingScreen> _onboarding;
    QPropertyNotifier _darkModeEffect;
    QPropertyNotifier _localeEffect;
};

} // namespace lumivanta
