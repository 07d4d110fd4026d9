// Creation of the controller, the set-up of a fight and the way out of it.
#include "battle/BattleBarManager.h"
#include "battle/BattlefieldRandomizer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

void BattleBarManager::start() {}

void BattleBarManager::setUpBattle(int node, int battle, bool boss) {
  nodeNumber = node;
  battleNumber = battle;
  isBoss = boss;
  if (tw::GameObject* bg = battleBG.get()) bg->setActive(true);
  dressBattlefield(battleArtHolder.get());
  phase = "draw";
  invoke("standInWin", 1.0f, [this] {
    if (BattleHost* g = gameLoop.get()) g->battleWon(isBoss, false);
  });
}

void BattleBarManager::setOutOfBattle() {
  if (tw::GameObject* bg = battleBG.get()) bg->setActive(false);
  phase = "notBattle";
}

int BattleBarManager::nodeFactor(int visited, bool boss) {
  if (visited >= 6) return engine().random().range(4, 6);
  return boss ? 5 : visited;
}

BattleBarManager::Scaled BattleBarManager::scaleEnemy(int, int, int, bool, bool) {
  return {};
}
