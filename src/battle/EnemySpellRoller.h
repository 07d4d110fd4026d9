// Chooses the spell an enemy die carries when it lands: by the kind of enemy and the number
// shown; ten- and twenty-sided dice carry spells only in a boss fight.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;
class BattleHost;
class NewDieBehavior;

class EnemySpellRoller : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<BattleBarManager> battleBarScript;
  tw::Ref<BattleHost> gameLoop;
  // Off: the round's second enemy die never carries a spell.
  bool allowTwoSpells = true;

  TW_STATE(EnemySpellRoller, allowTwoSpells)

  // The spell name for a landed enemy die, or "none".
  std::string rollEnemySpell(NewDieBehavior* theDie);
  // The table itself: an enemy kind, the number shown and the die's size.
  static std::string spellFor(const std::string& enemyType, int roll, int size, bool boss);
};
