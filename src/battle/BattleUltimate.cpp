// The super attack and its meter.
#include "battle/BattleBarManager.h"

void BattleBarManager::updateUltimateBar(int) {}
void BattleBarManager::castUltimate() {}
void BattleBarManager::removeDieSpellsForUlt() {}
void BattleBarManager::ultimatePart1() {}
void BattleBarManager::ultimatePart2() {}
void BattleBarManager::ultimatePart3() {}
void BattleBarManager::playUltimateHitSFX() {}
