#include "loot/GemStore.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"

void GemStore::start() {
  if (LootHost* g = gameLoop.get())
    g->modes().onBack("gemStore", lifeHandle(), [this] {
      if (!waitingForStore) ExitStore();
    });
  else
    tw::log::error("Gem store: no game loop");
}

void GemStore::StoreSetup(const std::string& from) {
  LootHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("Gem store: no game loop");
    return;
  }
  entryPoint = from;
  waitingForStore = false;
  if (tw::GameObject* p = g->pauseButton()) p->setActive(false);
  g->modes().open("gemStore");
}

void GemStore::ExitStore() {
  LootHost* g = gameLoop.get();
  if (waitingForStore || !g) return;
  if (entryPoint == "gamble" || entryPoint == "shop" || entryPoint == "map")
    if (tw::GameObject* p = g->pauseButton()) p->setActive(true);
  g->modes().close("gemStore");
}
