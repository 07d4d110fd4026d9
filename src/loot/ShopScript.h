// The shop of a shop node. Each visit offers a refill of part of the hero's health (as often as
// health is short and gems last), one permanent boost of attack or health and one generated
// item (each once per visit). The shopkeeper and her bird answer every purchase with a pair of
// lines; a short purse sends the player to the gem store, and the shop comes back after it.
//
// The boost is added to the raw stat the run derives its power and maximum health from, and
// saved at once, so it lasts through every later recalculation and a reload.
#pragma once

#include <string>

#include "items/item.h"
#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class GemStore;
class prizePreviewBehavior;
namespace tw {
class Animator;
}

class ShopScript : public tw::Component, public tw::StateSource {
 public:
  // Prices and shares; set again at every setup.
  int refillHealthCost = 3;
  int statBoostCost = 9;
  int itemShopCost = 23;
  float refillHealthPercentage = 0.3f;
  float statBoostPercentage = 0.1f;

  // This visit's stock.
  int whichShopStatActiveInt = 1;  // 1 attack, 2 health
  std::string whichShopStatActive = "damage";
  item shopItem;
  item currentEquipItem;
  bool shopItemBought = false, shopBoostBought = false;
  bool compareOpen = false;

  // Screen wiring.
  tw::Ref<LootHost> gameLoop;
  tw::Ref<GemStore> gemStore;
  tw::ObjectRef previewItemHolder, previewShop, equippedShop;
  tw::Ref<tw::TextLabel> shopGirlText, birdText, shopGemcountText, itemHeader, statHeader;
  tw::Ref<tw::TextLabel> healthHeader, healthCostText, statBoostText, itemCostText;
  tw::Ref<tw::SpriteRenderer> shopStatSprite, shopStatBGSprite, shopStatGlowSprite;
  std::string shopDamageIcon, shopHealthIcon;
  // The boost's background and glow as the screen made them; each visit shows them again.
  std::string shopStatBGArt, shopStatGlowArt;
  tw::Ref<tw::Animator> shopkeeperAnim, birdAnim;
  tw::ObjectRef ShopItemPreviewObject;
  // Stamped over the boost and the item once they are sold.
  tw::ObjectRef statSoldStamp, itemSoldStamp;
  // The compare view's close control, shown with the view.
  tw::ObjectRef compareCloseButton;
  // The compare view's size: its two cards side by side inside the 4:3 centre.
  float compareScale = 1.15f;
  // Where the shop waits while the gem store is open (the store brings it back).
  tw::Vec3 awayPosition{-6, 6, 0};
  // The pair the shop greets each visit with.
  std::string welcomeLine = "Welcome in! Have a look around.";
  std::string welcomeBirdLine = "Shiny things!";

  TW_STATE(ShopScript, refillHealthCost, statBoostCost, itemShopCost, refillHealthPercentage,
           statBoostPercentage, whichShopStatActiveInt, whichShopStatActive, shopItem,
           currentEquipItem, shopItemBought, shopBoostBought, compareOpen, gameLoop, gemStore,
           previewItemHolder, previewShop, equippedShop, ShopItemPreviewObject)

  void ShopSetup();
  void ShopRefillHealth();
  void ShopStatBoost();
  void BuyShopItem();
  void ShopItemCompOpen();
  void compareHelper();
  void ShopItemCompClose();
  void GoToStore(bool wasRedirect);
  void ExitShop();

  // The lines shown now, and the prices as the labels show them.
  std::string shopkeeperLine() const;
  std::string birdLine() const;

  void start() override;
  void update(float dt) override;
  // The stat boosts' art, set on the cards when the shop opens.
  void artAhead(std::vector<std::string>& names) const override;

 private:
  void say(const std::string& keeper, const std::string& bird);
  void report(const std::string& event);
  prizePreviewBehavior* badge() const;
};
