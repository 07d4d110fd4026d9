// The dice pick: one throw of a d6, a d8, a d10 and a d20 against a narrow goal range on a bar
// of the totals 0..44. A side game with its own purse of 10 gems and no prize: it never reads
// or writes the run.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class DiceTumble;

class DicePickLogic : public tw::Component, public tw::StateSource {
 public:
  int dicePickGoalMin = 0, dicePickGoalMax = 0;
  int dicePickCurrent = 0;
  int d6Pick = 0, d8Pick = 0, d10Pick = 0, d20Pick = 0;
  int gems = 0;
  bool winPhase = false, started = false;
  float dicePickBarSize = 0;
  float markerScale = 1;  // the goal markers' shown size on this screen
  // How much higher the upper goal's tab stands than the lower one's (world units), so that
  // their numbers never overlap however close the bounds; the band between them marks the
  // goal on the bar.
  float markerLean = 0;
  tw::Ref<tw::SpriteRenderer> goalBand;
  tw::Ref<tw::SpriteRenderer> sizeRefDicePick;  // the bar: its width spans 0..44
  tw::ObjectRef dicePickParent;
  tw::ObjectRef dicePickMarkerMin, dicePickMarkerMax;
  tw::ObjectRef dicePickCurrentThreshold;  // the pointer
  tw::Ref<tw::TextLabel> playerMSGText, gemsText, dicePickCurrentRollTextUi, d6Text, d8Text,
      d10Text, d20Text, startAndQuitButton;
  // The four dice as thrown on the screen, and how long they tumble before the throw counts.
  tw::Ref<DiceTumble> d6Die, d8Die, d10Die, d20Die;
  float rollSeconds = 0.85f;
  bool rolling = false;
  // A miss this close to the goal (or closer) reads "So close!"; a farther one says which way.
  int closeMargin = 3;

  TW_STATE(DicePickLogic, dicePickGoalMin, dicePickGoalMax, dicePickCurrent, d6Pick, d8Pick,
           d10Pick, d20Pick, gems, winPhase, started, rolling, message)

  void start() override { SetupDicePicker(); }
  void SetupDicePicker();
  void DicePickStartButtonPressed();
  // The start button as a player sees it: the four dice tumble for rollSeconds, then the throw
  // is made and shown (DicePickStartButtonPressed). Once started it quits at once.
  void rollWithMotion();
  void DicePickCheckWin();
  // A tap on one of the dice; the throw is the start button's, so this changes nothing.
  void DicePickDiceRolled(const std::string& diceName);
  // The message for a total: "YOU WON!" inside the goal, "So close!" within closeMargin of
  // it, else "Too low!" or "Too high!".
  std::string messageFor(int total) const;
  // The bar position of a total 0..44.
  float barX(int value) const;

 private:
  std::string message;  // what playerMSGText shows
};

// The start button ("START", then "QUIT").
class StartPickClick : public tw::Component {
 public:
  tw::Ref<DicePickLogic> dicePickLogic;
  void onPress() override;
};

// A tap on one of the four dice.
class PickClick : public tw::Component {
 public:
  tw::Ref<DicePickLogic> dicePickLogic;
  std::string diceName = "D6";
  void onPress() override;
};
class D8PickClick : public PickClick {
 public:
  D8PickClick() { diceName = "D8"; }
};
class D10PickClick : public PickClick {
 public:
  D10PickClick() { diceName = "D10"; }
};
class D20PickClick : public PickClick {
 public:
  D20PickClick() { diceName = "D20"; }
};
