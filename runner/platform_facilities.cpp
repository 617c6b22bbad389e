/*
 * Fills the table of factories through which a runtime gets its platform objects, bound to the
 * given window, which must outlive them.
 */
#include "runner/platform_facilities.h"

#include "platform/qt_displays.h"
#include "platform/qt_system_tray_icon.h"
#include "platform/qt_window_appearance.h"
#include "platform/x11_host_window.h"

namespace lumivanta {

PlatformFacilities platformFacilities(RuntimeWindow &window, std::unique_ptr<WindowController> controller,
                                      bool windowButtonsVisible)
{
    RuntimeWindow *w = &window;
    // Facilities live until the process exits, like every entry of the registry.
    WindowController *ownWindow = controller.release();
    PlatformFacilities f;
    // Hands out the same controller at every call, whereas the factories using new make another
    // object each time.
    f.windowController = [ownWindow] { return ownWindow; };
    f.windowAppearance = [w] { return new QtWindowAppearance(w); };
    f.displays = [] { return new QtDisplays; };
    f.trayIcon = [] { return new QtSystemTrayIcon; };
    f.hostWindow = [w, windowButtonsVisible] { return new X11HostWindow(w, windowButtonsVisible); };
    f.rootView = [w] { return static_cast<RootView *>(w->contentView()); };
    return f;
}

} // namespace lumivanta
