// The items screen's part of the run's save: the purse, the stored items and the four slots.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "items/SaveKeys.h"
#include "items/itemSavedForm.h"
#include "loot/InventoryScreenBehavior.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"

void InventoryScreenBehavior::setUniqueIDs() {
  LootHost* host = gameLoop.get();
  if (!host) return;
  RunItems g = host->runItems();
  int n = 0;
  for (auto& it : g.playerInventory) it.IDnumber = ++n;
  g.headSlot.IDnumber = n + 1;
  g.bodySlot.IDnumber = n + 2;
  g.weaponSlot.IDnumber = n + 3;
  g.spellBook.IDnumber = n + 4;
}
void InventoryScreenBehavior::saveInventory() {
  LootHost* host = gameLoop.get();
  if (!host) {
    tw::log::error("No Game Loop Found");
    return;
  }
  RunItems g = host->runItems();
  setUniqueIDs();
  inventoryHasNewItem = false;
  auto& e = engine();
  // The purse and the five item lists are one save.
  tw::Database::Transaction save(e.database());
  e.prefs().setInt(keys::gems, g.gemCount);
  std::vector<std::string> list;
  const int equipped[] = {g.headSlot.IDnumber, g.bodySlot.IDnumber, g.weaponSlot.IDnumber,
                          g.spellBook.IDnumber};
  for (auto& it : g.playerInventory) {
    if (std::find(std::begin(equipped), std::end(equipped), it.IDnumber) != std::end(equipped))
      continue;
    auto seven = it.savedForm();
    list.insert(list.end(), seven.begin(), seven.end());
    if (it.isNew == "yes") inventoryHasNewItem = true;
  }
  e.save().setStrings(keys::inventorySave, list);
  e.save().setStrings(keys::headSave, g.headSlot.savedForm());
  e.save().setStrings(keys::bodySave, g.bodySlot.savedForm());
  e.save().setStrings(keys::weaponSave, g.weaponSlot.savedForm());
  e.save().setStrings(keys::bookSave, g.spellBook.savedForm());
  setInventoryButtonStatus();
  checkSetStatus();
}

void InventoryScreenBehavior::loadInventory() {
  LootHost* host = gameLoop.get();
  if (!host) {
    tw::log::error("No Game Loop Found");
    return;
  }
  RunItems g = host->runItems();
  auto& save = engine().save();
  g.playerInventory = saved::itemsFromList(save.getStrings(keys::inventorySave));
  inventoryHasNewItem = false;
  for (auto& it : g.playerInventory)
    if (it.isNew == "yes") inventoryHasNewItem = true;
  // The four slots are never empty: a missing or damaged slot gets a plain item of its kind.
  auto slot = [&](const char* key, const char* kind, item& dst) {
    auto stored = saved::itemFromSavedForm(save.getStrings(key));
    if (stored && stored->slot == kind) {
      dst = std::move(*stored);
      return;
    }
    tw::log::warn("Saved \"{}\" is missing or damaged; equipping a plain {} item", key, kind);
    dst = item(kind, 1, 1, 1, 1, 1, "no");
  };
  slot(keys::headSave, "head", g.headSlot);
  slot(keys::bodySave, "body", g.bodySlot);
  slot(keys::weaponSave, "weapon", g.weaponSlot);
  slot(keys::bookSave, "book", g.spellBook);
  setInventoryButtonStatus();
  setUniqueIDs();
  // A continued run fights with its sets before the inventory is ever opened.
  checkSetStatus();
}
