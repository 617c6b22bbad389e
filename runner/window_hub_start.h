#pragma once
// The main runtime's window hub: its socket in the per-user runtime folder, handed to the library
// as the extra-window facility and the channels between runtimes.
#include "app/main/setup_locator.h"
#include "platform/window_hub.h"

namespace lumivanta {

// This executable for the windows' runtimes; the hub's warnings go to the log under "window".
WindowHub::Options windowHubOptions();

// Makes the hub (it lives until the process ends) and listens in the runtime folder. Without the
// folder no extra window can start; that is written to the console and the main runtime runs on.
void addWindowHub(PlatformFacilities &facilities, WindowHub::Options options = windowHubOptions());

} // namespace lumivanta
