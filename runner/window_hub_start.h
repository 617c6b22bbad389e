#pragma once
// The main runtime's window hub: its options and its socket in the per-user runtime folder.
#include "platform/window_hub.h"

namespace lumivanta {

// This executable for the windows' runtimes; the hub's warnings go to the log under "window".
WindowHub::Options windowHubOptions();
// Listens in the runtime folder. Without it no extra window can start; that is logged, and the
// main runtime runs on.
void startWindowHub(WindowHub &hub);

} // namespace lumivanta
