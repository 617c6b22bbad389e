#include "platform/freed_memory.h"

#include <QPixmapCache>
#include <malloc.h>
#include <private/qfont_p.h>

namespace lumivanta {

void returnFreedMemory()
{
    QPixmapCache::clear();
    // The font engines the deleted views drew with: their glyph caches, shaping tables and font
    // files. A font in use again loads its engine anew.
    QFontCache::instance()->clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void mapLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // the allocator's initial threshold, now fixed
#endif
}

} // namespace lumivanta
