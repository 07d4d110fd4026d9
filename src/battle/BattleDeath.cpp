// The hero's death: the revive offer, the revive, or the end of the run.
#include "battle/BattleBarManager.h"

void BattleBarManager::killPlayer() {}
void BattleBarManager::completeDeath() {}
void BattleBarManager::viewAdPressed() {}
void BattleBarManager::revivePlayer() {}
