#pragma once
// Registers the platform facilities of a runtime, bound to its window.
#include "platform/extra_windows.h"
#include "platform/window_controller.h"
#include "runner/runtime_window.h"

#include <memory>

namespace lumivanta {

// The same list, in the same order of kinds, in the main runtime and in every extra window's.
// `windowChannels` carries the channels between runtimes; `extraWindows` is the main runtime's
// facility for the other windows (none in an extra window's runtime). Both outlive the process's
// use of the registry.
void registerPlatformFacilities(RuntimeWindow &window, std::unique_ptr<WindowController> controller,
                                bool windowButtonsVisible, WindowMessenger &windowChannels,
                                ExtraWindows *extraWindows);

} // namespace lumivanta
