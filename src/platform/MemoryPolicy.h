// How the process hands memory back. glibc raises its threshold for giving large blocks their
// own mapping each time such a block is freed, after which frames, canvases and decoded art of
// a size no longer shown stay in the heap: a window resized again and again (a phone that
// rotates or splits its screen) kept growing by the old sizes. With the threshold fixed, a
// block of 128 KiB or more is returned to the system the moment it is freed. Art evicted from
// a renderer's cache goes back the same way.
//
// All threads share one heap: glibc would give each thread that allocates a heap of its own
// (the engine is built on a worker, the sound worker makes clips), and each would keep its
// own high-water mark of freed small blocks (about 4 MiB in a window).
#pragma once

namespace tw {

// Call once at start, before the first frame. Does nothing where the C library differs.
void returnLargeBlocksAtOnce();

}  // namespace tw
