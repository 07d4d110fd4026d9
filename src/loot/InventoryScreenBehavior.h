// The inventory screen. Saving and loading of the purse, the item list and the four equipped
// items are complete here; the screen itself (cards, equipping, sets) comes with the
// inventory work, and until then opening and closing only flip the flow's flag.
#pragma once

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class InventoryScreenBehavior : public tw::Component {
 public:
  tw::Ref<LootHost> gameLoop;
  bool inventoryHasNewItem = false;

  void inventoryOpened();
  void closeInventory();

  // Stores "gems", "inventorySave" (seven strings per unequipped item) and the four slots.
  void saveInventory();
  // Rebuilds the item list and the four slots from the save file.
  void loadInventory();
  // Stored items get 1..n in list order, then head n+1, body n+2, weapon n+3, book n+4.
  void setUniqueIDs();
  void setInventoryButtonStatus();
  void checkSetStatus() {}
};
