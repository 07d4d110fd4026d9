// Creation of the controller, the set-up of a fight and the way out of it.
#include "battle/BattleBarManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"

void BattleBarManager::start() {}

void BattleBarManager::setUpBattle(int node, int battle, bool boss) {
  nodeNumber = node;
  battleNumber = battle;
  isBoss = boss;
  phase = "draw";
  invoke("standInWin", 1.0f, [this] {
    if (BattleHost* g = gameLoop.get()) g->battleWon(isBoss, false);
  });
}

void BattleBarManager::setOutOfBattle() {
  phase = "notBattle";
}

int BattleBarManager::nodeFactor(int visited, bool boss) {
  if (visited >= 6) return engine().random().range(4, 6);
  return boss ? 5 : visited;
}

BattleBarManager::Scaled BattleBarManager::scaleEnemy(int, int, int, bool, bool) {
  return {};
}
