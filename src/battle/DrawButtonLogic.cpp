/*
 * A tap plays the valid-tap effect, then calls discardAndDraw; an unset reference skips its step.
 */
#include "battle/DrawButtonLogic.h"

#include "battle/BattleBarManager.h"
#include "presentation/ButtonEffects.h"

void DrawButtonLogic::onPress() {
  if (ButtonEffects* b = buttonEffects.get()) b->validTap();
  if (BattleBarManager* m = battleBarManger.get()) m->discardAndDraw();
}
