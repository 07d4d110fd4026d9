#include "loot/GambleLogic.h"

#include "platform/ModeStack.h"

void GambleLogic::setupGamble(bool boss) {
  bossGamble = boss;
  if (LootHost* g = gameLoop.get()) g->modes().open("gamble");
  invoke("standInClose", standInSeconds, [this] {
    if (LootHost* g = gameLoop.get()) {
      g->modes().close("gamble");
      g->gambleClosed(bossGamble);
    }
  });
}
