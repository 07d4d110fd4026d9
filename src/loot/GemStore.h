// The gem store. It opens over the screen that ran short of gems and gives it back on leaving;
// the back key leaves it too. Its offers and the rewarded video come with the store work.
#pragma once

#include <string>

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class GemStore : public tw::Component {
 public:
  tw::Ref<LootHost> gameLoop;
  // A purchase is in flight with the store; the pause menu stays shut meanwhile.
  bool waitingForStore = false;
  // Who opened the store: "map", "gamble", "shop", "battle", "revive" or "login".
  std::string entryPoint;

  void StoreSetup(const std::string& entryPoint);
  // Refused while a purchase is in flight.
  void ExitStore();

  void start() override;
};
