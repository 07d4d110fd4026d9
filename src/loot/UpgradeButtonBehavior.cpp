/*
 * Plays the tap effect, then leaves the purchase to the card, which checks the price itself.
 */
#include "loot/UpgradeButtonBehavior.h"

#include "loot/itemObjectBehavior.h"
#include "presentation/ButtonEffects.h"

void UpgradeButtonBehavior::onPress() {
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  if (itemObjectBehavior* card = theItemHolderScript.get()) card->upgradeButtonPressed();
}
