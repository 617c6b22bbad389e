#include "runner/platform_registration.h"

#include "app/utils/service_locator.h"
#include "platform/qt_displays.h"
#include "platform/qt_system_tray_icon.h"
#include "platform/qt_window_appearance.h"
#include "platform/x11_host_window.h"

namespace lumivanta {

void registerPlatformFacilities(RuntimeWindow &window, std::unique_ptr<WindowController> controller,
                                bool windowButtonsVisible, WindowMessenger &windowChannels,
                                ExtraWindows *extraWindows)
{
    ServiceLocator &registry = getIt();
    RuntimeWindow *w = &window;
    // Facilities live until the process exits, like every entry of the registry.
    WindowController *ownWindow = controller.release();
    registry.registerLazySingleton<WindowController>([ownWindow] { return ownWindow; }); // extra windows
    WindowMessenger *channels = &windowChannels;
    registry.registerLazySingleton<WindowMessenger>([channels] { return channels; });
    if (extraWindows)
        registry.registerLazySingleton<ExtraWindows>([extraWindows] { return extraWindows; });
    // local notifications: registered here by the notifications facility
    registry.registerLazySingleton<WindowAppearance>([w] { return new QtWindowAppearance(w); });
    // bundle metadata: registered here by the bundle-metadata facility
    registry.registerLazySingleton<Displays>([] { return new QtDisplays; });
    // crash-reporting bridge, preferences store, SQLite (nothing to register), menu-bar status
    // item, URL opener: registered here by their facilities, in this order
    registry.registerLazySingleton<TrayIcon>([] { return new QtSystemTrayIcon; });
    registry.registerLazySingleton<HostWindow>([w, windowButtonsVisible] { return new X11HostWindow(w, windowButtonsVisible); });
    // The embedder's view: where the library installs its root widget.
    registry.registerLazySingleton<RootView>([w] { return static_cast<RootView *>(w->contentView()); });
}

} // namespace lumivanta
