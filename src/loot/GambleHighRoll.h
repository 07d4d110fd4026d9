// The high roll: two six-sided dice against a minimum that rises with each win. A side game
// with its own purse of 10 gems and no prize: it never reads or writes the run. The space key
// rolls; on a phone, so does a tap on its roll button.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class DiceTumble;

class GambleHighRoll : public tw::Component, public tw::StateSource {
 public:
  int goalMin = 0;
  int gambleDice1 = 0, gambleDice2 = 0, current = 0;
  int gems = 0;
  int lootTier = 1;
  bool winPhase = false;
  bool rollRequested = false;  // the roll button was tapped since the last frame
  tw::Ref<tw::TextLabel> currentRollText, goalText, playerMSGText, gemsText, lootTierText;
  tw::Ref<tw::SpriteRenderer> die1, die2;  // the thrown dice, shown by their faces
  // Their throw on the screen: the roll counts when they land, rollSeconds after the press.
  tw::Ref<DiceTumble> tumble1, tumble2;
  float rollSeconds = 0.8f;
  // A win is shown this long before the goal rises to the next tier's.
  float winShownSeconds = 1.2f;
  bool rolling = false;
  std::string sideSprites[6];

  TW_STATE(GambleHighRoll, goalMin, gambleDice1, gambleDice2, current, gems, lootTier, winPhase,
           rolling)

  void start() override;
  void update(float dt) override;
  // The minimum to reach at a loot tier.
  static int minimumFor(int lootTier);
  // The throw counted: the two dice, the total and a miss or a win.
  void rollDice();
  // After a win has been shown: the next tier and its goal.
  void raiseGoal();
};

class HighRollButton : public tw::Component {
 public:
  tw::Ref<GambleHighRoll> highRoll;
  void onPress() override;
};
