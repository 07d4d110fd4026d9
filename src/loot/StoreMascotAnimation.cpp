/*
 * Rolls the number from which the animator picks its next idle pass; without an animator nothing
 * is rolled.
 */
#include "loot/StoreMascotAnimation.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

void StoreMascotAnimation::RandomIdle() {
  if (auto* anim = getComponent<tw::Animator>())
    anim->setInteger("Idle", engine().random().range(0, 12));
}
