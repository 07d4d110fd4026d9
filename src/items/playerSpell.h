// A spell about to be cast, with its strength, threshold window and kind of effect, built
// from the spell's name (level marks " 2" / " 3" included). Unknown names keep the defaults.
#pragma once

#include <string>

class playerSpell {
 public:
  std::string spellName = "none";
  float powerPercent = 1.0f;  // fraction of power; multiplier for reflect; pips for roll-up
  int minThreshold = 5;
  int maxThreshold = 10;
  bool spellIsEmpty = false;
  bool doesDamage = false;
  bool heals = false;
  bool damageBuff = false;
  bool givesAction = false;
  bool givesDie = false;
  float totalCastTime = 0.5f;
  bool givesBonusRoll = false;
  bool givesBonusDamage = false;
  bool givesLimitPower = false;
  bool reflect = false;
  bool defense = false;
  bool vamp = false;
  bool crit = false;

  playerSpell() = default;
  explicit playerSpell(const std::string& theSpellName);
};

// The record kept for an enemy spell slot.
class enemySpell {
 public:
  std::string spellName = "none";
  float powerPercent = 1.0f;
  int minThreshold = 5;
  int maxThreshold = 10;
  bool spellIsEmpty = false;
  bool doesDamage = false;
  bool heals = false;
  bool damageBuff = false;
  float totalCastTime = 0.5f;

  enemySpell() = default;
  // Only the slot and the round decide the record; the other arguments are carried for callers.
  enemySpell(const std::string& enemyName, int enemyLevel, float lifePercentRemaining,
             int roundNumber, int spellSlotNumber);
};
