/*
 * Plays the tap effect, then leaves the toggling to the inventory screen if one is wired.
 */
#include "loot/SpellToggleBTNBehavior.h"

#include "loot/InventoryScreenBehavior.h"
#include "presentation/ButtonEffects.h"

void SpellToggleBTNBehavior::onPress() {
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  if (InventoryScreenBehavior* inv = inventory.get()) inv->spellInfoToggled();
}
