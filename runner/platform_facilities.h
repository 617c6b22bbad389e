#pragma once
// The platform facilities of a runtime, bound to its window.
#include "app/main/setup_locator.h"
#include "platform/window_controller.h"
#include "runner/runtime_window.h"

#include <memory>

namespace lumivanta {

// The same kinds in the main runtime and in every extra window's; each is made at its first use.
PlatformFacilities platformFacilities(RuntimeWindow &window, std::unique_ptr<WindowController> controller,
                                      bool windowButtonsVisible);

} // namespace lumivanta
