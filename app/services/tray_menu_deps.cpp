// The menu's collaborators as the registry holds them.
#include "app/services/navigation_service.h"
#include "app/services/tray_menu.h"
#include "app/settings/settings_service.h"
#include "app/utils/service_locator.h"

#include <QCoreApplication>

namespace lumivanta {

TrayMenu::Deps TrayMenu::Deps::fromRegistry()
{
    ServiceLocator &r = getIt();
    Deps d;
    d.icon = &r.get<TrayIcon>();
    d.settings = &r.get<SettingsService>();
    d.navigation = &r.get<NavigationService>();
    d.timer = []() -> TrayTimer * { return nullptr; };
    d.exitProcess = [](int code) { QCoreApplication::exit(code); };
    return d;
}

} // namespace lumivanta
