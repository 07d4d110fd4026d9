#include "loot/GambleLogic.h"

#include "core/GameLoop.h"

void GambleLogic::setupGamble(bool boss) {
  bossGamble = boss;
  if (GameLoop* g = gameLoop.get()) g->inGambleScreen = true;
  invoke("standInClose", standInSeconds, [this] {
    if (GameLoop* g = gameLoop.get()) {
      g->inGambleScreen = false;
      g->gambleClosed(bossGamble);
    }
  });
}
