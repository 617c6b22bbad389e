#pragma once
// The collaborators of the services and screens, taken from the registry. Called only by the
// registry's factories and by the start-up, the one place that reaches into the registry.
#include "app/main/quorvellin_app.h"
#include "app/screens/break_screen.h"
#include "app/screens/timer/on_hold_sheet.h"
#include "app/screens/timer/timer_page_services.h"
#include "app/services/main_channel_handler.h"
#include "app/services/tray_menu.h"
#include "app/services/window_tray_service.h"
#include "app/timer/timer_service.h"

namespace lumivanta {

class LaunchAtLogin;
class ServiceLocator;
class SettingsService;

// The preferences file, this runtime's launch-at-login facility and the registry's error logging.
SettingsService *createSettingsService(LaunchAtLogin &launchAtLogin);

// The registered services, with the session store and the window service behind their seams.
TimerService::Deps timerServiceDeps(ServiceLocator &registry);
// The registered status item, settings, navigation and timer service (created at the first read).
TrayMenu::Deps trayMenuDeps(ServiceLocator &registry);
// The registered platform facilities, the host messenger, ErrorLoggingService and the menu's.
WindowTrayService::Deps windowTrayServiceDeps(ServiceLocator &registry);
// Looked up at each call, so installing the handler creates no service.
MainChannelDeps mainChannelDeps(ServiceLocator &registry);

TimerPageServices timerPageServices(ServiceLocator &registry);
BreakScreen::Deps breakScreenDeps(ServiceLocator &registry);
// The timer's hold, today's hold count and the settings.
OnHoldSheet::Deps onHoldSheetDeps(ServiceLocator &registry);
SettingsScreen::Deps settingsScreenDeps(ServiceLocator &registry);
TimerSettingsScreen::Deps timerSettingsScreenDeps(ServiceLocator &registry);
DebugScreen::Deps debugScreenDeps(ServiceLocator &registry);
QuorvellinApp::Deps quorvellinAppDeps(ServiceLocator &registry);

} // namespace lumivanta
