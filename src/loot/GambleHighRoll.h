// The high roll: two six-sided dice against a minimum that rises with each win. A side game
// with its own purse of 10 gems and no prize: it never reads or writes the run. The space key
// rolls; on a phone, so does a tap on its roll button.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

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
  std::string sideSprites[6];

  TW_STATE(GambleHighRoll, goalMin, gambleDice1, gambleDice2, current, gems, lootTier, winPhase)

  void start() override;
  void update(float dt) override;
  // The minimum to reach at a loot tier.
  static int minimumFor(int lootTier);
};

class HighRollButton : public tw::Component {
 public:
  tw::Ref<GambleHighRoll> highRoll;
  void onPress() override;
};
