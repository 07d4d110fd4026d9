// A flying damage (or heal) number: it jumps up, slows, falls no faster than vertSpeedMax
// while it drifts sideways, and removes itself 2 s after it is set up. Its number is drawn
// where the flight puts it but never past the top or the sides of the screen: against an edge it
// slides along it (the object itself flies on as above).
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class TextLabel;
}

class damageCalloutBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::TextLabel> myText;
  float horizSpeed = 0, vertSpeed = 0, vertSpeedMax = 0, accel = 0;
  // How much bigger a crit's number is drawn.
  float critScale = 1.35f;
  static constexpr float kLifetime = 2.0f;

  // Shows `value` in `textColor` at `startPosition`.
  void setup(int value, tw::Vec3 startPosition, tw::Color textColor, bool isCritting);
  void start() override;
  void update(float dt) override;

  // Keeps the number's label inside the frame (called after each step).
  void keepInFrame();

  TW_STATE(damageCalloutBehavior, horizSpeed, vertSpeed, vertSpeedMax, accel, shownText)

 private:
  std::string shownText;
  // The label's place on the object before any keeping in frame.
  tw::Vec3 restOffset{};
  bool restOffsetKept = false;
  // Half the size of a number of up to three digits at the label's size, and the margin kept
  // from the frame's edges.
  static constexpr float kHalfWidth = 0.36f, kHalfHeight = 0.2f, kFrameMargin = 0.08f;
};
