// Squash-and-stretch feedback for buttons: a tap squashes the button to (0.5, 1.5) and it
// springs back to its normal scale.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/Tween.h"

class ButtonEffects : public tw::Component {
 public:
  tw::Ref<tw::ParticleEmitter> particleA;

  void EmitParticleA(int particles);
  // Called by a button's tap handler before it acts.
  void validTap();
  // Eases the horizontal and vertical scale back to 1 over `time` seconds.
  void returnToScale(float time);

 private:
  void cancelReturn();
  tw::TweenId returnX_ = 0, returnY_ = 0;
};
