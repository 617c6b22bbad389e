#pragma once

namespace lumivanta {

// Answers "launch_at_startup" on the host messenger from the XDG autostart entry.
void registerLaunchAtStartupChannel();

} // namespace lumivanta
