/*
 * The pips are redrawn from the battle's charge at each update, so a change of charge needs no
 * call here.
 */
#include "battle/LuckMeterLogic.h"

#include <algorithm>

#include "battle/BattleBarManager.h"
#include "platform/Graphics.h"
#include "presentation/ButtonEffects.h"

TW_STATE_DEFINE(LuckMeterLogic)

void LuckMeterLogic::onPress() {
  if (ButtonEffects* b = _ButtonEffects.get()) b->validTap();
  if (BattleBarManager* b = _BattleBarManger.get()) b->castUltimate();
}

int LuckMeterLogic::pipsFor(int points, int max) {
  // Integer division rounds down: 4 of 10 gives 24 / 10, so 2 pips. The sixth lights only at full
  // charge, and the clamp holds points beyond max at 6.
  return max > 0 ? std::clamp(points * 6 / max, 0, 6) : 0;
}

void LuckMeterLogic::update(float) {
  const BattleBarManager* b = _BattleBarManger.get();
  litPips = b ? pipsFor(b->ultimatePointsCurrent, b->ultimatePointsMax) : 0;
  tw::Ref<tw::SpriteRenderer>* const pips[] = {&meter0, &meter1, &meter2,
                                               &meter3, &meter4, &meter5};
  for (int i = 0; i < 6; ++i)
    if (tw::SpriteRenderer* s = pips[i]->get()) s->color.a = i < litPips ? 255 : 0;
}
