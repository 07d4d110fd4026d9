/*
 * Gives a die's animation clips the calls that show the rolled number, colour the spell layers and
 * burst particles. SetMagic writes the animator's "Magic" flag, and showMagicLayers reads it back
 * on each update to switch the two layer objects. The search for the animator is repeated until
 * one is found.
 */
#include "battle/DiceAnimation.h"

#include <functional>

#include "platform/Log.h"

TW_STATE_DEFINE(DiceAnimation)

void DiceAnimation::start() {
  findAnimator();
}

void DiceAnimation::findAnimator() {
  if (dieAnimator) return;
  std::function<tw::Animator*(tw::GameObject&)> search = [&](tw::GameObject& o) -> tw::Animator* {
    if (auto* a = o.getComponent<tw::Animator>()) return a;
    for (auto* c : o.transform().children())
      if (auto* a = search(*c)) return a;
    return nullptr;
  };
  dieAnimator = search(gameObject());
}

void DiceAnimation::update(float) {
  showMagicLayers();
}

void DiceAnimation::showMagicLayers() {
  findAnimator();
  const bool magic = dieAnimator && dieAnimator->getBool("Magic");
  for (auto* r : {magicColorRender.get(), magicGlowRender.get()})
    if (r) r->gameObject().setActive(magic);
}

void DiceAnimation::ShowResult() {
  auto* n = dieNumber.get();
  if (!n) return;
  // With 20 pictures, rolls 1 to 20 read entries 0 to 19; another roll clears the number so that
  // an old one does not stay.
  if (roll < 1 || roll > int(dieNums.size())) {
    tw::log::warn("A die has no picture for the number {}", roll);
    n->sprite.clear();
    return;
  }
  n->sprite = dieNums[std::size_t(roll - 1)];
}

void DiceAnimation::ClearResult() {
  if (auto* n = dieNumber.get()) n->sprite.clear();
}

void DiceAnimation::SetGlow() {
  if (auto* r = magicColorRender.get()) r->color = magicColor;
  if (auto* r = magicGlowRender.get()) r->color = magicGlowColor;
}

void DiceAnimation::SetMagic(bool magicTrue) {
  findAnimator();
  if (auto* a = dieAnimator.get()) a->setBool("Magic", magicTrue);
  showMagicLayers();
}

void DiceImpactAnimation::EmitExplodeParticles(int particles) {
  // Particles fly in world space, so a mirrored effect mirrors its burst's direction itself.
  if (auto* e = explodeParticles.get()) {
    const float base = e->angle;
    const tw::Affine m = transform().worldMatrix();
    // A negative determinant means the object is mirrored: a scale of -1, 1 gives -1, and an angle
    // of 30 becomes 150. The emitter's own angle is put back after the burst, or the next one
    // would flip it again.
    if (m.a * m.d - m.b * m.c < 0) e->angle = 180 - base;
    e->emit(particles);
    e->angle = base;
  } else {
    emitParticles(explodeParticles, particles, "DiceImpactAnimation.explodeParticles");
  }
}
