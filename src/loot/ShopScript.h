// The shop controller. This version keeps the contract the game flow relies on: it opens, and
// closes by itself after a short while; the shop's offers come with the loot work.
#pragma once

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class ShopScript : public tw::Component {
 public:
  tw::Ref<LootHost> gameLoop;
  float standInSeconds = 1.0f;
  void ShopSetup();
  // A tap on the sale item's badge: its comparison with what the hero wears.
  void ShopItemCompOpen();
};
