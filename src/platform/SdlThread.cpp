#include "platform/SdlThread.h"

#include <SDL.h>

#include <utility>

#include "platform/Log.h"

namespace tw {

SdlThread::SdlThread(std::function<void()> run) : run_(new std::function<void()>(std::move(run))) {
  thread_ = SDL_CreateThread(
      [](void* f) {
        (*static_cast<std::function<void()>*>(f))();
        return 0;
      },
      "tw-worker", run_);
  // No thread to be had: the work is not done (a worker's work is always only ahead of need).
  if (!thread_) tw::log::warn("No worker thread: {}", SDL_GetError());
}

SdlThread::SdlThread(SdlThread&& other) noexcept
    : thread_(std::exchange(other.thread_, nullptr)), run_(std::exchange(other.run_, nullptr)) {}

SdlThread& SdlThread::operator=(SdlThread&& other) noexcept {
  if (this != &other) {
    join();
    thread_ = std::exchange(other.thread_, nullptr);
    run_ = std::exchange(other.run_, nullptr);
  }
  return *this;
}

void SdlThread::join() {
  if (thread_) SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
  delete run_;
  run_ = nullptr;
}

}  // namespace tw
