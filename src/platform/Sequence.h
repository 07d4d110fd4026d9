// Timed sequences as C++20 coroutines:
//   Sequence shake(float s) { for (...) { ...; co_await wait(0.02f); } }
// A sequence runs on its owner component and is stopped, mid-wait, when the owner dies.
#pragma once

#include <exception>
#include <functional>
#include <utility>
#if __has_include(<coroutine>)
#include <coroutine>
namespace tw::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tw::coro
#else
// The libc++ of emscripten 3.1 (and of older NDKs) has the coroutine types only here.
#include <experimental/coroutine>
namespace tw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tw::coro
#endif

namespace tw {

class Sequence {
 public:
  struct promise_type {
    float waitLeft = 0;           // seconds still to wait
    bool frameWait = false;       // waiting for the next frame
    std::function<bool()> until;  // waiting for a condition
    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (h_) h_.destroy();
  }

  // Runs the body up to its first wait; tick() calls it if nobody did.
  void start();
  bool done() const { return !h_ || h_.done(); }
  // Advances by dt seconds; waits that end inside dt pass their leftover time on to the next
  // step, so chained waits do not drift with the frame rate.
  void tick(float dt);

 private:
  Handle h_;
  bool started_ = false;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().waitLeft = seconds;
    h.promise().frameWait = false;
  }
  void await_resume() const noexcept {}
};
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().frameWait = true; }
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(Sequence::Handle h) { h.promise().until = std::move(pred); }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) {
  return {seconds};
}
inline WaitFrame nextFrame() {
  return {};
}
inline WaitUntil waitUntil(std::function<bool()> pred) {
  return {std::move(pred)};
}

}  // namespace tw
