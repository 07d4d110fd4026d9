#include "loot/InventoryButtonBehavior.h"

#include "core/GameLoop.h"
#include "loot/InventoryScreenBehavior.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "presentation/ButtonEffects.h"

void InventoryButtonBehavior::onPress() {
  pressed();
}

void InventoryButtonBehavior::start() {
  // Escape while the screen is open does what a tap on this button does.
  if (GameLoop* g = gameLoop.get())
    g->modes().onBack("inventory", lifeHandle(), [this] { pressed(); });
}

void InventoryButtonBehavior::pressed() {
  GameLoop* g = gameLoop.get();
  if (!g || g->paused || g->lockedOut) return;
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  g->inventoryButtonPressed();
  if (auto* l = gameObject().getComponentInChildren<tw::TextLabel>())
    l->text = g->inventoryOpen ? "CLOSE" : "ITEMS";
  bool fresh = g->theInventoryScript && g->theInventoryScript->inventoryHasNewItem;
  g->showNewItemBadge(fresh);
}
