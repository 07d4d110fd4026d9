/*
 * setUp starts every movement at once and leaves the rest to the tweens and the timed destroy.
 */
#include "battle/ProcCalloutBehavior.h"

#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

TW_STATE_DEFINE(ProcCalloutBehavior)

void ProcCalloutBehavior::setUp(const std::string& theProc) {
  shownText = theProc;
  if (tw::TextLabel* t = theText.get()) t->text = theProc;
  tw::Transform& t = transform();
  // The lift comes before the target is taken, so the text ends 1.75 above its spawn point.
  t.localPosition.y += 0.5f;
  tw::Vec3 to = t.localPosition;
  to.y += 1.25f;
  tw::Tweens& tw = scene().tweens();
  tw.move(gameObject(), to, lifeTime);
  t.localScale = {0, 0, 1};
  tw.scale(gameObject(), {1, 1, 1}, 0.3f * lifeTime, tw::eased(tw::Ease::OutBack));
  // With a lifeTime of 1.5 it grows until 0.45 s, shrinks from 1.2 s to 1.425 s and is destroyed
  // at 1.5 s.
  tw.scale(gameObject(), {0, 0, 1}, 0.15f * lifeTime,
           tw::eased(tw::Ease::OutBack, 0.8f * lifeTime));
  scene().destroy(&gameObject(), lifeTime);
}
