/*
 * One call starts the animation, places the object and schedules its removal, so whoever spawns an
 * effect need not track it.
 */
#include "battle/EffectHelper.h"

#include "platform/Animator.h"
#include "platform/Scene.h"

void EffectHelper::setUp(float position_x, float position_y, const std::string& animationToPlay,
                         float killMeAfter) {
  if (!animationToPlay.empty())
    if (auto* anim = getComponent<tw::Animator>()) anim->play(animationToPlay);
  // The z of the object is left alone.
  auto& p = transform().localPosition;
  p.x = position_x;
  p.y = position_y;
  scene().destroy(&gameObject(), killMeAfter);
}
