#include "story/VsliceInstructions.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

void VsliceInstructions::BeginTutorial(const std::string& phase) {
  phasesBegun.push_back(phase);
  if (phase != "next") tutorialPhase = phase;
  if (tutorialPhase == "battle") battleStep();
  if (tutorialPhase == "battle2") battle2Step();
}

bool VsliceInstructions::runThisTutorialPhase(const std::string& phase) {
  auto& prefs = engine().prefs();
  if (phase == "battle") return prefs.getInt(keys::battleTutorialFinished) == 0;
  if (phase == "gamble") return prefs.getInt(keys::gambleTutorialFinished) == 0;
  return false;
}

void VsliceInstructions::battleStep() {
  auto& prefs = engine().prefs();
  prefs.setInt(keys::movementTutorialFinished, 1);
  TutorialBattle* b = battleBarManager.get();
  switch (tutorialStep) {
    case 0:  // NEXT: "Raise your score by rolling dice."
      tutorialStep = 1;
      [[fallthrough]];
    case 1:
      if (b) b->unlockDieSlots(1, 5);
      break;
    case 3:  // NEXT, then step 4 goes straight on to 6: the red die
    case 4:
      tutorialStep = 6;
      [[fallthrough]];
    case 6:
      if (b) b->unlockDieSlots(5, 5);
      break;
    case 7:
      if (b) b->unlockDieSlots(4, 4);
      break;
    case 8:  // NEXT: "Bad luck charges your SUPER."
    case 9:
      tutorialStep = 10;
      [[fallthrough]];
    case 10:
      prefs.setInt(keys::battleTutorialFinished, 1);
      break;
    default:
      break;
  }
}

void VsliceInstructions::battle2Step() {
  if (tutorialStep == 0) {
    stackDiceRefreshOn = true;
  } else if (tutorialStep == 1) {
    if (TutorialBattle* b = battleBarManager.get()) b->unlockDieSlots(1, 5);
    startMapBoss = true;
    engine().prefs().setInt(keys::Battle2TutorialFinished, 1);
  }
}
