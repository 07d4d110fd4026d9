// A thread SDL knows of: what SDL keeps per thread (the text of its last error, set by a file
// that would not decode) is freed when it ends, which it is not for a plain std::thread.
#pragma once

#include <functional>

struct SDL_Thread;

namespace tw {

class SdlThread {
 public:
  SdlThread() = default;
  // Starts `run` on its own thread (logged, and not run, when no thread can be had).
  explicit SdlThread(std::function<void()> run);
  ~SdlThread() { join(); }
  SdlThread(SdlThread&& other) noexcept;
  SdlThread& operator=(SdlThread&& other) noexcept;
  SdlThread(const SdlThread&) = delete;
  SdlThread& operator=(const SdlThread&) = delete;

  bool joinable() const { return thread_ != nullptr; }
  // Waits for it to end (nothing when it never started or was joined).
  void join();

 private:
  SDL_Thread* thread_ = nullptr;
  std::function<void()>* run_ = nullptr;  // owned until the thread is joined
};

}  // namespace tw
