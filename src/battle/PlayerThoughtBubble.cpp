/*
 * A tap passes colliderType to ToolTipTouch, or does nothing without a battle.
 */
#include "battle/PlayerThoughtBubble.h"

#include "battle/BattleBarManager.h"

TW_STATE_DEFINE(PlayerThoughtBubble)

void PlayerThoughtBubble::onPress() {
  if (BattleBarManager* b = _BattleBarManager.get()) b->ToolTipTouch(colliderType);
}
