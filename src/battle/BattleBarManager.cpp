#include "battle/BattleBarManager.h"

void BattleBarManager::setUpBattle(int node, int battle, bool boss) {
  nodeNumber = node;
  battleNumber = battle;
  isBoss = boss;
  inFight = true;
  invoke("standInWin", standInFightSeconds, [this] {
    if (BattleHost* g = gameLoop.get()) g->battleWon(isBoss, false);
  });
}

void BattleBarManager::setOutOfBattle() {
  inFight = false;
}

void BattleBarManager::updateUIstats() {
  ++uiRefreshes;
  if (BattleHost* g = gameLoop.get()) g->refreshWidgets();
}
