#include "platform/freed_memory.h"

#include <QPixmapCache>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <private/qfont_p.h>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lumivanta {

#ifdef __linux__
namespace {

struct Mapping
{
    unsigned long start = 0;
    unsigned long end = 0;
    bool readOnlyFile = false; // of a file (not a device), mapped without write access
    bool keep = false;         // holds pages of its own (written before it became read-only) or locked
    bool resident = false;
};

// A mapping whose pages are all the file's own: dropping them from this process is undone by the
// next read, which maps them again from the page cache.
bool unchangedFilePages(const Mapping &m) { return m.readOnlyFile && !m.keep && m.resident; }

void dropFromWorkingSet(const Mapping &m)
{
    if (unchangedFilePages(m))
        madvise(reinterpret_cast<void *>(m.start), m.end - m.start, MADV_DONTNEED);
}

// The head line of a mapping in /proc/self/smaps: "start-end perms offset dev inode path".
bool readHead(const char *line, Mapping &m)
{
    char perms[5] = {};
    unsigned long inode = 0;
    int pathAt = 0;
    if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu %n", &m.start, &m.end, perms, &inode, &pathAt) < 4)
        return false;
    const char *path = line + pathAt;
    const bool file = inode != 0 && path[0] == '/' && std::strncmp(path, "/dev/", 5) != 0;
    m.readOnlyFile = file && perms[1] != 'w';
    return true;
}

} // namespace

// Library code, read-only data and font files that drawing ran through stay mapped into the
// process after the views are gone. They are the files' own pages, so they leave the working set
// and come back from the page cache when they are next read.
void trimWorkingSet()
{
    FILE *smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps)
        return;
    char line[4096];
    Mapping current;
    bool inMapping = false;
    bool lineStart = true; // a path longer than the buffer comes in pieces
    while (std::fgets(line, sizeof line, smaps)) {
        const bool piece = !lineStart;
        lineStart = std::strchr(line, '\n') != nullptr;
        unsigned long kib = 0;
        Mapping next;
        if (piece) {
            continue;
        } else if (std::sscanf(line, "Rss: %lu kB", &kib) == 1) {
            current.resident = kib > 0;
        } else if (std::sscanf(line, "Anonymous: %lu kB", &kib) == 1 ||
                   std::sscanf(line, "Locked: %lu kB", &kib) == 1) {
            current.keep = current.keep || kib > 0;
        } else if (std::strchr(line, ':') && line[0] >= 'A' && line[0] <= 'Z') {
            continue; // another field of the current mapping
        } else if (readHead(line, next)) {
            if (inMapping)
                dropFromWorkingSet(current);
            current = next;
            inMapping = true;
        }
    }
    if (inMapping)
        dropFromWorkingSet(current);
    std::fclose(smaps);
}
#else
void trimWorkingSet() {}
#endif

void returnFreedMemory()
{
    QPixmapCache::clear();
    // The font engines the deleted views drew with: their glyph caches, shaping tables and font
    // files. A font in use again loads its engine anew.
    QFontCache::instance()->clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    trimWorkingSet();
}

void mapLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // the allocator's initial threshold, now fixed
#endif
}

} // namespace lumivanta
