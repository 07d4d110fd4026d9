// A spell's symbol riding on a rolled die until the spell is cast; it stays upright while the
// die tumbles. Four on the battle bar: two for the enemy's spells, two for the hero's.
#pragma once

#include <string>

#include "battle/SpellFamily.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
}
class NewDieBehavior;

class EnemySpellIconBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::SpriteRenderer> spellIcon;
  DiceSpellIcons icons;
  bool attachedToDie = false;
  tw::Ref<NewDieBehavior> attachedDieBehavior;
  std::string currentDiceSpell = "none";

  TW_STATE(EnemySpellIconBehavior, attachedToDie, currentDiceSpell)

  void start() override;
  void update(float dt) override;
  // Rides on the die's number; a hero die carries it top left, an enemy die top right.
  void attachToDie(NewDieBehavior* die, bool isGood, const std::string& dieSpell);
  void setUp(const std::string& diceSpell);
  // Pops and hides.
  void spellCast();
  // Back on the battle bar, drawn at scale 0.
  void hideIcon();

 private:
  void setUpMagicDie();
};
