/*
 * Spreads a sale over two taps: confirm remembers the first, and nothing here clears it.
 */
#include "loot/SellButtonBehavior.h"

#include "loot/itemObjectBehavior.h"

void SellButtonBehavior::onPress() {
  itemObjectBehavior* card = theItemHolderScript.get();
  if (!card) return;
  if (!confirm) {
    card->sellButtonPressed();
    confirm = true;
    return;
  }
  card->sellButtonConfirm();
}
