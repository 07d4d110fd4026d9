// The headless backend's time: fixed frames of 1/60 s of virtual time, never the wall clock,
// so a scripted run plays the same on any machine at any speed.
#pragma once

namespace tw {

class Engine;

struct VirtualClock {
  static constexpr float kFrame = 1.0f / 60.0f;
  // Runs n frames of kFrame.
  static void run(Engine& engine, int frames);
  // Frames that `seconds` of virtual time take, to the nearest frame.
  static int framesFor(float seconds);
};

}  // namespace tw
