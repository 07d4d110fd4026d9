// Work spread over this thread and a few more, for a frame that meets many images at once (a
// screen's first frame, when its art could not be decoded ahead): decoding is most of its cost
// and each image decodes on its own.
#pragma once

#include <cstddef>
#include <functional>

namespace tw {

// Runs work(i) for every i below n, on this thread and up to three others, and returns when
// all are done. In the browser it runs on this thread alone: the page's thread must never wait
// for a worker that may not have started.
void parallelFor(std::size_t n, const std::function<void(std::size_t)>& work);

}  // namespace tw
