#include "support/support.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace support {

#if defined(__GLIBC__)

namespace {

// A software GL driver allocates some megabytes of scene data every frame
// and frees them at the swap; glibc hands that memory back to the kernel as
// soon as 128 kB lie free at the top of the heap, so every frame paid for it
// again in brk calls and page faults, about 40 % of the process's time.
// Raising only the trim threshold keeps it (measured: the top pad or the
// mmap threshold changed nothing more). Peak memory is unchanged: the heap
// simply stays at the size the busiest frame needed.
constexpr int keptFreeBytes = 128 * 1024 * 1024;

}  // namespace

void keepFreedMemoryForReuse() { mallopt(M_TRIM_THRESHOLD, keptFreeBytes); }

#else

void keepFreedMemoryForReuse() {}

#endif

}  // namespace support
