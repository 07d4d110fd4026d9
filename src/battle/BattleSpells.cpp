// The hero's and the enemy's spells.
#include "battle/BattleBarManager.h"

void BattleBarManager::resolveDiceSpells(DieBehavior*) {}
void BattleBarManager::dieSpellDelayFinished() {}
void BattleBarManager::castPlayerSpells() {}
void BattleBarManager::castPlayerSpell(const playerSpell&, bool) {}
void BattleBarManager::castEnemySpell() {}
