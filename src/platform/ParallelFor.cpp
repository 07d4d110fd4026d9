#include "platform/ParallelFor.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tw {

namespace {

struct Share {
  std::atomic<std::size_t> next{0};
  std::size_t n = 0;
  const std::function<void(std::size_t)>* work = nullptr;
  void drain() {
    for (std::size_t i = next++; i < n; i = next++) (*work)(i);
  }
};

}  // namespace

void parallelFor(std::size_t n, const std::function<void(std::size_t)>& work) {
  Share share;
  share.n = n;
  share.work = &work;
#ifndef __EMSCRIPTEN__
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t helpers = std::min({n > 0 ? n - 1 : 0, cores - 1, std::size_t(3)});
  // SDL's threads, so that an error SDL notes on one (a file that would not decode) is freed
  // with it.
  std::vector<SDL_Thread*> others;
  for (std::size_t t = 0; t < helpers; ++t) {
    SDL_Thread* th = SDL_CreateThread(
        [](void* s) {
          static_cast<Share*>(s)->drain();
          return 0;
        },
        "tw-decode", &share);
    if (th) others.push_back(th);
  }
  share.drain();
  for (SDL_Thread* th : others) SDL_WaitThread(th, nullptr);
#else
  share.drain();
#endif
}

}  // namespace tw
