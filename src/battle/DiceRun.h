// What the dice read of the run (world, equipment, spell-die chances, the pause), in one place,
// through the battle controller's host. Each read copes with a missing battle or host.
#pragma once

#include <array>
#include <string>

#include "battle/NewDieBehavior.h"

class BattleBarManager;

// The boss bonus and "Roller" perks of a throw.
DieRollContext diceRollContext(const BattleBarManager* battle);

// The spellbook's four spells and their chances (whole percent), with the bonus B that every
// chance gets until a die takes a spell.
struct DiceSpellChances {
  std::array<std::string, 4> spells{"none", "none", "none", "none"};
  std::array<int, 4> rates{0, 0, 0, 0};  // damage, heal, draw, action
  int bonus = 0;
};
DiceSpellChances diceSpellChances(const BattleBarManager* battle);
void clearSpellDrawBonus(BattleBarManager* battle);

// The pause menu is open.
bool gamePaused(const BattleBarManager* battle);
