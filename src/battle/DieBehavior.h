// A die in the hero's hand: it follows its slot in the dice bar, shows its size, and decides
// when it is drawn whether it carries one of the spellbook's spells.
#pragma once

#include <string>

#include "battle/SpellFamily.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;

class DieBehavior : public tw::Component,
                    public tw::StateSource,
                    public DiceSpellColors,
                    public DiceSpellIcons {
 public:
  int dieSize = 0;
  std::string diceSpell = "none";  // a spell, "none", or "EnemyAttack" for an enemy-spell die
  bool enemyDieSpell = false;
  tw::ObjectRef mySlot;
  bool inInventory = true;  // while set the die follows its slot
  int roll = 1;
  tw::Ref<BattleBarManager> battleLogic;
  tw::ObjectRef procMasterDieBehavior;  // the proc evaluator's object "ProcMaster", if any

  // Pictures: the plain look, and the spell look's dark body, magic faces and glow rim.
  std::string d6Sprite, d8Sprite, d10Sprite, d20Sprite;
  std::string d6DarkSprite, d6MagicSprite, d6GlowSprite;
  std::string d8DarkSprite, d8MagicSprite, d8GlowSprite;  // kept, not shown: a d8 stays plain
  std::string d10DarkSprite, d10MagicSprite, d10GlowSprite;
  std::string d20DarkSprite, d20MagicSprite, d20GlowSprite;

  // Parts.
  tw::Ref<tw::TextLabel> myText;
  tw::Ref<tw::SpriteRenderer> mySprite, magicSprite, glowSprite, spellIcon;
  tw::ObjectRef spellIconObject;

  TW_STATE(DieBehavior, dieSize, diceSpell, enemyDieSpell, mySlot, inInventory, roll, battleLogic)

  void setUp(int size, tw::GameObject* slot, bool hasEnemySpell);
  // Chooses the die's spell (tutorial script, enemy-spell die, spellbook draw) and its look.
  void checkForSpells();
  // The spell resolved or was taken for the super attack: the icon pops and hides.
  void dieSpellCast();
  void update(float dt) override;
  // Every look a die can take: its sizes, the spell looks and the spell icons.
  void artAhead(std::vector<std::string>& names) const override;

 private:
  void followSlot();
  void showSpellLook();
};
