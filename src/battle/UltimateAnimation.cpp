/*
 * Emits the particle bursts of the three stages and runs the dice fan. SpawnDice reads the hand
 * and schedules one spawnOne per slot, then DieAttack after the last. The copies are made under
 * this object, which is how DieAttack reaches them: it walks the object's descendants.
 */
#include "battle/UltimateAnimation.h"

#include <functional>
#include <vector>

#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void UltimateAnimation::EmitStage1Particles(int n) {
  emitParticles(stage1Particles, n, "UltimateAnimation.stage1Particles");
}

void UltimateAnimation::EmitStage2Particles(int n) {
  emitParticles(stage2Particles, n, "UltimateAnimation.stage2Particles");
  emitParticles(stage2BParticles, n, "UltimateAnimation.stage2BParticles");
}

void UltimateAnimation::EmitStage3Particles(int n) {
  emitParticles(stage3Particles, n, "UltimateAnimation.stage3Particles");
}

// The number of copies comes from the objects tagged "Dice", not from the argument.
void UltimateAnimation::SpawnDice(int) {
  std::vector<int> sizes;
  for (tw::GameObject* o : scene().findAllWithTag("Dice")) {
    auto* slot = o->getComponent<DieSlotBehavior>();
    tw::GameObject* d = slot ? slot->dieActor.get() : nullptr;
    auto* handDie = d ? d->getComponent<DieBehavior>() : nullptr;
    // A slot with no die, or a die with no size yet, still gets a copy, as a six-sided one.
    sizes.push_back(handDie && handDie->dieSize > 0 ? handDie->dieSize : 6);
  }
  const int count = int(sizes.size());
  for (int i = 0; i < count; ++i) {
    const int size = sizes[std::size_t(i)];
    // With five slots the copies start at 0, 0.1, 0.2, 0.3 and 0.4 s, and the attack at 0.4 + 0.4
    // = 0.8 s. The size is captured by value because the sizes vector is gone when the call runs.
    invoke("spawnDie" + std::to_string(i), 0.5f * float(i) / float(count),
           [this, i, size] { spawnOne(i, size); });
  }
  // The inner test keeps an empty hand from dividing by zero.
  invoke("DieAttack", 0.5f * float(count - 1) / float(count > 0 ? count : 1) + 0.4f,
         [this] { DieAttack(); });
}

void UltimateAnimation::spawnOne(int i, int size) {
  tw::GameObject* o = engine().instantiate(ultimateDie, {1, -0.8f, 0}, &gameObject());
  if (!o) return;
  o->transform().localPosition = {1, -0.8f, 0};
  if (auto* anim = o->getComponentInChildren<tw::Animator>()) anim->setInteger("dieSize", size);
  // The copy wears the die's own shape and number.
  if (tw::GameObject* die = o->findChild("Body/Die"))
    if (auto* s = die->getComponent<tw::SpriteRenderer>())
      s->sprite = "dice/d" + std::to_string(size) + "_magic";
  if (tw::GameObject* number = o->findChild("Body/Number"))
    if (auto* s = number->getComponent<tw::SpriteRenderer>())
      s->sprite = "dice/num_" + std::to_string(size);
  tw::log::info("die size = {}", size);
  // The fan opens from -45 degrees: copies 0 to 3 stand at -45, -15, 15 and 45.
  o->transform().localRotation = 30.0f * float(i) - 45.0f;
  ++diceSpawned;
}

void UltimateAnimation::DieAttack() {
  // A std::function, so that the lambda can call itself by name. Capturing by reference is enough,
  // since the walk ends before DieAttack returns.
  std::function<void(tw::GameObject*)> finish = [&](tw::GameObject* o) {
    for (tw::GameObject* c : o->transform().children()) {
      // Set on each descendant with an Animator, at any depth; this object's own Animator is left
      // alone.
      if (auto* a = c->getComponent<tw::Animator>()) a->setBool("Finish", true);
      finish(c);
    }
  };
  finish(&gameObject());
}
