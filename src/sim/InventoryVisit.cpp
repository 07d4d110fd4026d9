/*
 * Plays one inventory visit through the screen's own controls. The policy's choices to wear or
 * sell are made before anything opens, so a visit with nothing to do costs no frames. After that
 * each step taps, then waits a limited time for the screen to reach the state the next step relies
 * on, and gives up if it does not. Once the visit has tried to open the screen, each way out
 * passes through leaveInventory.
 */
#include "sim/InventoryVisit.h"

#include <algorithm>

#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/itemObjectBehavior.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "sim/Hands.h"
#include "sim/Policy.h"

namespace tw::sim {

// Returns the live slot, not a copy, so it changes when another piece is put on. Any name other
// than the first three gives the spell book.
item& wornIn(GameLoop& g, const std::string& slot) {
  if (slot == "head") return g.headSlot;
  if (slot == "body") return g.bodySlot;
  if (slot == "weapon") return g.weaponSlot;
  return g.spellBook;
}

bool sameItem(const item& it, const std::vector<std::string>& saved) {
  // The non-empty check comes before end() - 1 is formed, and equal sizes keep the comparison
  // inside both lists.
  const std::vector<std::string> mine = it.savedForm();
  return mine.size() == saved.size() && !mine.empty() &&
         std::equal(mine.begin(), mine.end() - 1, saved.begin());
}

namespace {

// These are object names that tapNamed looks up in the scene; upgrade() adds " Upgrade" to them to
// find the upgrade buttons.
const char* slotCard(const std::string& slot) {
  return slot == "head"     ? "Head Card"
         : slot == "body"   ? "Body Card"
         : slot == "weapon" ? "Weapon Card"
                            : "Book Card";
}

itemObjectBehavior* listedCard(Hands& hands, const std::vector<std::string>& saved) {
  // Of several unsold pieces with the same saved values, the first one found is taken.
  for (itemObjectBehavior* c : hands.engine().scene().findComponents<itemObjectBehavior>())
    if (c->myCurrentStatus == "forReplace" && !c->sold && sameItem(c->myItemData, saved)) return c;
  return nullptr;
}

// The slot's list, opened from the slots view.
bool openList(Hands& hands, InventoryScreenBehavior& inv, const std::string& slot) {
  if (inv.shownSlot == slot) return true;
  return hands.tapNamed(slotCard(slot)) && hands.waitFor([&] { return inv.shownSlot == slot; }, 2);
}

bool backToSlots(Hands& hands, InventoryScreenBehavior& inv) {
  if (inv.shownSlot.empty()) return true;
  hands.engine().input().keyDown("escape");  // the list's back, as the phone's back key
  hands.step();
  return hands.waitFor([&] { return inv.shownSlot.empty(); }, 2);
}

// The listed piece sold: its sell button, then the confirming second tap.
bool sell(Hands& hands, InventoryScreenBehavior& inv, const std::string& slot,
          const std::vector<std::string>& saved) {
  itemObjectBehavior* card = openList(hands, inv, slot) ? listedCard(hands, saved) : nullptr;
  if (!card) return false;
  // Each tap runs frames in which the card may disappear, so it is held by a Ref and checked again
  // before the second tap and during the wait.
  Ref<itemObjectBehavior> held(card);
  if (!hands.tap(card->sellButton.get())) return false;
  if (!held || !hands.tap(held->sellButton.get())) return false;
  hands.waitFor([&] { return !held || held->sold; }, 2);
  return backToSlots(hands, inv);
}

int upgrade(Hands& hands, Policy& policy, GameLoop& g, InventoryScreenBehavior& inv) {
  GameObject* toggle = inv.upgradeToggleButton.get();
  if (!toggle || !toggle->activeInHierarchy()) return 0;  // upgrades come with the crafting hint
  UpgradeView v;
  v.gems = g.gemCount;
  v.dust = hands.engine().prefs().getInt(keys::dust);
  v.gemCost = itemObjectBehavior::kGemUpgradeCost;
  v.dustCost = itemObjectBehavior::kDustUpgradeCost;
  v.worn = {g.headSlot, g.bodySlot, g.weaponSlot, g.spellBook};
  // Both prices must be covered before the policy is asked; it may still decline with an empty
  // slot name.
  if (v.gems < v.gemCost || v.dust < v.dustCost) return 0;
  const std::string slot = policy.upgrade(v);
  if (slot.empty()) return 0;
  if (!inv.upgradeToggleOn &&
      (!hands.tap(toggle) || !hands.waitFor([&] { return inv.upgradeToggleOn; }, 1)))
    return 0;
  // The lock alone is not enough, as the wait also needs the upgrade to be complete before the
  // touch that closes the overlay.
  if (!hands.tapNamed(std::string(slotCard(slot)) + " Upgrade") ||
      !hands.waitFor([&] { return inv.lockedOutForUpgrade && inv.upgradeComplete; }, 6))
    return 0;
  hands.touchScreen();  // the finished overlay closes on a touch
  hands.waitFor([&] { return !inv.lockedOutForUpgrade; }, 2);
  return 1;
}

}  // namespace

VisitResult visitInventory(Hands& hands, Policy& policy, GameLoop& g, const item& found) {
  VisitResult result;
  InventoryScreenBehavior* inv = g.theInventoryScript.get();
  if (!inv || g.mapInputLocked()) return result;
  // A copy, because wearing the found piece overwrites the slot while the old piece's values are
  // still needed to find and sell it.
  const item before = wornIn(g, found.slot);
  const bool wear = policy.equip(found, before);
  const bool sellFound = !wear && policy.sell(found, before);
  const bool sellOld = wear && policy.sell(before, found);
  const int dust = hands.engine().prefs().getInt(keys::dust);
  // With nothing to wear or sell, the visit goes on only if there is dust enough for an upgrade;
  // upgrade() checks the gems later.
  if (!wear && !sellFound && dust < itemObjectBehavior::kDustUpgradeCost) return result;
  if (!hands.tap(g.inventoryButton.get()) ||
      !hands.waitFor([&] { return bool(g.inventoryOpen); }, 2)) {
    leaveInventory(hands, g);
    return result;
  }
  // An overlay already showing would be in the way of the cards, so it is closed first.
  if (inv->upgradeTutorialOpen || inv->lockedOutForUpgrade) hands.touchScreen();
  const std::vector<std::string> saved = found.savedForm();
  if (wear) {
    itemObjectBehavior* card =
        openList(hands, *inv, found.slot) ? listedCard(hands, saved) : nullptr;
    // Tapping the card itself wears the piece, and the list closing again is taken as the sign
    // that it worked. Only then is the old piece offered for sale.
    if (card && hands.tap(&card->gameObject()) &&
        hands.waitFor([&] { return inv->shownSlot.empty(); }, 2)) {
      result.changedWear = true;
      if (sellOld) sell(hands, *inv, found.slot, before.savedForm());
    }
  } else if (sellFound) {
    result.changedWear = sell(hands, *inv, found.slot, saved);
  }
  // Also covers the paths above that stopped with a list still open; the slots view is where the
  // next steps start.
  backToSlots(hands, *inv);
  // A first sale from world 2, level 2 on shows the crafting hint; a touch closes it.
  if (hands.waitFor([&] { return inv->upgradeTutorialOpen; }, 0.3f)) hands.touchScreen();
  result.upgrades = upgrade(hands, policy, g, *inv);
  leaveInventory(hands, g);
  return result;
}

void leaveInventory(Hands& hands, GameLoop& g) {
  // Each try clears an overlay, then an open list, then taps the same button that opened the
  // screen. Three tries bound the loop if the screen does not respond.
  for (int tries = 0; tries < 3 && g.inventoryOpen && !hands.stopped(); ++tries) {
    if (InventoryScreenBehavior* inv = g.theInventoryScript.get()) {
      if (inv->lockedOutForUpgrade || inv->upgradeTutorialOpen) hands.touchScreen();
      backToSlots(hands, *inv);
    }
    hands.tap(g.inventoryButton.get());
    hands.waitFor([&] { return !g.inventoryOpen; }, 1);
  }
  // Counts as an action even when the screen was already closed, so the next choice waits a
  // little.
  hands.acted();
}

}  // namespace tw::sim
