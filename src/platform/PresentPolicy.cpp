/*
 * Chooses for each frame whether to draw it in full, at a slow pace or not at all, pacing idle
 * frames by the time and smoothed cost that presented() records.
 */
#include "platform/PresentPolicy.h"

#include <algorithm>

namespace tw {

double PresentPolicy::idleInterval() const {
  return std::clamp(frameCost_ / kIdleShare, kIdleInterval, kCalmInterval);
}

PresentPolicy::Choice PresentPolicy::decide(const FrameActivity& activity, bool redraw,
                                            double now) {
  if (redraw || activity.level() == FrameActivity::Level::Motion) {
    trailing_ = true;
    return Choice::Full;
  }
  if (trailing_) {
    trailing_ = false;
    return Choice::Full;
  }
  if (activity.pausedScreen()) return Choice::Skip;
  const double every =
      activity.level() == FrameActivity::Level::Idle ? idleInterval() : kCalmInterval;
  return now - lastPresent_ >= every ? Choice::Paced : Choice::Skip;
}

void PresentPolicy::presented(double now, double cpuSeconds) {
  lastPresent_ = now;
  // Smoothed over a few frames: one slow frame (a texture upload) does not stall the loops.
  const double cost = std::max(0.0, cpuSeconds);
  // The first cost is taken whole; later ones move the average a fifth of the way: 4 ms, then 24
  // ms, gives 8 ms.
  frameCost_ = frameCost_ <= 0 ? cost : frameCost_ + 0.2 * (cost - frameCost_);
}

}  // namespace tw
