#pragma once
// Hands memory the process no longer uses back to the system.

namespace lumivanta {

// Drops the shared pixmap cache and the font engines, and returns the allocator's free pages to
// the system.
void returnFreedMemory();

// Gives every large block (a window-sized image, say) pages of its own for the life of the
// process, so that freeing it returns its memory at once. Without this the allocator raises its
// threshold after the first such block is freed and later ones stay in the heap. Call it first.
void mapLargeBlocksApart();

} // namespace lumivanta
