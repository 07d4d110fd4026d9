// The map's "ITEMS" / "CLOSE" button. A tap, or the back key while the inventory is the top
// mode, presses it.
#pragma once

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class InventoryScreenBehavior;

class InventoryButtonBehavior : public tw::Component {
 public:
  tw::Ref<LootHost> gameLoop;
  tw::Ref<InventoryScreenBehavior> inventoryScript;  // whose new items light the badge
  void onPress() override;
  void start() override;

 private:
  void pressed();
};
