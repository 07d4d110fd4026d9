// The end of a won fight: the node cleared, the enemy gone, the rewards, back to the run.
#include "battle/BattleBarManager.h"

void BattleBarManager::endBattle() {}
void BattleBarManager::prepareForRewards() {}
void BattleBarManager::killEnemy() {}
void BattleBarManager::dropRewards() {}
void BattleBarManager::dropPower() {}
void BattleBarManager::dropHealth() {}
void BattleBarManager::dropGems() {}
void BattleBarManager::dropGemsBoss() {}
void BattleBarManager::rewardDropComplete() {}
void BattleBarManager::killCharacterActors() {}
