/*
 * Sets a button's squashed scale and eases it back with two tweens, whose ids are kept so that a
 * new tap can cancel them first.
 */
#include "presentation/ButtonEffects.h"

#include "platform/Scene.h"
#include "presentation/ParticleComponents.h"

void ButtonEffects::EmitParticleA(int particles) {
  emitParticles(particleA, particles, "ButtonEffects.particleA");
}

void ButtonEffects::validTap() {
  // A running return tween would otherwise keep easing from where it was.
  cancelReturn();
  transform().localScale = {0.5f, 1.5f, 1};
  returnToScale(0.25f);
}

void ButtonEffects::returnToScale(float time) {
  cancelReturn();
  auto& tweens = scene().tweens();
  returnX_ = tweens.scaleX(gameObject(), 1, time, tw::eased(tw::Ease::OutQuad));
  returnY_ = tweens.scaleY(gameObject(), 1, time, tw::eased(tw::Ease::OutQuad));
}

void ButtonEffects::cancelReturn() {
  auto& tweens = scene().tweens();
  // An id of 0 means no tween; clearing both afterwards keeps a later call from cancelling the
  // same ids twice.
  if (returnX_) tweens.cancel(returnX_);
  if (returnY_) tweens.cancel(returnY_);
  returnX_ = returnY_ = 0;
}
