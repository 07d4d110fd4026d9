#include "loot/ShopScript.h"

void ShopScript::ShopSetup() {
  invoke("standInClose", standInSeconds, [this] {
    if (LootHost* g = gameLoop.get()) g->shopClosed();
  });
}

void ShopScript::ShopItemCompOpen() {}
