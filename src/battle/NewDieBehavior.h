// A thrown die, the hero's or the enemy's: it plays the throw, makes the number and reports it
// to the battle (dieRollReturned is the only way a result reaches the battle), then ends with
// an attack, an explosion or a break.
#pragma once

#include <string>

#include "battle/SpellFamily.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;
class DiceAnimation;

// What a throw's bonuses depend on: the fight and the perks (item prefixes) of the hero's staff,
// hood and robe.
struct DieRollContext {
  bool isBoss = false;
  int worldLevel = 1;
  int enemyLosses = 0;
  std::string staffPerk = "Mage", hoodPerk = "Mage", robePerk = "Mage";
};

class NewDieBehavior : public tw::Component, public tw::StateSource, public DiceSpellColors {
 public:
  int size = 6;  // 6, 8, 10 or 20
  int roll = 1;
  bool good = true;  // the hero's die
  bool isLastUltDie = false;
  bool isCrit = false;
  bool dieIsMagic = false;
  bool rolling = false;
  tw::Ref<tw::Animator> myAnimator;
  tw::Ref<DiceAnimation> myDieAnimations;
  tw::Ref<tw::SpriteRenderer> dieRenderer, glowRenderer, magicRenderer, magicGlowRenderer,
      numberRenderer, critRenderer, critGlowRenderer, critBackRenderer, critBackGlowRenderer;
  tw::Ref<BattleBarManager> battleLogic;
  TW_STATE(NewDieBehavior, size, roll, good, isLastUltDie, isCrit, dieIsMagic, rolling)

  void start() override;

  // Throws the die: the roll shows after `delay` seconds and lands 0.15 s later.
  void rolled(int dieSize, bool isGood, float delay, int dieSortingOrder, int textSortingOrder);
  void startRoll();
  void finishRoll();
  // The spell look, in the colours of diceSpell's family (the bad-die pair for a spell of no
  // family, such as the enemy's own attack).
  void SetUpMagicDie(const std::string& diceSpell);
  void makeCrit();
  void attackThenDie();
  void playExplosionThenDie();
  void playBreakThenDie(bool isPlayer);

  // The number a throw of `thrown` reports: an enemy die in a boss fight from world 3 on gains
  // size x enemyLosses / 5 (rounded, capped at the size); then the "Roller" perks lift low
  // results of any die (staff: d6 at least 2, hood: d20 at least 4, robe: d10 at least 3).
  static int boostedRoll(int thrown, int size, bool isGood, const DieRollContext& c);

  // The tutorial's scripted numbers, by playerTutorialRollNumber 0 ... 9.
  static constexpr int kTutorialRolls[10] = {4, 4, 5, 6, 4, 6, 6, 6, 20, 20};

 private:
  void playState(const std::string& state);
  void setMagicFlag(bool on);
};
