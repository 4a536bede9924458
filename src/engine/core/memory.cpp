#include "engine/core/memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sidestreet {

void KeepPicturesOffTheHeap() {
#ifdef __GLIBC__
    constexpr int kMebibyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
    // A software rasteriser frees some ten of them after every frame, and wants them back for the next.
    mallopt(M_TRIM_THRESHOLD, 48 * kMebibyte);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace sidestreet
