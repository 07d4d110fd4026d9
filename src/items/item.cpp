/*
 * Builds an item from its slot, level, rarity and roll, then turns it into display text and saved
 * values. The constructor looks the roll up in a fixed table, takes stats from the level formulas
 * and copies pictures from the catalogue it is given; a roll, spell level or spell number of zero
 * is drawn at random. The text methods compare the strings set there, so table texts and
 * comparisons must agree. savedForm keeps the inputs with the random choices settled, and leaves
 * out the derived stats.
 */
#include "items/item.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/StateSource.h"

namespace {

// Hood, robe and staff rolls. Rolls outside 1..10 use the last row.
struct RollRow {
  const char* setName;
  // Both entry numbers are zero-based indexes into the slot's picture list, not rolls.
  int entry;     // picture entry for rarity 1..6
  int setEntry;  // picture entry for rarity 7
  // Becomes the item's prefix, which perkDescription compares letter for letter; a renamed perk
  // without a matching branch there gets an empty description.
  const char* perk;
  // The three die columns become the suffix, one per slot. perkDescription treats "Spell" as a
  // special word and inserts other texts as they are.
  const char* hoodDie;
  const char* robeDie;
  const char* staffDie;
  float perkPower;
};

// Row order is part of the save format, because a saved item stores its roll and not its set name.
// Roll 1 is the first row and roll 3 is "Nature"; moving rows would change existing items.
constexpr RollRow kRollRows[] = {
    {"", 0, 0, "Mage", "Hero", "Hero", "Hero", 1.0f},
    {"Necromancer", 13, 18, "Attacker", "D20", "D10", "D6", 1.0f},
    {"Nature", 5, 12, "Healer", "D20", "D10", "D6", 1.0f},
    {"Warmage", 3, 21, "Roller", "D20", "D10", "D6", 1.0f},
    {"Maverick", 4, 23, "Gambler", "D20", "D10", "D6", 1.0f},
    {"Grim", 17, 9, "Berserker", "D20", "D10", "Spell", 1.0f},
    {"Technomancer", 14, 20, "Fighter", "D20", "D10", "Spell", 1.0f},
    {"Moonmage", 8, 11, "Perfectionist", "D20", "D10", "Spell", 1.0f},
    {"Python", 6, 19, "Ramper", "D20", "D10", "Spell", 1.0f},
    {"Witchy", 1, 22, "Breaker", "D20", "D10", "Spell", 100.0f},
    {"Frozen", 7, 10, "Dual", "D20", "D10", "Spell", 2.0f},
};
constexpr int kRollRowCount = static_cast<int>(std::size(kRollRows));

// Spellbook rolls. Rolls outside 1..19 use the last row.
struct BookRow {
  const char* name;
  const char* spells[4];
  // Index into bookSprites, which is not the row number: "White Book" is at index 9 but uses icon
  // 10.
  int icon;
};

// Saved books also refer to their row by roll, so this order has to stay as well.
constexpr BookRow kBookRows[] = {
    {"Mage Book", {"Fire", "Crit", "Shield", "Heal"}, 0},
    {"Blitz Book", {"Vamp", "Fire", "Ice", "Lightning"}, 2},
    {"Dark Book", {"Vamp", "Fire", "Crit", "Reflect"}, 3},
    {"Fire Book", {"Fire", "Fire", "Attack Up", "Shield"}, 4},
    {"Ice Book", {"Ice", "Ice", "Roll Up", "Heal"}, 5},
    {"Vamp Book", {"Vamp", "Vamp", "Crit", "Reflect"}, 6},
    {"Lightning Book", {"Lightning", "Lightning", "Crit", "Roll Up"}, 7},
    {"Heal Book", {"Heal", "Heal", "Attack Up", "Roll Up"}, 8},
    {"Red Book", {"Fire", "Heal", "Attack Up", "Crit"}, 9},
    {"White Book", {"Heal", "Shield", "Lightning", "Reflect"}, 10},
    {"Black Book", {"Fire", "Lightning", "Ice", "Reflect"}, 11},
    {"Blade Book", {"Crit", "Crit", "Lightning", "Vamp"}, 12},
    {"Roll Book", {"Roll Up", "Roll Up", "Lightning", "Crit"}, 13},
    {"Flame Book", {"Fire", "Crit", "Roll Up", "Shield"}, 14},
    {"Frozen Book", {"Ice", "Crit", "Roll Up", "Shield"}, 15},
    {"Lich Book", {"Ice", "Vamp", "Reflect", "Heal"}, 16},
    {"Doom Book", {"Vamp", "Fire", "Fire", "Crit"}, 17},
    {"Fencer Book", {"Crit", "Attack Up", "Roll Up", "Reflect"}, 18},
    {"Hero Book", {"Fire", "Ice", "Roll Up", "Heal"}, 19},
    {"Broken Book", {"Crit", "Vamp", "Roll Up", "Heal"}, 0},
};
constexpr int kBookRowCount = static_cast<int>(std::size(kBookRows));

// Preset spell numbers 1..10.
const char* presetSpell(int number) {
  // The catalogue's spellSprites follow this same order, since the constructor uses the number
  // minus one as the index there.
  static constexpr const char* kByNumber[] = {"Fire",   "Attack Up", "Roll Up", "Heal",
                                              "Ice",    "Lightning", "Vamp",    "Reflect",
                                              "Shield", "Crit"};
  // Null tells the constructor to leave the item without a spell.
  if (number < 1 || number > 10) return nullptr;
  return kByNumber[number - 1];
}

// One line per kind of catalogue trouble is enough; items are built by the dozen.
std::atomic<bool> loggedNoCatalogue{false};
std::atomic<bool> loggedShortCatalogue{false};
std::atomic<bool> loggedBadPreset{false};

// The result points into the vector, so it is valid only while that list is not resized. Null
// covers both a missing catalogue and an index outside it, and callers then skip the copy.
template <class Holder>
const Holder* entryAt(const std::vector<Holder>* list, int index, const char* listName) {
  if (!list) return nullptr;  // no catalogue at all, already logged
  if (index >= 0 && index < static_cast<int>(list->size())) return &(*list)[index];
  // exchange sets the flag and returns its old value in one step, so even with several threads
  // only one of them logs. The flag is shared by all lists: after one short list, others stay
  // silent.
  if (!loggedShortCatalogue.exchange(true))
    tw::log::warn("item: picture catalogue has no {} entry {}; pictures left empty", listName,
                  index);
  return nullptr;
}

// 64-bit totals, gathered in one pass although each caller uses just one of them.
struct StatSums {
  std::int64_t health = 0, power = 0;
};

// Sums the per-level gains of every level below ceiling(itemLevel), four levels to a block.
StatSums statSums(float itemLevel) {
  // A damaged save can carry an absurd level; this keeps the sums inside int range.
  itemLevel = std::min(itemLevel, 4000.0f);
  StatSums s;
  // Level 6 gives top 6, blocks 2 and rest 2. Block 1 runs all four steps and block 2 runs one,
  // which makes the five levels below 6.
  const int top = static_cast<int>(std::ceil(itemLevel));
  const int blocks = static_cast<int>(std::ceil(itemLevel * 0.25f));
  // A multiple of four fills its last block, so rest is 4 there, not 0: level 4 runs steps 1 to 3.
  const int rest = top % 4 == 0 ? 4 : top % 4;
  for (int i = 1; i <= blocks; ++i) {
    const int last = itemLevel > static_cast<float>(4 * i) ? 4 : rest - 1;
    for (int j = 1; j <= last; ++j) {
      // Over steps 1 to 4, k is 3, 3, 4, 4 and f is 0, 1, 1, 1. Step 1 of block 1 therefore adds
      // (0 + 12 - 10) * 3 = 6 health and (4 - 2 + 0) * 3 = 6 power.
      const int k = (tw::roundHalfEven(static_cast<float>(j) * 0.5f) + 6) / 2;
      const int f = tw::roundHalfEven(static_cast<float>(j) / 3.0f);
      s.health += (3 * f + 12 * i - 10) * k;
      s.power += (4 * i - 2 + f) * k;
    }
  }
  return s;
}

// A sum of 6 scales to about 0.9, rounds up to 1 and gives 7, the value of a level 2 item.
int bonusFromSum(std::int64_t sum) {
  const float scaled = static_cast<float>(sum) * 0.15f;  // single precision on purpose
  return static_cast<int>(std::ceil(scaled)) + 6;
}

}  // namespace

int item::healthValueFor(float itemLevel) {
  // Level 1 has no levels below it, so its empty sum would give 6; this return makes it 3. It also
  // keeps zero and negative levels away from the block arithmetic.
  if (std::ceil(itemLevel) <= 1.0f) return 3;
  return bonusFromSum(statSums(itemLevel).health);
}

int item::damageValueFor(float itemLevel) {
  if (std::ceil(itemLevel) <= 1.0f) return 3;
  return bonusFromSum(statSums(itemLevel).power);
}

// Zero for roll, spellLevelSet or spellSet means "choose at random". The draws come from one
// generator in the order roll, spell level, spell, so reordering them changes what a given random
// sequence produces.
item::item(const ItemSpriteData* data, tw::Random& rng, std::string itemSlot, int level,
           int rarityValue, int roll, int spellLevelSet, int spellSet, std::string aNewItem) {
  procActivationCase.clear();
  procEffect.clear();
  spellLevel = 1;
  perkPower = 1.0f;
  isNew = "yes";
  rollAddition = 100;

  presetSpellNumber = spellSet;
  baseLevel = level;
  slot = std::move(itemSlot);
  rarity = rarityValue;
  // Rarity counts as extra levels: level 5 at rarity 3 gives 7. This has to be set before the stat
  // formulas below use it.
  itemLevel = static_cast<float>(level + rarityValue - 1);
  spriteData = data;
  isNew = std::move(aNewItem);
  prefix = "Mage";
  suffix = "Hero";
  if (!data && !loggedNoCatalogue.exchange(true))
    tw::log::warn(
        "item: no \"ItemDatas\" picture catalogue found; items are built without pictures");

  // Rarity 4 sells for 4, but a set item sells for 10.
  sellValue = rarity == 7 ? 10 : rarity;

  const int healthValue = healthValueFor(itemLevel);
  const int damageValue = damageValueFor(itemLevel);

  // Rarity 3 gives 0.4 and rarity 5 gives 0.6; from 6 up it is 1. Books overwrite this further
  // down.
  spellPercent = rarity < 6 ? 0.1f * static_cast<float>(rarity) + 0.1f : 1.0f;

  const bool head = slot == "head", body = slot == "body", weapon = slot == "weapon";
  if (head || body || weapon) {
    if (head) {
      itemName = "Hood";
      procValueRequired = 10;
      healthBonus = static_cast<float>(healthValue);
    } else if (body) {
      itemName = "Robe";
      procValueRequired = 20;
      healthBonus = static_cast<float>(healthValue);
    } else {
      itemName = "Staff";
      procValueRequired = 6;
      damageBonus = static_cast<float>(damageValue);
    }
    slotFlavorName = itemName;
    procActivationCase = "dieLand";
    procEnchantedDice = false;

    // Roll 1 (the plain starting look) is only ever passed in.
    if (roll == 0) roll = rng.range(2, 11);
    // The row is limited but roll itself is not: a roll of 40 uses the last row, "Frozen", and is
    // still stored as 40 in itemRoll.
    const RollRow& row =
        kRollRows[roll >= 1 && roll <= kRollRowCount ? roll - 1 : kRollRowCount - 1];
    setName = row.setName;
    prefix = row.perk;
    suffix = head ? row.hoodDie : body ? row.robeDie : row.staffDie;
    perkPower = row.perkPower;

    // A set item takes its own look from the same row: roll 2 shows entry 13 normally and 18 at
    // rarity 7.
    const int entry = rarity == 7 ? row.setEntry : row.entry;
    if (head) {
      // When the entry is missing, only the name and pictures go unset; stats, perk and die are
      // already in place.
      if (auto* e = entryAt(data ? &data->headSprites : nullptr, entry, "headSprites")) {
        name = e->name;
        myIcon = e->icon;
        headSprite = e->headSprite;
        hatSprite = e->hatSprite;
        eyesSprite = e->eyesSprite;
        eyesHurtSprite = e->eyesHurtSprite;
        eyesAngrySprite = e->eyesAngrySprite;
        eyesBlinkSprite = e->eyesBlinkSprite;
      }
    } else if (body) {
      if (auto* e = entryAt(data ? &data->bodySprites : nullptr, entry, "bodySprites")) {
        name = e->name;
        myIcon = e->icon;
        bodySprite = e->bodySprite;
        sleeveRSprite = e->sleeveRSprite;
        sleeveLSprite = e->sleeveLSprite;
        handRSprite = e->handRSprite;
        handLSprite = e->handLSprite;
        shoulderRSprite = e->shoulderRSprite;
        shoulderLSprite = e->shoulderLSprite;
      }
    } else {
      if (auto* e = entryAt(data ? &data->weaponSprites : nullptr, entry, "weaponSprites")) {
        name = e->name;
        myIcon = e->icon;
        staffSprite = e->staffSprite;
        staffJewelSprite = e->staffJewelSprite;
        staffGlowSprite = e->staffGlowSprite;
      }
    }
  } else if (slot == "book") {
    itemName = slotFlavorName = "Spellbook";
    damageBonus = static_cast<float>(damageValue);
    if (roll == 0) roll = rng.range(1, 20);
    const BookRow& row =
        kBookRows[roll >= 1 && roll <= kBookRowCount ? roll - 1 : kBookRowCount - 1];
    // A book takes its name from the table, so it keeps one without a catalogue. Hoods, robes and
    // staffs get theirs from the picture entry.
    name = row.name;
    spell1 = row.spells[0];
    spell2 = row.spells[1];
    spell3 = row.spells[2];
    spell4 = row.spells[3];
    if (auto* e = entryAt(data ? &data->bookSprites : nullptr, row.icon, "bookSprites"))
      myIcon = e->icon;
    // Relic books are full strength; set relic books drop back to the rarity scale.
    spellPercent = rarity == 6 ? 1.0f : 0.1f * static_cast<float>(rarity) + 0.1f;
  } else {
    // Only the slot's own part is skipped. The item still goes on to receive a spell level and a
    // spell.
    tw::log::warn("item: unknown slot \"{}\"; built as a plain item without stats", slot);
    itemName.clear();
    slotFlavorName.clear();
  }

  if (rarity == 7) {
    // Runs after the slot branch because the description uses setName, which is filled there.
    set1Power = "bonusRoll";
    set2Power = "bonusSpellPower";
    setDescription = setName + "A piece of a powerful set";
  }

  // The default range starts at the rarity, so rarer items tend to carry stronger spells.
  if (spellLevelSet == 0) spellLevelSet = rng.range(rarity, rarity + 4);
  spellLevel = spellLevelSet;

  procEffect = "none";

  if (presetSpellNumber == 0) presetSpellNumber = rng.range(1, 10);
  // The tier comes from the spell level: below 4 is the plain name, 4 to 6 adds " 2" and 7 up adds
  // " 3", so "Fire" at level 5 becomes "Fire 2". The name is set even when there is no icon.
  if (const char* s = presetSpell(presetSpellNumber)) {
    spell = s;
    const SpellSpriteHolder* icons =
        entryAt(data ? &data->spellSprites : nullptr, presetSpellNumber - 1, "spellSprites");
    if (spellLevel >= 7) {
      spell += " 3";
      if (icons) spellIcon = icons->icon3;
    } else if (spellLevel >= 4) {
      spell += " 2";
      if (icons) spellIcon = icons->icon2;
    } else if (icons) {
      spellIcon = icons->icon1;
    }
  } else if (!loggedBadPreset.exchange(true)) {
    tw::log::warn("item: preset spell number {} is outside 1..10; the item has no spell",
                  presetSpellNumber);
  }

  // Stores the roll after any random draw, so passing it back in picks the same row and draws no
  // new one.
  itemRoll = roll;
}

// A hood with the "Healer" perk and "D20" reads "Healer Hood of the D20"; at rarity 7 the same row
// reads "Nature's Set Hood". The book test comes first, so a set book also keeps its table name.
std::string item::shownName() const {
  if (slot == "book") return name;
  if (rarity == 7) return setName + "'s Set " + slotFlavorName;
  return prefix + " " + itemName + " of the " + suffix;
}

std::string item::perkDescription() const {
  const std::string& x = suffix;
  const bool onSpells = x == "Spell";
  // Ends the sentence with "spells" or with the die, as in "D20's".
  const auto drawChance = [&](const char* when) {
    return std::string(when) + (onSpells ? "spells" : x + "'s");
  };
  // The constructor leaves the prefix at "Mage" for books, so they are described here, as is
  // starting gear from roll 1.
  if (prefix == "Mage") {
    if (slot == "head") return "A fine hood";
    if (slot == "body") return "Standard robes for a Mage";
    if (slot == "weapon") return "A trusty magic staff";
    if (slot == "book") return "The Tumblewick's standard spellbook";
    return "";
  }
  if (prefix == "Attacker") return "Deals a small amount of damage when rolling a " + x;
  if (prefix == "Healer") return "Heals a small amount of health when rolling a " + x;
  if (prefix == "Roller") {
    if (x == "D6") return "Your D6 roll 2 or above.";
    if (x == "D10") return "Your D10 roll 3 or above.";
    if (x == "D20") return "Your D20 roll 4 or above.";
    return "";
  }
  if (prefix == "Gambler") {
    // A die outside these three leaves the pointer null, and the empty return below keeps it out
    // of the string.
    const char* n = x == "D20" ? "3" : x == "D10" ? "2" : x == "D6" ? "1" : nullptr;
    if (!n) return "";
    return std::string("Gain +") + n + " roll when rolling a " + x;
  }
  if (prefix == "Berserker") return drawChance("When below half health, increase draw chance for ");
  if (prefix == "Fighter") return drawChance("After taking damage, increase draw chance for ");
  if (prefix == "Perfectionist") return drawChance("At full health, increase draw chance for ");
  if (prefix == "Ramper") return drawChance("After dealing damage, increase draw chance for ");
  if (prefix == "Breaker")
    return "After rolling the same as an enemy, 100% chance for drawing a " +
           (onSpells ? std::string("spell") : x);
  if (prefix == "Dual")
    return drawChance("After rolling 2 of the same sided dice, increase draw chance for ");
  return "";
}

// The order is fixed, since these values carry no names. baseLevel is saved, not itemLevel,
// because the constructor adds the rarity again: level 5 at rarity 3 is 7, and feeding 7 back in
// would give 9.
std::vector<std::string> item::savedForm() const {
  return {slot,
          std::to_string(baseLevel),
          std::to_string(rarity),
          std::to_string(itemRoll),
          std::to_string(spellLevel),
          std::to_string(presetSpellNumber),
          isNew};
}

void item::describe(tw::StateWriter& w) const {
  // Repeats the order of savedForm, with numbers kept as numbers. A change to one list belongs in
  // the other too.
  w.beginList("saved");
  w.field({}, slot);
  w.field({}, baseLevel);
  w.field({}, rarity);
  w.field({}, itemRoll);
  w.field({}, spellLevel);
  w.field({}, presetSpellNumber);
  w.field({}, isNew);
  // Closes the list, so the named values that follow stand beside it and not inside it.
  w.end();
  w.field("shownName", shownName());
  w.field("itemLevel", itemLevel);
  w.field("damageBonus", damageBonus);
  w.field("healthBonus", healthBonus);
  w.field("prefix", prefix);
  w.field("suffix", suffix);
  w.field("setName", setName);
  w.field("spell", spell);
  w.field("spell1", spell1);
  w.field("spell2", spell2);
  w.field("spell3", spell3);
  w.field("spell4", spell4);
  w.field("sellValue", sellValue);
  w.field("IDnumber", IDnumber);
}

// Goes through describe, so a field added there appears here too.
nlohmann::json item::toJson() const {
  nlohmann::json j;
  tw::StateWriter w(j);
  describe(w);
  return j;
}
