/*
 * Puts the chest at its fixed place on waking and reports its Animator's current state, or an
 * empty string without one.
 */
#include "battle/battleChestBehavior.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

void battleChestBehavior::awake() {
  transform().setPosition({1.2f, -0.7f, 0});
}

void battleChestBehavior::describe(tw::StateWriter& w) const {
  const auto* anim = getComponent<tw::Animator>();
  w.field("animation", anim ? anim->currentState() : std::string());
}
