#pragma once
// Hands memory the process no longer uses back to the system.

namespace lumivanta {

// Drops the shared pixmap cache and returns the allocator's free pages to the system.
void returnFreedMemory();

} // namespace lumivanta
