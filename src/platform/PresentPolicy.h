// Whether a window presents the frame it has just run, from what the frame reports
// (FrameActivity) and the time. Every frame while something moves, and the one after it (what
// an update copies from a change made later in a frame shows a frame later); idle loops alone
// at most 10 frames a second, fewer when a frame costs much to draw, so an idle screen spends
// little of a phone's battery on them; a calm screen once a second; a paused screen not at all
// until something moves. Only drawing depends on it: every frame still runs.
#pragma once

#include <cstdint>

#include "platform/FrameActivity.h"

namespace tw {

class PresentPolicy {
 public:
  static constexpr double kIdleInterval = 0.1;  // seconds between idle frames, at least
  static constexpr double kCalmInterval = 1.0;  // between frames of a calm screen
  // The share of one core idle frames may spend drawing: a frame that costs 20 ms is shown
  // every 0.5 s, one that costs 4 ms or less every 0.1 s.
  static constexpr double kIdleShare = 0.04;

  enum class Choice : std::uint8_t {
    Skip,   // nothing worth showing changed
    Full,   // something moves, or the window needs a frame
    Paced,  // idle loops, or the calm screen's frame, at their low rate
  };

  // `now`: seconds on a steady clock. `redraw`: the window needs a new frame whatever the
  // game did (its first, a new size, uncovered, a lost device).
  Choice decide(const FrameActivity& activity, bool redraw, double now);
  // The frame chosen was drawn and presented at `now`, costing `cpuSeconds` of the process's
  // CPU time (every thread: a GL driver that draws in software draws on its own).
  void presented(double now, double cpuSeconds);

  // The time between idle frames now, from what a frame has been costing.
  double idleInterval() const;

 private:
  double lastPresent_ = -1e9;
  double frameCost_ = 0;  // CPU seconds per presented frame, smoothed
  bool trailing_ = false;
};

}  // namespace tw
