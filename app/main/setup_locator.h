#pragma once
// The one wiring place of a runtime: the registry's entries, in their order.
#include <functional>

namespace lumivanta {

class Displays;
class ExtraWindows;
class HostWindow;
class LaunchAtLogin;
class RootView;
class TrayIcon;
class WindowAppearance;
class WindowController;
class WindowMessenger;

// What the host gives the library of a runtime; each factory runs at the first lookup.
struct PlatformFacilities
{
    std::function<WindowController *()> windowController;
    std::function<WindowAppearance *()> windowAppearance;
    std::function<Displays *()> displays;
    std::function<TrayIcon *()> trayIcon;
    std::function<HostWindow *()> hostWindow;
    // The embedder's view: where the library installs its root widget.
    std::function<RootView *()> rootView;
    // The channels between runtimes ("main", "sub_window_<id>").
    std::function<WindowMessenger *()> windowChannels;
    // The other windows' runtimes; the main runtime's only.
    std::function<ExtraWindows *()> extraWindows;
};

// Registers the host's facilities of a runtime, the same kinds in every runtime; creates none.
void registerPlatformFacilities(PlatformFacilities facilities);

// Registers the main runtime's services in their order; creates none of them.
void setupLocator(LaunchAtLogin &launchAtLogin);

} // namespace lumivanta
