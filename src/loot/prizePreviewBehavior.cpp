/*
 * Dresses one badge in two ways. In the gamble setUp shows a silhouette and reveal later swaps in
 * the real icon; in the shop ShopSetUp shows the real icon at once and ShopShutdown hides the
 * badge. shownIcon and shownRarity record the result even where a renderer is missing.
 */
#include "loot/prizePreviewBehavior.h"

#include "loot/ShopScript.h"

TW_STATE_DEFINE(prizePreviewBehavior)

void prizePreviewBehavior::setRarity(int rarity) {
  // Recorded before the range check: a set item's 7 is kept here although the arrays end at index
  // 5 and the colours stay as they were.
  shownRarity = rarity;
  if (rarity < 1 || rarity > 6) return;
  if (tw::SpriteRenderer* bg = rarityBG.get()) bg->sprite = colorBG[std::size_t(rarity - 1)];
  if (tw::SpriteRenderer* glow = rarityGlow.get()) glow->sprite = glowBG[std::size_t(rarity - 1)];
}

void prizePreviewBehavior::setUp(const item& myItem) {
  if (myItem.slot == "head")
    shownIcon = hiddenHead;
  else if (myItem.slot == "body")
    shownIcon = hiddenBody;
  else if (myItem.slot == "weapon")
    shownIcon = hiddenWeapon;
  else
    shownIcon = hiddenBook;
  if (tw::SpriteRenderer* s = icon.get()) s->sprite = shownIcon;
  transform().localScale = {1, 1, 1};
  if (tw::GameObject* set = setIconHolder.get()) set->setActive(false);
  setRarity(myItem.rarity);
  if (myItem.rarity == 7)
    if (tw::GameObject* set = setIconHolder.get()) set->setActive(true);
}

void prizePreviewBehavior::reveal(const item& myItem) {
  shownIcon = myItem.myIcon;
  if (tw::SpriteRenderer* s = icon.get()) s->sprite = shownIcon;
}

void prizePreviewBehavior::ShopSetUp(const item& myItem) {
  reveal(myItem);
  // Undoes the zero scale left by ShopShutdown, so the badge can be used again.
  transform().localScale = {1, 1, 1};
  setRarity(myItem.rarity);
}

void prizePreviewBehavior::ShopShutdown(const item&) {
  shownIcon.clear();
  if (tw::SpriteRenderer* s = icon.get()) s->sprite.clear();
  transform().localScale = {0, 0, 1};
}

// Without a shopScript, as on a gamble badge, a press does nothing.
void prizePreviewBehavior::onPress() {
  if (ShopScript* shop = shopScript.get()) shop->ShopItemCompOpen();
}

void prizePreviewBehavior::artAhead(std::vector<std::string>& names) const {
  for (const std::string* n : {&hiddenHead, &hiddenBody, &hiddenWeapon, &hiddenBook})
    if (!n->empty()) names.push_back(*n);
  for (std::size_t i = 0; i < colorBG.size(); ++i) {
    if (!colorBG[i].empty()) names.push_back(colorBG[i]);
    if (!glowBG[i].empty()) names.push_back(glowBG[i]);
  }
}
