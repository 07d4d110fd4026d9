#include "loot/InventoryButtonBehavior.h"

#include "loot/InventoryScreenBehavior.h"
#include "platform/Graphics.h"
#include "platform/ModeStack.h"
#include "presentation/ButtonEffects.h"

void InventoryButtonBehavior::onPress() {
  pressed();
}

void InventoryButtonBehavior::start() {
  // The back key closes the spell page or leaves the item list first; else it does what a tap
  // on this button does.
  if (LootHost* g = gameLoop.get())
    g->modes().onBack("inventory", lifeHandle(), [this] {
      if (InventoryScreenBehavior* inv = inventoryScript.get(); inv && inv->backKey()) return;
      pressed();
    });
}

void InventoryButtonBehavior::determineIndicatorStatus(bool haveNewItems) {
  if (LootHost* g = gameLoop.get()) g->showNewItemBadge(haveNewItems);
}

void InventoryButtonBehavior::pressed() {
  LootHost* g = gameLoop.get();
  if (!g) return;
  tw::ModeStack& modes = g->modes();
  if (modes.isOpen("pause") || modes.isOpen("travel")) return;  // paused, or lockedOut
  if (InventoryScreenBehavior* inv = inventoryScript.get();
      inv && (inv->lockedOutForUpgrade || inv->spellInfoOpen))
    return;
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  g->inventoryButtonPressed();
  const bool open = modes.isOpen("inventory");
  if (auto* l = gameObject().getComponentInChildren<tw::TextLabel>())
    l->text = open ? "CLOSE" : "ITEMS";
  determineIndicatorStatus(inventoryScript && inventoryScript->inventoryHasNewItem);
}
