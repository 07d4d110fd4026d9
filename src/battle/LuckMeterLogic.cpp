#include "battle/LuckMeterLogic.h"

#include "battle/BattleBarManager.h"
#include "presentation/ButtonEffects.h"

void LuckMeterLogic::onPress() {
  if (ButtonEffects* b = buttonEffects.get()) b->validTap();
  if (BattleBarManager* b = battleBarManager.get()) b->castUltimate();
}
