// The guided first run. This version records which phase was asked for and keeps the step
// counter and the switches the battle reads; the overlay with its texts and NEXT button comes
// with the story work. Until then the battle chapters' steps that wait for NEXT go on by
// themselves, and their tap-lock and preference effects are applied as the steps are reached.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/BattleTutorial.h"
#include "story/GambleTutorial.h"

class VsliceInstructions : public tw::Component, public BattleTutorial, public tw::StateSource {
 public:
  int tutorialStep = 0;
  std::string tutorialPhase;
  bool stackDiceRefreshOn = false;  // the script's stackDiceRefresh
  bool startMapBoss = false;
  tw::ObjectRef pointerObject;  // the tutorial's pointing hand
  tw::Ref<TutorialBattle> battleBarManager;
  tw::Ref<TutorialGamble> gambleLogic;
  // Set by the gamble when its guided run begins; nothing reads it.
  bool tutorialFinishedGambleStart = false;
  std::vector<std::string> phasesBegun;
  int tutorialRuns = 0;
  int tutorialEnds = 0;
  // stackDiceRefresh is written under its own name.
  TW_STATE(VsliceInstructions, tutorialStep, tutorialPhase, startMapBoss, pointerObject,
           battleBarManager, gambleLogic, tutorialFinishedGambleStart, phasesBegun, tutorialRuns,
           tutorialEnds)

  void runTutorial() { ++tutorialRuns; }
  void BeginTutorial(const std::string& phase) override;
  void TutorialEnd() override;
  bool runThisTutorialPhase(const std::string& phase) override;
  int tutorialStepNow() const override { return tutorialStep; }
  void setTutorialStep(int step) override { tutorialStep = step; }
  bool stackDiceRefresh() const override { return stackDiceRefreshOn; }
  void clearStackDiceRefresh() override { stackDiceRefreshOn = false; }
  void battleTutorialWon() override;
  tw::GameObject& gameObject() const override { return Component::gameObject(); }

 private:
  void battleStep();
  void battle2Step();
  void gambleStep();
  void pressNextSoon();
};
