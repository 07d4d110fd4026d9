#include "battle/battleGemCounterBehavior.h"

#include <nlohmann/json.hpp>

#include "loot/GemStore.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"

void battleGemCounterBehavior::onPress() {
  GemStore* store = gemStore.get();
  if (!store) {
    tw::log::warn("battle gem counter: no gem store to open");
    return;
  }
  store->StoreSetup("battle");
  if (auto& u = engine().services().usageEvents)
    u->report("gemStoreOpened", {{"entryPoint", "battle"}});
}
