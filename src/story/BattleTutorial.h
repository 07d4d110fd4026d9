// The guided first run and the battle, each as the other sees it. The tutorial script
// implements BattleTutorial: the battle reports its events into it and reads back the two
// switches it sets. The battle implements TutorialBattle: the script opens the hand's slots
// for the steps that ask the player to roll.
#pragma once

#include <string>

#include "platform/Host.h"

class TutorialBattle : public tw::Host {
 public:
  // Clears the tap locks of hand slots `first` to `last` (1 to 5).
  virtual void unlockDieSlots(int first, int last) = 0;

 protected:
  ~TutorialBattle() = default;
};

class BattleTutorial : public tw::Host {
 public:
  // Whether a chapter ("battle", "gamble") still runs on this install.
  virtual bool runThisTutorialPhase(const std::string& phase) = 0;
  // Shows the current step of `phase` ("next" repeats the last phase).
  virtual void BeginTutorial(const std::string& phase) = 0;
  // Hides the tutorial's message and pointer.
  virtual void TutorialEnd() = 0;
  virtual int tutorialStepNow() const = 0;
  virtual void setTutorialStep(int step) = 0;
  // The next hand drawn is of big dice (the second battle's redraw lesson).
  virtual bool stackDiceRefresh() const = 0;
  virtual void clearStackDiceRefresh() = 0;
  // The guided battle was won, at whatever step: its chapter is over, so the next fight is an
  // ordinary one.
  virtual void battleTutorialWon() = 0;

 protected:
  ~BattleTutorial() = default;
};
