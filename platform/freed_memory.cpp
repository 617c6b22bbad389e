#include "platform/freed_memory.h"

#include <QPixmapCache>
#include <malloc.h>

namespace lumivanta {

void returnFreedMemory()
{
    QPixmapCache::clear();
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
