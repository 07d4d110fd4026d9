// Whether the frame just run can have changed anything on screen, as the systems that change
// things report it. The engine clears it as each frame begins; the tweens, scheduled calls,
// sequences, animators and particle emitters report themselves, as do input, a screen change
// and the services' reports. Game code that moves, tints or retexts something in its own
// update() (not through a tween or an animator) reports that with motion(). A window draws
// from it (platform/PresentPolicy.h); nothing the game computes depends on it.
#pragma once

#include <cstdint>

namespace tw {

class FrameActivity {
 public:
  enum class Level : std::uint8_t {
    Calm,    // nothing drawn changed
    Idle,    // only looping idle animations moved (clouds, a breathing figure)
    Motion,  // something else changed, or is on its way
  };

  // Something drawn changed, or is on its way: `why` (a string literal) names what.
  void motion(const char* why) {
    if (level_ != Level::Motion) why_ = why;
    level_ = Level::Motion;
  }
  // A looping idle animation moved.
  void idle() {
    if (level_ == Level::Calm) level_ = Level::Idle;
  }
  // The screen is paused (a menu over a stopped game): its idle loops need not be shown.
  void paused() { paused_ = true; }

  Level level() const { return level_; }
  bool pausedScreen() const { return paused_; }
  // What set Motion first this frame; "" otherwise.
  const char* why() const { return level_ == Level::Motion ? why_ : ""; }
  // Calm, or idle loops alone on a paused screen: nothing worth presenting.
  bool calm() const { return level_ == Level::Calm || (level_ == Level::Idle && paused_); }

  // The engine, as a frame begins.
  void begin() {
    level_ = Level::Calm;
    paused_ = false;
    why_ = "";
  }

 private:
  Level level_ = Level::Motion;  // nothing has been shown yet
  bool paused_ = false;
  const char* why_ = "start";
};

}  // namespace tw
