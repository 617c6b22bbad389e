#pragma once
// Registers the platform facilities of a runtime, bound to its window.
#include "platform/window_controller.h"
#include "runner/runtime_window.h"

#include <memory>

namespace lumivanta {

// The same list, in the same order of kinds, in the main runtime and in every extra window's.
void registerPlatformFacilities(RuntimeWindow &window, std::unique_ptr<WindowController> controller,
                                bool windowButtonsVisible);

} // namespace lumivanta
