// One round: the enemy's throw, the hero's two taps, the comparison and the strike.
#include "battle/BattleBarManager.h"

void BattleBarManager::rollBattleBar() {}
void BattleBarManager::enemyTurn() {}
void BattleBarManager::dieClicked(DieSlotBehavior*) {}
void BattleBarManager::startRoll(DieSlotBehavior*, float) {}
void BattleBarManager::dieRollReturned(int, bool, bool, int, NewDieBehavior*) {}
void BattleBarManager::checkForHighestRoll() {}
void BattleBarManager::createPlayerWinBanner() {}
void BattleBarManager::createEnemyWinBanner() {}
void BattleBarManager::checkForWinner() {}
void BattleBarManager::playerAttack() {}
void BattleBarManager::finishPlayerAttack() {}
void BattleBarManager::enemyAttack() {}
void BattleBarManager::finishEnemyAttack() {}
void BattleBarManager::enemyDiceBlasted() {}
void BattleBarManager::playerDiceBlasted() {}
void BattleBarManager::cleanUpRound() {}
void BattleBarManager::endTurn() {}
void BattleBarManager::destroyDice() {}

std::string BattleBarManager::checkForDeath() const {
  return "none";
}
