/*
 * Checks how an item is worked out from its slot, level, rarity, roll, spell level and preset,
 * with pictures taken from a catalogue. The fixture fills that catalogue with names that give
 * their own list, index and field, so an expected string shows which entry was read. A roll, spell
 * level or preset of 0 is drawn from the random generator, and the item keeps the drawn value,
 * which lets its seven saved strings rebuild it exactly. Further tests cover shown names, perk
 * texts, a missing or short catalogue, an empty ItemData and the printing of numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemData.h"
#include "items/item.h"
#include "loot/ItemNumbers.h"

namespace {

// A catalogue whose every picture names its list, entry and field, e.g. "hood13.hat".
void fillCatalogue(ItemSpriteData& d, int worn = 24, int books = 20, int spells = 10) {
  // Entry i is pushed at index i, so the number in a name is also its index. The default sizes
  // just reach the highest entries the tests expect: 23 for worn pieces, 19 for books and 9 for
  // spells.
  for (int i = 0; i < worn; ++i) {
    const std::string h = "hood" + std::to_string(i), b = "robe" + std::to_string(i),
                      w = "staff" + std::to_string(i);
    // The values are matched to the struct's fields by position. All are strings, so a changed
    // field order would still compile and only show up as wrong names in the picture tests.
    d.headSprites.push_back({h, h + ".icon", h + ".head", h + ".hat", h + ".eyes", h + ".hurt",
                             h + ".angry", h + ".blink"});
    d.bodySprites.push_back({b, b + ".icon", b + ".body", b + ".sleeveR", b + ".sleeveL",
                             b + ".handR", b + ".handL", b + ".shoulderR", b + ".shoulderL"});
    d.weaponSprites.push_back({w, w + ".icon", w + ".staff", w + ".jewel", w + ".glow"});
  }
  for (int i = 0; i < books; ++i) {
    const std::string k = "book" + std::to_string(i);
    d.bookSprites.push_back({k, k + ".icon"});
  }
  for (int i = 0; i < spells; ++i) {
    const std::string s = "spell" + std::to_string(i);
    d.spellSprites.push_back({s, s + ".icon1", s + ".icon2", s + ".icon3"});
  }
}

class ItemTest : public ::testing::Test {
 protected:
  // Passes the fixture's catalogue and generator along. Each 0 among roll, spell level and preset
  // asks for a draw, which moves the generator on, so results of drawn items depend on the order
  // of the calls.
  item make(const std::string& slot, int level, int rarity, int roll, int spellLevel = 1,
            int preset = 1, const std::string& isNew = "yes") {
    return item(&catalogue, rng, slot, level, rarity, roll, spellLevel, preset, isNew);
  }
  // Each test gets a new fixture, so the lists start empty here. Filling the same catalogue twice
  // would append a second copy after the first.
  void SetUp() override { fillCatalogue(catalogue); }
  ItemSpriteData catalogue;
  // The fixed seed makes the draws repeat from run to run, so the tests that wait for both ends of
  // a range give the same result each time.
  tw::Random rng{12345};
};

// These two functions need no item or catalogue. Level 4 gives 13 health and 11 damage, the same
// numbers that the slot test expects from whole items of item level 4.
TEST(ItemStats, HealthAndDamageValuesByItemLevel) {
  struct Case {
    float level;
    int health, damage;
  };
  const Case cases[] = {
      {1, 3, 3},      {2, 7, 7},      {3, 10, 9},     {4, 13, 11},    {5, 16, 12},    {6, 22, 15},
      {8, 40, 22},    {9, 50, 27},    {12, 92, 43},   {13, 110, 49},  {16, 170, 71},  {17, 194, 80},
      {20, 272, 108}, {24, 400, 154}, {28, 554, 208}, {32, 732, 270}, {40, 1164, 420}};
  for (const Case& c : cases) {
    EXPECT_EQ(item::healthValueFor(c.level), c.health) << "itemLevel " << c.level;
    EXPECT_EQ(item::damageValueFor(c.level), c.damage) << "itemLevel " << c.level;
  }
}

// The item level here is level + rarity - 1, so a head of level 1 and rarity 4 and a body of level
// 4 and rarity 1 both reach 4 and give 13 health. Head and body carry only health, weapon and book
// only damage.
TEST_F(ItemTest, SlotSettingsAndBonuses) {
  struct Case {
    const char* slot;
    int level, rarity;
    float itemLevel, health, damage;
    const char* itemName;
    int procValue;
    const char* procCase;
  };
  const Case cases[] = {
      {"head", 1, 1, 1, 3, 0, "Hood", 10, "dieLand"},
      {"head", 1, 4, 4, 13, 0, "Hood", 10, "dieLand"},
      {"body", 4, 1, 4, 13, 0, "Robe", 20, "dieLand"},
      {"weapon", 4, 1, 4, 0, 11, "Staff", 6, "dieLand"},
      {"book", 2, 3, 4, 0, 11, "Spellbook", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const item it = make(c.slot, c.level, c.rarity, 2);
    EXPECT_EQ(it.itemLevel, c.itemLevel);
    EXPECT_EQ(it.healthBonus, c.health);
    EXPECT_EQ(it.damageBonus, c.damage);
    EXPECT_EQ(it.itemName, c.itemName);
    EXPECT_EQ(it.slotFlavorName, c.itemName);
    EXPECT_EQ(it.procValueRequired, c.procValue);
    EXPECT_EQ(it.procActivationCase, c.procCase);
    EXPECT_FALSE(it.procEnchantedDice);
    EXPECT_EQ(it.procEffect, "none");
    // Holds for the rarities in this table, 1 to 4. A set piece of rarity 7 sells for 10, as the
    // set relic test shows.
    EXPECT_EQ(it.sellValue, c.rarity);
    EXPECT_EQ(it.baseLevel, c.level);
    EXPECT_EQ(it.rollAddition, 100);
  }
}

// What one roll should produce. `entry` is the catalogue index below rarity 7 and `setEntry` the
// one at rarity 7; `dies` is indexed by slot in the order of kWornSlots.
struct RollRowExpect {
  const char* setName;
  int entry, setEntry;
  const char* perk;
  const char* dies[3];  // hood, robe, staff
  float perkPower;
};
// Row r belongs to roll r + 1. The last row serves roll 11 and also any roll outside 1 to 10 that
// the test tries. The first row has no set and uses entry 0 even at rarity 7.
const RollRowExpect kRows[] = {
    {"", 0, 0, "Mage", {"Hero", "Hero", "Hero"}, 1},
    {"Necromancer", 13, 18, "Attacker", {"D20", "D10", "D6"}, 1},
    {"Nature", 5, 12, "Healer", {"D20", "D10", "D6"}, 1},
    {"Warmage", 3, 21, "Roller", {"D20", "D10", "D6"}, 1},
    {"Maverick", 4, 23, "Gambler", {"D20", "D10", "D6"}, 1},
    {"Grim", 17, 9, "Berserker", {"D20", "D10", "Spell"}, 1},
    {"Technomancer", 14, 20, "Fighter", {"D20", "D10", "Spell"}, 1},
    {"Moonmage", 8, 11, "Perfectionist", {"D20", "D10", "Spell"}, 1},
    {"Python", 6, 19, "Ramper", {"D20", "D10", "Spell"}, 1},
    {"Witchy", 1, 22, "Breaker", {"D20", "D10", "Spell"}, 100},
    {"Frozen", 7, 10, "Dual", {"D20", "D10", "Spell"}, 2},
};
// Index s must mean the same slot in this array, in kLookPrefix and in RollRowExpect::dies, so all
// three have to be reordered together.
const char* const kWornSlots[] = {"head", "body", "weapon"};
const char* const kLookPrefix[] = {"hood", "robe", "staff"};

TEST_F(ItemTest, RollSelectsSetPictureEntryPerkAndDie) {
  for (int s = 0; s < 3; ++s) {
    // Roll 0 is left out because it asks for a random draw; 12, 99 and -1 check the values outside
    // the table.
    for (int roll : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99, -1}) {
      // Roll 7 reads kRows[6], Technomancer; 11, 99 and -1 all read kRows[10], Frozen.
      const RollRowExpect& row = kRows[roll >= 1 && roll <= 10 ? roll - 1 : 10];
      for (int rarity : {1, 6, 7}) {
        SCOPED_TRACE(std::string(kWornSlots[s]) + " roll " + std::to_string(roll) + " rarity " +
                     std::to_string(rarity));
        const item it = make(kWornSlots[s], 1, rarity, roll);
        // Rarity 6 must still use the ordinary entry: a Nature hood shows hood5 at rarity 6 and
        // hood12 at rarity 7.
        const int entry = rarity == 7 ? row.setEntry : row.entry;
        EXPECT_EQ(it.setName, row.setName);
        EXPECT_EQ(it.name, kLookPrefix[s] + std::to_string(entry));
        EXPECT_EQ(it.myIcon, kLookPrefix[s] + std::to_string(entry) + ".icon");
        EXPECT_EQ(it.prefix, row.perk);
        EXPECT_EQ(it.suffix, row.dies[s]);
        EXPECT_EQ(it.perkPower, row.perkPower);
        // The roll is kept as it was given, so 99 stays 99 although it looks and acts like roll
        // 11.
        EXPECT_EQ(it.itemRoll, roll);
      }
    }
  }
}

// Follows one entry per slot through all its fields: hood roll 2 reads entry 13, robe roll 3 entry
// 5, and the staff, at rarity 7 with roll 4, entry 21. Fields that belong to another slot must
// stay empty.
TEST_F(ItemTest, EveryPictureFieldOfTheEntryIsCopied) {
  const item hood = make("head", 1, 1, 2);
  EXPECT_EQ(
      std::vector<std::string>({hood.headSprite, hood.hatSprite, hood.eyesSprite,
                                hood.eyesHurtSprite, hood.eyesAngrySprite, hood.eyesBlinkSprite}),
      std::vector<std::string>({"hood13.head", "hood13.hat", "hood13.eyes", "hood13.hurt",
                                "hood13.angry", "hood13.blink"}));
  EXPECT_EQ(hood.bodySprite, "");
  const item robe = make("body", 1, 1, 3);
  EXPECT_EQ(std::vector<std::string>({robe.bodySprite, robe.sleeveRSprite, robe.sleeveLSprite,
                                      robe.handRSprite, robe.handLSprite, robe.shoulderRSprite,
                                      robe.shoulderLSprite}),
            std::vector<std::string>({"robe5.body", "robe5.sleeveR", "robe5.sleeveL", "robe5.handR",
                                      "robe5.handL", "robe5.shoulderR", "robe5.shoulderL"}));
  EXPECT_EQ(robe.headSprite, "");
  const item staff = make("weapon", 1, 7, 4);
  EXPECT_EQ(
      std::vector<std::string>({staff.staffSprite, staff.staffJewelSprite, staff.staffGlowSprite}),
      std::vector<std::string>({"staff21.staff", "staff21.jewel", "staff21.glow"}));
}

TEST_F(ItemTest, RollZeroDrawsTwoToElevenAndRebuildsTheSame) {
  for (const char* slot : kWornSlots) {
    // Both start outside the possible range, so the first draw replaces them. Over 300 draws the
    // two ends, 2 and 11, must each turn up, while 1, the roll without a set, must not.
    int lo = 99, hi = -99;
    for (int n = 0; n < 300; ++n) {
      const item drawn = make(slot, 2, 3, 0, 4, 5);
      ASSERT_GE(drawn.itemRoll, 2) << slot;
      ASSERT_LE(drawn.itemRoll, 11) << slot;
      lo = std::min(lo, drawn.itemRoll);
      hi = std::max(hi, drawn.itemRoll);
      // Spell level 4 and preset 5 are fixed, so only the roll was drawn. Passing the drawn roll
      // back in must give an equal item.
      ASSERT_TRUE(drawn == make(slot, 2, 3, drawn.itemRoll, 4, 5)) << slot;
    }
    EXPECT_EQ(lo, 2) << slot;
    EXPECT_EQ(hi, 11) << slot;
  }
}

// A book's roll picks its name, four spells and icon. Rarity 7 is used on purpose: books take no
// set name from it, and the shown name stays the book's own.
TEST_F(ItemTest, SpellbookRollSelectsNameSpellsAndIcon) {
  struct Book {
    const char* name;
    std::vector<std::string> spells;
    int icon;
  };
  // Row r belongs to roll r + 1, but the icon is not simply the row number: the second book uses
  // icon 2, icon 1 is not used, and the last book shares icon 0 with the first.
  const Book books[] = {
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
  for (int roll = 1; roll <= 21; ++roll) {
    // Roll 21 is held to 20 and expects the last row, Broken Book, while itemRoll still reports
    // 21.
    const Book& b = books[std::min(roll, 20) - 1];
    const item it = make("book", 1, 7, roll);
    SCOPED_TRACE("book roll " + std::to_string(roll));
    EXPECT_EQ(it.name, b.name);
    EXPECT_EQ(it.shownName(), b.name);
    EXPECT_EQ(std::vector<std::string>({it.spell1, it.spell2, it.spell3, it.spell4}), b.spells);
    EXPECT_EQ(it.myIcon, "book" + std::to_string(b.icon) + ".icon");
    EXPECT_EQ(it.prefix, "Mage");
    EXPECT_EQ(it.suffix, "Hero");
    EXPECT_EQ(it.setName, "");
    EXPECT_EQ(it.itemRoll, roll);
  }
  // Books draw from 1 to 20, unlike worn pieces with their 2 to 11, and 400 draws must reach both
  // ends.
  int lo = 99, hi = -99;
  for (int n = 0; n < 400; ++n) {
    const int roll = make("book", 1, 1, 0).itemRoll;
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 20);
    lo = std::min(lo, roll);
    hi = std::max(hi, roll);
  }
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 20);
}

TEST_F(ItemTest, SpellLevelMarksAndIcons) {
  // Listed in the order of the presets, which count from 1, so preset 7 is names[6], "Vamp", with
  // its pictures in spell6.
  const char* const names[] = {"Fire",      "Attack Up", "Roll Up", "Heal",   "Ice",
                               "Lightning", "Vamp",      "Reflect", "Shield", "Crit"};
  for (int preset = 1; preset <= 10; ++preset) {
    for (int level : {1, 3, 4, 5, 6, 7, 11}) {
      const item it = make("body", 1, 1, 2, level, preset);
      // Levels 1 to 3 add no mark and show the first icon, 4 to 6 add " 2" and 7 upwards " 3".
      // Preset 7 at level 4 is thus "Vamp 2" with spell6.icon2. Level 11 looks the same as 7, but
      // spellLevel keeps the 11.
      const char* mark = level >= 7 ? " 3" : level >= 4 ? " 2" : "";
      const char* icon = level >= 7 ? ".icon3" : level >= 4 ? ".icon2" : ".icon1";
      EXPECT_EQ(it.spell, names[preset - 1] + std::string(mark)) << preset << "/" << level;
      EXPECT_EQ(it.spellIcon, "spell" + std::to_string(preset - 1) + icon)
          << preset << "/" << level;
      EXPECT_EQ(it.spellLevel, level);
      EXPECT_EQ(it.presetSpellNumber, preset);
    }
  }
  EXPECT_EQ(make("head", 1, 1, 2, 4, 7).spell, "Vamp 2");
  EXPECT_EQ(make("head", 1, 1, 2, 3, 7).spell, "Vamp");
  EXPECT_EQ(make("weapon", 1, 1, 2, 5, 3).spell, "Roll Up 2");
}

TEST_F(ItemTest, SpellPercentByRarityAndSlot) {
  struct Case {
    const char* slot;
    int rarity;
    float percent;
  };
  // The percentage reaches 1.0 at rarity 6 and stays there for worn pieces of rarity 7. A book of
  // rarity 7 is the exception and falls back to 0.8.
  const Case cases[] = {{"head", 1, 0.2f}, {"weapon", 5, 0.6f}, {"body", 6, 1.0f},
                        {"head", 7, 1.0f}, {"weapon", 7, 1.0f}, {"book", 1, 0.2f},
                        {"book", 5, 0.6f}, {"book", 6, 1.0f},   {"book", 7, 0.8f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(make(c.slot, 1, c.rarity, 2).spellPercent, c.percent)
        << c.slot << " rarity " << c.rarity;
}

// Rarity 1 draws spell levels 1 to 5 and rarity 7 draws 7 to 11. Every set piece therefore starts
// in the top band of spell marks, which is why its spell name must end in " 3".
TEST_F(ItemTest, DrawnSpellLevelSpansRarityToRarityPlusFour) {
  for (int rarity : {1, 4, 7}) {
    int lo = 99, hi = -99;
    for (int n = 0; n < 200; ++n) {
      // A preset of 0 is drawn as well and must land on one of the ten spells.
      const item it = make("head", 1, rarity, 2, 0, 0);
      lo = std::min(lo, it.spellLevel);
      hi = std::max(hi, it.spellLevel);
      ASSERT_GE(it.presetSpellNumber, 1);
      ASSERT_LE(it.presetSpellNumber, 10);
      if (rarity == 7) {
        ASSERT_EQ(it.spell.substr(it.spell.size() - 2), " 3");
      }
    }
    EXPECT_EQ(lo, rarity);
    EXPECT_EQ(hi, rarity + 4);
  }
}

TEST_F(ItemTest, SavedFormRebuildsAnIdenticalItem) {
  for (const char* slot : {"head", "body", "weapon", "book"}) {
    for (int rarity : {1, 7}) {
      // Roll, spell level and preset are all drawn, so the saved strings must hold the results of
      // the draws and not the zeros passed in.
      item original = make(slot, 3, rarity, 0, 0, 0, "no");
      // The number appears in toJson() but not among the seven saved strings, so it is set to 0,
      // which the rebuilt item must show too for the two JSON forms to match.
      original.IDnumber = 0;
      const std::vector<std::string> saved = original.savedForm();
      ASSERT_EQ(saved.size(), 7u);
      // A generator with another seed: if rebuilding drew anything at random, the two items would
      // most likely differ.
      tw::Random other{999};
      // The saved order is the constructor's order: slot, level, rarity, roll, spell level, preset
      // and the new mark. The five in the middle are numbers kept as text.
      const item rebuilt(&catalogue, other, saved[0], std::stoi(saved[1]), std::stoi(saved[2]),
                         std::stoi(saved[3]), std::stoi(saved[4]), std::stoi(saved[5]), saved[6]);
      EXPECT_EQ(rebuilt.toJson(), original.toJson()) << slot;
      EXPECT_EQ(rebuilt.myIcon, original.myIcon) << slot;
      EXPECT_EQ(rebuilt.spellIcon, original.spellIcon) << slot;
      EXPECT_TRUE(rebuilt == original) << slot;
    }
  }
}

TEST_F(ItemTest, SavedFormAndJson) {
  item it = make("weapon", 2, 3, 6, 5, 4, "no");
  it.IDnumber = 17;
  EXPECT_EQ(it.savedForm(), std::vector<std::string>({"weapon", "2", "3", "6", "5", "4", "no"}));
  const nlohmann::json j = it.toJson();
  // The JSON form holds the five middle values as numbers, where savedForm() gives strings.
  EXPECT_EQ(j["saved"], nlohmann::json::parse(R"(["weapon", 2, 3, 6, 5, 4, "no"])"));
  EXPECT_EQ(j["shownName"], "Berserker Staff of the Spell");
  // Level 2 and rarity 3 make item level 4, hence 11 damage and no health. Roll 6 gives Berserker,
  // Grim and, for a staff, "Spell"; preset 4 at spell level 5 gives "Heal 2".
  EXPECT_EQ(j["itemLevel"], 4.0);
  EXPECT_EQ(j["damageBonus"], 11.0);
  EXPECT_EQ(j["healthBonus"], 0.0);
  EXPECT_EQ(j["setName"], "Grim");
  EXPECT_EQ(j["spell"], "Heal 2");
  EXPECT_EQ(j["spell1"], "");
  EXPECT_EQ(j["sellValue"], 3);
  EXPECT_EQ(j["IDnumber"], 17);
}

TEST_F(ItemTest, SetRelicHoodCarriesTheSetBonuses) {
  const item it = make("head", 1, 7, 2);
  EXPECT_EQ(it.setName, "Necromancer");
  EXPECT_EQ(it.name, "hood18");
  EXPECT_EQ(it.prefix, "Attacker");
  EXPECT_EQ(it.suffix, "D20");
  EXPECT_EQ(it.sellValue, 10);
  // These are the names that the inventory reports as setBonus1 and setBonus2 once two or three
  // matching pieces are worn.
  EXPECT_EQ(it.set1Power, "bonusRoll");
  EXPECT_EQ(it.set2Power, "bonusSpellPower");
  EXPECT_EQ(it.setDescription, "NecromancerA piece of a powerful set");
  EXPECT_EQ(it.shownName(), "Necromancer's Set Hood");

  // The same roll one rarity lower carries no set powers or description, and the sale value is the
  // plain rarity again.
  const item relic = make("head", 1, 6, 2);
  EXPECT_EQ(relic.set1Power, "");
  EXPECT_EQ(relic.setDescription, "");
  EXPECT_EQ(relic.sellValue, 6);
}

// Worn pieces read as perk, slot name and die, until rarity 7 replaces that with the set's name. A
// book ignores both forms and shows its own name.
TEST_F(ItemTest, ShownNames) {
  EXPECT_EQ(make("head", 1, 1, 6).shownName(), "Berserker Hood of the D20");
  EXPECT_EQ(make("body", 1, 1, 1).shownName(), "Mage Robe of the Hero");
  EXPECT_EQ(make("body", 1, 7, 3).shownName(), "Nature's Set Robe");
  EXPECT_EQ(make("weapon", 1, 2, 11).shownName(), "Dual Staff of the Spell");
  EXPECT_EQ(make("book", 1, 7, 3).shownName(), "Dark Book");
}

TEST_F(ItemTest, PerkDescriptions) {
  struct Case {
    const char* slot;
    int roll;
    const char* text;
  };
  // The numbers in the roller and gambler texts depend on the die: D20, D10 and D6 give thresholds
  // 4, 3 and 2, and bonuses 3, 2 and 1. From roll 6 on a weapon speaks of spells, as its suffix is
  // no longer a die.
  const Case cases[] = {
      {"head", 1, "A fine hood"},
      {"body", 1, "Standard robes for a Mage"},
      {"weapon", 1, "A trusty magic staff"},
      {"book", 4, "The Tumblewick's standard spellbook"},
      {"head", 2, "Deals a small amount of damage when rolling a D20"},
      {"weapon", 3, "Heals a small amount of health when rolling a D6"},
      {"head", 4, "Your D20 roll 4 or above."},
      {"body", 4, "Your D10 roll 3 or above."},
      {"weapon", 4, "Your D6 roll 2 or above."},
      {"head", 5, "Gain +3 roll when rolling a D20"},
      {"body", 5, "Gain +2 roll when rolling a D10"},
      {"weapon", 5, "Gain +1 roll when rolling a D6"},
      {"head", 6, "When below half health, increase draw chance for D20's"},
      {"weapon", 6, "When below half health, increase draw chance for spells"},
      {"body", 7, "After taking damage, increase draw chance for D10's"},
      {"weapon", 7, "After taking damage, increase draw chance for spells"},
      {"head", 8, "At full health, increase draw chance for D20's"},
      {"weapon", 8, "At full health, increase draw chance for spells"},
      {"body", 9, "After dealing damage, increase draw chance for D10's"},
      {"weapon", 9, "After dealing damage, increase draw chance for spells"},
      {"head", 10, "After rolling the same as an enemy, 100% chance for drawing a D20"},
      {"weapon", 10, "After rolling the same as an enemy, 100% chance for drawing a spell"},
      {"body", 11, "After rolling 2 of the same sided dice, increase draw chance for D10's"},
      {"weapon", 11, "After rolling 2 of the same sided dice, increase draw chance for spells"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(make(c.slot, 1, 1, c.roll).perkDescription(), c.text) << c.slot << " " << c.roll;
}

// Only pictures and the look name come from the catalogue. Perk, spell name and bonuses must be
// right without one, and an index past the end of a list must leave the field empty.
TEST(ItemCatalogue, MissingOrShortCatalogueLeavesPicturesEmpty) {
  tw::Random rng{7};
  const item bare(nullptr, rng, "head", 1, 1, 2, 4, 7, "yes");
  EXPECT_EQ(bare.name, "");
  EXPECT_EQ(bare.myIcon, "");
  EXPECT_EQ(bare.spellIcon, "");
  EXPECT_EQ(bare.prefix, "Attacker");
  EXPECT_EQ(bare.spell, "Vamp 2");
  EXPECT_EQ(bare.healthBonus, 3.0f);

  ItemSpriteData small;
  // Three worn entries, one book and two spells leave only low indexes valid, so found and absent
  // entries can be checked against the same catalogue.
  fillCatalogue(small, 3, 1, 2);
  const item hood(&small, rng, "head", 1, 1, 2, 1, 7, "yes");  // entry 13, spell 6 absent
  EXPECT_EQ(hood.name, "");
  EXPECT_EQ(hood.headSprite, "");
  EXPECT_EQ(hood.spellIcon, "");
  EXPECT_EQ(hood.spell, "Vamp");
  const item plain(&small, rng, "body", 1, 1, 1, 1, 2, "yes");  // entries that do exist
  EXPECT_EQ(plain.name, "robe0");
  EXPECT_EQ(plain.spellIcon, "spell1.icon1");
  // Roll 2 asks for icon 2 and only icon 0 exists. The name still appears because a book's name
  // does not come from the catalogue.
  const item book(&small, rng, "book", 1, 1, 2, 1, 1, "yes");
  EXPECT_EQ(book.name, "Blitz Book");
  EXPECT_EQ(book.myIcon, "");
}

TEST(ItemDataComponent, StartsWithAnEmptyInventory) {
  const ItemData data;
  EXPECT_TRUE(data.playerInventory.empty());
}

}  // namespace

// The shortest form that reads back as the same float, without std::to_chars (not in every
// toolchain's library): whole numbers bare, no trailing zeros, no float noise.
TEST(ItemNumbers, ShortestFormThatReadsBack) {
  // A float such as 0.1f is really about 0.100000001, so printing every digit would show the
  // noise; "0.1" is enough to read back the same float. The last row must come out as "0.001", not
  // in exponent form.
  const std::pair<float, const char*> rows[] = {
      {3.0f, "3"},     {2.5f, "2.5"},         {0.1f, "0.1"},   {0.3f, "0.3"},
      {1.25f, "1.25"}, {1000.0f, "1000"},     {-4.0f, "-4"},   {0.0f, "0"},
      {12.7f, "12.7"}, {123.456f, "123.456"}, {1e-3f, "0.001"}};
  for (const auto& [v, want] : rows) EXPECT_EQ(itemNumber(v), want) << v;
}
