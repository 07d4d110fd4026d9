// One piece of equipment. Never stored whole: the seven saved values rebuild it, and everything
// else (stats, perk, set, spells, names, pictures) is derived by the constructor.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "items/ItemSpriteData.h"
#include "platform/Random.h"

namespace tw {
class StateWriter;
}

class item {
 public:
  std::string prefix = "Mage";  // perk name; "Mage" = no perk
  std::string suffix = "Hero";  // die type the perk works on; "Hero" = no perk
  std::string slot = "head";    // "head", "body", "weapon" or "book"
  std::string name;             // look name, or the book's name
  float itemLevel = 1;
  int statsRoll = 0, prefixRoll = 0, suffixRoll = 0;
  int rarity = 1;    // 1 common ... 6 relic, 7 set relic
  int itemRoll = 1;  // roll actually used, saved for rebuilding
  float damageBonus = 0;
  float healthBonus = 0;
  float spellPercent = 0;
  std::string spell;  // with the level mark " 2" / " 3"
  std::string passive;
  float passiveBonus = 0;
  std::string setEffect;
  float setBonus = 0;
  std::string discription;
  std::string myIcon;
  std::string headSprite, hatSprite, eyesSprite, eyesHurtSprite, eyesAngrySprite, eyesBlinkSprite;
  std::string bodySprite, sleeveRSprite, sleeveLSprite, handRSprite, handLSprite, shoulderRSprite,
      shoulderLSprite;
  std::string staffSprite, staffJewelSprite, staffGlowSprite;
  std::string spellIcon;
  std::string spell1Icon, spell2Icon, spell3Icon, spell4Icon;
  std::string spell1, spell2, spell3, spell4;  // book only: spells drawn dice can carry
  int spell1Level = 0, spell2Level = 0, spell3Level = 0, spell4Level = 0;
  std::string setDescription;
  std::string setName;
  std::string set1Power, set2Power;
  std::string set3Power;
  const ItemSpriteData* spriteData = nullptr;
  std::string procActivationCase;
  int procValueRequired = 0;
  bool procEnchantedDice = false;
  std::string procEffect;
  int spellLevel = 1;
  int presetSpellNumber = 1;
  int baseLevel = 1;
  int sellValue = 1;
  std::string itemName = "Hood";
  bool perkActive = false;
  float perkPower = 1;
  std::string isNew = "no";
  int IDnumber = 0;
  int rollAddition = 100;
  std::string slotFlavorName = "Hood";

  // A blank hood with no perk, no spell and no pictures.
  item() = default;

  // Builds the item from its inputs; a 0 roll, spell level or preset spell is drawn from rng
  // (in that order). A null catalogue leaves the pictures and look names empty.
  item(const ItemSpriteData* data, tw::Random& rng, std::string itemSlot, int level,
       int rarityValue, int roll, int spellLevelSet, int spellSet, std::string aNewItem);

  // Game form: takes the catalogue of the scene object "ItemDatas" and the engine's random.
  item(std::string itemSlot, int level, int rarityValue, int roll, int spellLevelSet, int spellSet,
       std::string aNewItem);

  // Name on cards and lists, e.g. "Berserker Hood of the D20" or "Nature's Set Robe".
  std::string shownName() const;
  // What the perk does; items without a perk get their slot's plain text.
  std::string perkDescription() const;
  // slot, baseLevel, rarity, itemRoll, spellLevel, presetSpellNumber, isNew: the constructor
  // arguments that rebuild this item.
  std::vector<std::string> savedForm() const;
  // The driver's form: {"saved": [the seven values], "shownName", "itemLevel", "damageBonus",
  // "healthBonus", "prefix", "suffix", "setName", "spell", "spell1" ... "spell4", "sellValue",
  // "IDnumber"}.
  void describe(tw::StateWriter& w) const;
  nlohmann::json toJson() const;

  // Equipment bonus for an item level (hood/robe health, staff/book power).
  static int healthValueFor(float itemLevel);
  static int damageValueFor(float itemLevel);

  bool operator==(const item&) const = default;
};
