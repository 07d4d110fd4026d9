// The small prize badge: a chest's hidden prize in the gamble (the slot's silhouette on the
// rarity's colours until the chest is won), or the shop's sale item shown for real.
#pragma once

#include <array>
#include <string>

#include "items/item.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class ShopScript;

class prizePreviewBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::SpriteRenderer> icon, rarityBG, rarityGlow;
  // Silhouettes by slot: what a closed chest shows of its prize.
  std::string hiddenHead, hiddenBody, hiddenWeapon, hiddenBook;
  // Backgrounds and glows of rarities 1..6 (index rarity - 1); a set item (7) keeps its own.
  std::array<std::string, 6> colorBG, glowBG;
  tw::ObjectRef setIconHolder;  // optional: the set badge
  int chestNumber = 1;
  // Set on the shop's badge only: a tap opens the sale item's comparison.
  tw::Ref<ShopScript> shopScript;

  // The gamble: the prize's slot silhouette on its rarity's colours, the real icon hidden.
  void setUp(const item& myItem);
  // The shop: the item's real icon on its rarity's colours.
  void ShopSetUp(const item& myItem);
  // The shop, once the item is sold: the badge empties and shrinks away.
  void ShopShutdown(const item& myItem);
  // The prize's real icon, once its chest is won.
  void reveal(const item& myItem);

  void onPress() override;
  // The silhouettes and rarity colours a prize may take.
  void artAhead(std::vector<std::string>& names) const override;

  TW_STATE(prizePreviewBehavior, chestNumber, shownIcon, shownRarity, setIconHolder)

 private:
  void setRarity(int rarity);
  std::string shownIcon;
  int shownRarity = 0;
};
