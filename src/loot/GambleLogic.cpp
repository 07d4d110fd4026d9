#include "loot/GambleLogic.h"

#include "core/GameLoop.h"

void GambleLogic::setupGamble(bool boss) {
  bossGamble = boss;
  if (GameLoop* g = gameLoop.get()) g->modes().open("gamble");
  invoke("standInClose", standInSeconds, [this] {
    if (GameLoop* g = gameLoop.get()) {
      g->modes().close("gamble");
      g->gambleClosed(bossGamble);
    }
  });
}
