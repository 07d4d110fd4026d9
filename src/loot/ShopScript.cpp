#include "loot/ShopScript.h"

#include "core/GameLoop.h"

void ShopScript::ShopSetup() {
  invoke("standInClose", standInSeconds, [this] {
    if (GameLoop* g = gameLoop.get()) g->shopClosed();
  });
}
