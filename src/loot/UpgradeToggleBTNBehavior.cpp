/*
 * Plays the tap effect, then passes the press to the inventory; the button holds no
 * shown-or-hidden state.
 */
#include "loot/UpgradeToggleBTNBehavior.h"

#include "loot/InventoryScreenBehavior.h"
#include "presentation/ButtonEffects.h"

void UpgradeToggleBTNBehavior::onPress() {
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  if (InventoryScreenBehavior* inv = inventory.get()) inv->upgradesToggled(false);
}
