/*
 * Sets glibc's heap thresholds once per process and trims on request; elsewhere both functions do
 * nothing.
 */
#include "engine/core/HeapTuning.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepHeapBetweenFrames()
{
#if defined(__GLIBC__)
    // The static's initialiser runs once, even with concurrent callers.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

void returnFreeHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
