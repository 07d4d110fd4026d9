// Spell names turn into strengths, threshold windows and effects.
#include <gtest/gtest.h>

#include <string>

#include "items/die.h"
#include "items/playerSpell.h"

namespace {

// The one flag a spell sets, as a name, or "" for none, "vamp+damage" for the drain.
std::string effectOf(const playerSpell& s) {
  // Names are joined in the order of the add calls below, so a drain reads "vamp+damage" and not
  // "damage+vamp". The effect column of the table depends on this order.
  std::string out;
  auto add = [&](bool on, const char* n) {
    if (!on) return;
    if (!out.empty()) out += "+";
    out += n;
  };
  add(s.vamp, "vamp");
  add(s.doesDamage, "damage");
  add(s.heals, "heal");
  add(s.givesBonusDamage, "bonusDamage");
  add(s.reflect, "reflect");
  add(s.defense, "defense");
  add(s.givesBonusRoll, "bonusRoll");
  add(s.crit, "crit");
  add(s.givesAction, "action");
  add(s.givesDie, "die");
  add(s.givesLimitPower, "limit");
  // No row expects "unexpected", so a player spell that sets either of these flags fails its row
  // instead of passing unnoticed.
  add(s.damageBuff || s.spellIsEmpty, "unexpected");
  return out;
}

}  // namespace

TEST(PlayerSpell, NamesGiveStrengthWindowAndEffect) {
  struct Row {
    const char* name;
    float power;
    int lo, hi;
    const char* effect;
  };
  // An unrecognised name keeps strength 1, window 5 to 10 and no effect. Rows such as "Action" and
  // "Draw" have those same numbers, so there the effect column alone proves that the name was
  // recognised.
  const Row rows[] = {
      {"Fire", 0.5f, 4, 10, "damage"},
      {"Fire 2", 0.7f, 4, 10, "damage"},
      {"Fire 3", 0.9f, 4, 10, "damage"},
      {"Ice", 0.25f, 13, 22, "damage"},
      {"Ice 2", 0.5f, 13, 22, "damage"},
      {"Ice 3", 0.5f, 13, 22, "damage"},
      {"Lightning 3", 0.4f, 28, 30, "damage"},
      {"Heal", 0.35f, 10, 25, "heal"},
      {"Heal 3", 0.7f, 10, 25, "heal"},
      {"Vamp 2", 0.4f, 5, 10, "vamp+damage"},
      {"Attack Up 3", 0.8f, 5, 10, "bonusDamage"},
      {"Reflect 2", 1.2f, 5, 10, "reflect"},
      {"Shield 3", 0.4f, 5, 10, "defense"},
      {"Roll Up 3", 3, 5, 10, "bonusRoll"},
      {"Crit 2", 1, 5, 10, "crit"},
      {"Action", 1, 5, 10, "action"},
      {"Draw", 1, 5, 10, "die"},
      {"DiceDamage", 0.5f, 5, 10, "damage"},
      {"DiceHeal", 1, 5, 10, "heal"},
      {"Ultimate", 2, 5, 10, "damage"},
      {"procDamage2", 0.15f, 5, 10, "damage"},
      {"procHeal3", 0.2f, 5, 10, "heal"},
      {"procAttackUp", 0.1f, 5, 10, "bonusDamage"},
      {"procRollUp", 1, 5, 10, "bonusRoll"},
      {"procLimitPower", 1, 5, 10, "limit"},
      // Names match exactly: another case or an unknown name keeps the defaults.
      {"fire 2", 1, 5, 10, ""},
      {"Fire 4", 1, 5, 10, ""},
      {"none", 1, 5, 10, ""},
  };
  for (const auto& r : rows) {
    playerSpell s(r.name);
    EXPECT_EQ(s.spellName, r.name);
    // The float comparison allows a few units in the last place, so a strength reached by
    // arithmetic still matches its literal.
    EXPECT_FLOAT_EQ(s.powerPercent, r.power) << r.name;
    EXPECT_EQ(s.minThreshold, r.lo) << r.name;
    EXPECT_EQ(s.maxThreshold, r.hi) << r.name;
    EXPECT_EQ(effectOf(s), r.effect) << r.name;
    // The cast time is the same for every row, the unknown names included.
    EXPECT_FLOAT_EQ(s.totalCastTime, 0.5f) << r.name;
  }
}

// The same enemy name gives different records when the other arguments change: "Ogre" ending in 3,
// 2 has the window 18 to 22, and ending in 0, 1 it has 5 to 14.
TEST(EnemySpell, SlotAndRoundDecideTheRecord) {
  enemySpell smash("Ogre", 3, 0.5f, 3, 2);
  EXPECT_EQ(smash.spellName, "Smash");
  EXPECT_EQ(smash.minThreshold, 18);
  EXPECT_EQ(smash.maxThreshold, 22);
  EXPECT_FLOAT_EQ(smash.powerPercent, 2.5f);
  // An enemy spell can be flagged empty and still do damage. The two flags are independent: Bash
  // below does damage without being empty.
  EXPECT_TRUE(smash.spellIsEmpty && smash.doesDamage);
  enemySpell thrash("Ogre", 1, 1, 0, 1);
  EXPECT_EQ(thrash.minThreshold, 5);
  EXPECT_EQ(thrash.maxThreshold, 14);
  enemySpell bash("Golem", 9, 0.1f, 2, 3);
  EXPECT_EQ(bash.spellName, "Bash");
  EXPECT_FALSE(bash.spellIsEmpty);
  EXPECT_TRUE(bash.doesDamage);
  EXPECT_FALSE(bash.heals);
  EXPECT_EQ(bash.minThreshold, 17);
  EXPECT_EQ(bash.maxThreshold, 27);
  // Arguments that match no record give a spell named "none" that does no damage, with the lower
  // threshold at 5.
  enemySpell other("Ent", 1, 1, 4, 7);
  EXPECT_EQ(other.spellName, "none");
  EXPECT_EQ(other.minThreshold, 5);
  EXPECT_FALSE(other.doesDamage);
}

TEST(Die, KeepsItsSidesAndSpell) {
  die d(20, "none");
  EXPECT_EQ(d.size, 20);
  EXPECT_EQ(d.enchantment, "none");
}
