#include "platform/MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tw {

void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  // Setting it at all stops glibc from moving it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace tw
