/*
 * The battle pushes its charge in through UpdateMeter, and a tap goes back to it as castUltimate,
 * with no test here for a full meter.
 */
#include "battle/LimitMeterLogic.h"

#include "battle/BattleBarManager.h"
#include "platform/Animator.h"

TW_STATE_DEFINE(LimitMeterLogic)

void LimitMeterLogic::onPress() {
  if (BattleBarManager* b = battleBarManager.get()) b->castUltimate();
}

void LimitMeterLogic::UpdateMeter(int points, int max) {
  // Whole percents, rounded down: 1 of 3 gives 33 and a scale of 0.33. A max of 0 shows empty.
  const int a = max > 0 ? points * 100 / max : 0;
  const float x = float(a) / 100.0f;
  shownFraction = x < 1 ? x : 1;
  for (tw::ObjectRef* bar : {&fill, &glow})
    if (tw::GameObject* o = bar->get()) o->transform().localScale = {1, shownFraction, 1};
  auto* anim = getComponent<tw::Animator>();
  const char* state = x < 1 ? "meter" : "meterFull";
  if (anim && anim->hasState(state)) anim->play(state);
}
