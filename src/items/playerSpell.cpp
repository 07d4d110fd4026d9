/*
 * Turns a spell's name, or an enemy's slot and round number, into the power, threshold window and
 * effect flags of one cast. The player side looks the full name up in a table built once, then
 * translates the row's single effect into flags. The enemy side has no table: it picks a fixed
 * record by slot and shifts its window by the round.
 */
#include "items/playerSpell.h"

#include <map>

namespace {

enum Effect {
  Damage,
  Heal,
  Vamp,
  BonusDamage,
  Reflect,
  Defense,
  BonusRoll,
  Crit,
  Action,
  Die,
  LimitPower
};

struct Row {
  float power;
  int minT, maxT;
  Effect effect;
};

// Built by the lambda on the first call and constant afterwards, so iterators taken through
// separate calls belong to the same map and can be compared.
const std::map<std::string, Row>& table() {
  static const std::map<std::string, Row> t = [] {
    std::map<std::string, Row> m;
    // Writes three rows that share window and effect and differ only in power: "Fire", "Fire 2"
    // and "Fire 3" get 0.5, 0.7 and 0.9, all with 4 to 10. The space before the digit is part of
    // the key.
    auto levels = [&](const std::string& base, float p1, float p2, float p3, int lo, int hi,
                      Effect e) {
      m[base] = {p1, lo, hi, e};
      m[base + " 2"] = {p2, lo, hi, e};
      m[base + " 3"] = {p3, lo, hi, e};
    };
    levels("Fire", 0.5f, 0.7f, 0.9f, 4, 10, Damage);
    levels("Ice", 0.25f, 0.5f, 0.5f, 13, 22, Damage);
    levels("Lightning", 0.25f, 0.3f, 0.4f, 28, 30, Damage);
    levels("Heal", 0.35f, 0.6f, 0.7f, 10, 25, Heal);
    levels("Vamp", 0.25f, 0.4f, 0.55f, 5, 10, Vamp);
    levels("Attack Up", 0.5f, 0.65f, 0.8f, 5, 10, BonusDamage);
    levels("Reflect", 1.0f, 1.2f, 1.4f, 5, 10, Reflect);
    levels("Shield", 0.25f, 0.3f, 0.4f, 5, 10, Defense);
    levels("Roll Up", 1, 2, 3, 5, 10, BonusRoll);
    levels("Crit", 1, 1, 1, 5, 10, Crit);
    // These names are stored exactly as written, without level marks: "Action 2" finds no row, and
    // "procDamage2" is its own key with no space.
    m["Action"] = {1, 5, 10, Action};
    m["Draw"] = {1, 5, 10, Die};
    m["DiceDamage"] = {0.5f, 5, 10, Damage};
    m["DiceHeal"] = {1, 5, 10, Heal};
    m["Ultimate"] = {2, 5, 10, Damage};
    m["procDamage"] = {0.1f, 5, 10, Damage};
    m["procDamage2"] = {0.15f, 5, 10, Damage};
    m["procDamage3"] = {0.2f, 5, 10, Damage};
    m["procHeal"] = {0.1f, 5, 10, Heal};
    m["procHeal2"] = {0.15f, 5, 10, Heal};
    m["procHeal3"] = {0.2f, 5, 10, Heal};
    m["procAttackUp"] = {0.1f, 5, 10, BonusDamage};
    m["procRollUp"] = {1, 5, 10, BonusRoll};
    m["procLimitPower"] = {1, 5, 10, LimitPower};
    return m;
  }();
  return t;
}

}  // namespace

playerSpell::playerSpell(const std::string& theSpellName) : spellName(theSpellName) {
  auto it = table().find(theSpellName);
  // An unknown name is still kept in spellName, but no effect flag is set.
  if (it == table().end()) return;
  const Row& r = it->second;
  powerPercent = r.power;
  minThreshold = r.minT;
  maxThreshold = r.maxT;
  // There is no default case, so a new Effect needs its own case here; otherwise its spells get
  // numbers but no flag.
  switch (r.effect) {
    case Damage:
      doesDamage = true;
      break;
    case Heal:
      heals = true;
      break;
    case Vamp:
      vamp = doesDamage = true;
      break;
    case BonusDamage:
      givesBonusDamage = true;
      break;
    case Reflect:
      reflect = true;
      break;
    case Defense:
      defense = true;
      break;
    case BonusRoll:
      givesBonusRoll = true;
      break;
    case Crit:
      crit = true;
      break;
    case Action:
      givesAction = true;
      break;
    case Die:
      givesDie = true;
      break;
    case LimitPower:
      givesLimitPower = true;
      break;
  }
}

// The window moves up by one each round: in round 3, slot 1 covers 8 to 17, slot 2 covers 18 to 22
// and slot 3 covers 18 to 28. Any other slot keeps the defaults, whatever the round.
enemySpell::enemySpell(const std::string& /*enemyName*/, int /*enemyLevel*/,
                       float /*lifePercentRemaining*/, int r, int slot) {
  switch (slot) {
    case 1:
      spellName = "Thrash";
      powerPercent = 3.0f;
      minThreshold = r + 5;
      maxThreshold = r + 14;
      spellIsEmpty = doesDamage = true;
      break;
    case 2:
      spellName = "Smash";
      powerPercent = 2.5f;
      minThreshold = r + 15;
      maxThreshold = r + 19;
      spellIsEmpty = doesDamage = true;
      break;
    case 3:
      spellName = "Bash";
      powerPercent = 1.0f;
      minThreshold = r + 15;
      maxThreshold = r + 25;
      doesDamage = true;
      heals = false;
      break;
    default:
      break;
  }
}
