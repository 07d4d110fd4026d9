#include "platform/MemoryPolicy.h"

#include <cstdlib>  // any C library header defines __GLIBC__ (tested below) on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tw {

void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  // Setting it at all stops glibc from moving it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace tw
