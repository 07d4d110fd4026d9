// The battle's labels: stats, the two roll totals.
#include "battle/BattleBarManager.h"

void BattleBarManager::updateUIstats() {
  ++uiRefreshes;
  if (BattleHost* g = gameLoop.get()) g->refreshWidgets();
}

void BattleBarManager::updateRollText() {}
void BattleBarManager::clearRollText() {}
