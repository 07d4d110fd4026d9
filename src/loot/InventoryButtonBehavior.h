// The map's "ITEMS" / "CLOSE" button. A tap, or the back key while the inventory is the top
// mode (after the spell page and the item list have had their turn), presses it.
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
  // Shows the new-item badge only when there are new items and the screen is closed (the run
  // owns the badge and hides it while the screen is open).
  void determineIndicatorStatus(bool haveNewItems);

 private:
  void pressed();
};
