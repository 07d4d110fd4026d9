/*
 * A tap gives the button's feedback first, then closes the item list if the inventory still
 * exists.
 */
#include "loot/InventoryBackButtonBehavior.h"

#include "loot/InventoryScreenBehavior.h"
#include "presentation/ButtonEffects.h"

void InventoryBackButtonBehavior::onPress() {
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  if (InventoryScreenBehavior* inv = inventory.get()) inv->closeEquipSubMenu();
}
