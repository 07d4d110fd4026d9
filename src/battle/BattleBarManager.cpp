#include "battle/BattleBarManager.h"

#include "core/GameLoop.h"

void BattleBarManager::setUpBattle(int node, int battle, bool boss) {
  nodeNumber = node;
  battleNumber = battle;
  isBoss = boss;
  inFight = true;
  invoke("standInWin", standInFightSeconds, [this] {
    if (GameLoop* g = gameLoop.get()) g->battleWon(isBoss, false);
  });
}

void BattleBarManager::setOutOfBattle() {
  inFight = false;
}

void BattleBarManager::updateUIstats() {
  ++uiRefreshes;
  if (GameLoop* g = gameLoop.get()) g->refreshWidgets();
}
