// The hero's hand of dice: drawing, laying out, emptying and the paid redraw.
#include "battle/BattleBarManager.h"

void BattleBarManager::beginDrawPhase() {}
void BattleBarManager::endDrawPhase() {}
void BattleBarManager::drawDie(int, bool) {}
void BattleBarManager::setDiePositions() {}
void BattleBarManager::destroyDiceHand() {}
void BattleBarManager::discardAndDraw() {}
