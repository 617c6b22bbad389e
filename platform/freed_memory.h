#pragma once
// Hands memory the process no longer uses back to the system.

namespace lumivanta {

// Drops the shared pixmap cache and the font engines, returns the allocator's free pages to the
// system and trims the working set.
void returnFreedMemory();

// Lets the pages of files mapped read-only (library code, fonts) go from the process's working
// set; each comes back from the page cache when it is next read. Pages a mapping holds of its
// own stay.
void trimWorkingSet();

// Gives every large block (a window-sized image, say) pages of its own for the life of the
// process, so that freeing it returns its memory at once. Without this the allocator raises its
// threshold after the first such block is freed and later ones stay in the heap. Call it first.
void mapLargeBlocksApart();

} // namespace lumivanta
