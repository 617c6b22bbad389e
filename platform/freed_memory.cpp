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

} // namespace lumivanta
