// An item card: the item's icon, name, level, main bonus and perk, set or spell details on a
// frame coloured by rarity, with the rarity's word and mark so that colour is never the only
// cue. Its status decides what a tap does:
//   "preview"    an offered item (gamble, shop, login reward); a tap does nothing
//   "selected"   the equipped item shown for comparison, or above the inventory's list;
//                a tap returns to the inventory's slots view
//   "equipped"   one of the inventory's four slot cards; a tap lists that slot
//   "forReplace" a stored item in the inventory's list; a tap equips it
// Cards are made from the template "itemObjectNew" (tagged "inventoryItem").
#pragma once

#include <string>

#include "items/item.h"
#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
class TextLabel;
class Animator;
}  // namespace tw
class InventoryScreenBehavior;
class SellButtonBehavior;

// The art of one rarity.
struct RarityArt {
  std::string bg, glow, panel;
};

class itemObjectBehavior : public tw::Component, public tw::StateSource {
 public:
  static constexpr int kGemUpgradeCost = 4;
  static constexpr int kDustUpgradeCost = 2;
  static constexpr int kDustPerSale = 1;

  // Labels.
  tw::Ref<tw::TextLabel> name, statDescription, spellDescription, itemLevelText, sellValueText,
      dustCostText, gemCostText, spell1LevelText, spell2LevelText, spell3LevelText, spell4LevelText;
  // The rarity's word, beside its mark.
  tw::Ref<tw::TextLabel> rarityText;

  // Data.
  item myItemData;
  std::string myCurrentStatus;
  tw::Ref<LootHost> theGameScript;
  int sellValue = 0;
  int dustUpgradeCost = kDustUpgradeCost;
  int gemUpgradeCost = kGemUpgradeCost;
  bool canTap = true;
  bool sold = false;
  // A card shown for comparison only: it takes no tap, so a press there goes to what is
  // under it.
  void showOnly();

  // Renderers.
  tw::Ref<tw::SpriteRenderer> icon, rarityBG, rarityGlow, background, equipmentStatus,
      spellIconRenderer, statIconRenderer, spell1Renderer, spell2Renderer, spell3Renderer,
      spell4Renderer, upgradeBTNrenderer, rarityMark;

  // Rarity art, by rarity 1..6 (a set item, 7, wears the relic look).
  RarityArt commonArt, uncommonArt, rareArt, legendaryArt, epicArt, relicArt;
  // The rarity's mark (a shape of its own for each) and word.
  std::string commonMark, uncommonMark, rareMark, legendaryMark, epicMark, relicMark;
  // Slot art.
  std::string helm, chest, staff, book;
  std::string headIcon, bodyIcon, weaponIcon, bookIcon, equippedIcon;
  std::string damageIcon, healthIcon;
  std::string healIcon, fireIcon, lightningIcon, iceIcon, vampIcon, shieldIcon, reflectIcon,
      attackUpIcon, rollUpIcon, critIcon;
  std::string equippedBG;
  std::string upgradeBTNReady, upgradeBTNNotReady;

  // Parts.
  tw::ObjectRef sellButton, upgradeButton, spellInfoHolder, newNoteObject, setIconObject;
  // The info badge that opens the item's detail view.
  tw::ObjectRef infoBadge;
  tw::Ref<SellButtonBehavior> sellButtonScript;
  tw::Ref<tw::Animator> animator;

  // Shows the item; may be called again on the same card.
  void setUp(const item& itemToDisplay, const std::string& status);
  // Offers the sell button (only once the inventory's first-visit hints are done).
  void setForSale();
  void sellButtonPressed();
  void sellButtonConfirm();
  void showUpgradeButton();
  void hideUpgradeButton();
  void updateUpgradeInformation();
  // Pays 4 gems and 2 dust for the next level; short of gems it opens the gem store instead,
  // short of dust it does nothing (the button shows what is missing).
  void upgradeButtonPressed();
  void objectTapped();
  void setAsEquipped();
  void DestroySelf();

  void onRelease() override;

  // Names the card for taps ("Card 2") and its buttons after it ("Card 2 Sell",
  // "Card 2 Upgrade", "Card 2 Info"). A card not named so calls its info badge "Offered Info"
  // when it offers an item and "Worn Info" otherwise.
  void nameButtons(const std::string& cardName);

  // The card's texts, as set-up writes them.
  static std::string perkText(const item& it);
  static std::string rarityWord(int rarity);
  // "Ice 2" -> "2"; a spell without a level mark is level "1".
  static std::string spellLevelMark(const std::string& spell);

  TW_STATE(itemObjectBehavior, myItemData, myCurrentStatus, sellValue, dustUpgradeCost,
           gemUpgradeCost, canTap, sold, shownTitle, shownStat, shownPerk, shownRarity, newShown,
           sellOffered, sellConfirming, upgradeShown, upgradeReady)

  // What the card shows, for the driver.
  std::string shownTitle, shownStat, shownPerk, shownRarity;
  bool newShown = false, sellOffered = false, sellConfirming = false, upgradeShown = false,
       upgradeReady = false;

 private:
  InventoryScreenBehavior* inventory() const;
  bool named_ = false;
  LootHost* host();
  const RarityArt& artFor(int rarity) const;
  const std::string& markFor(int rarity) const;
  std::string spellIconFor(const std::string& spell, std::string& level) const;
  void showSpells();
  // Whether `line` fits `label`'s room in width at its size, in its font.
  bool fitsOneLine(tw::TextLabel* label, const std::string& line);
};
