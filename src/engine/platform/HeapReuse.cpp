#include "engine/platform/HeapReuse.h"

// Any C library header says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

#if defined(__GLIBC__)
// Blocks below this size come from the heap rather than a mapping of their own. glibc raises
// its own limit this far (its most on 64 bits) only after a block of that size is freed,
// which leaves the frame's cost hanging on whatever start-up happened to free.
constexpr int MapThresholdBytes = 32 * 1024 * 1024;
// Free memory at the heap's top that is kept rather than given back; twice the above, as
// glibc keeps it when it raises the limit itself.
constexpr int TrimThresholdBytes = 2 * MapThresholdBytes;
#endif

} // namespace

void KeepLargeBlocksInHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, TrimThresholdBytes);
#endif
}

} // namespace engine
