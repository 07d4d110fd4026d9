#include "story/VsliceInstructions.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

void VsliceInstructions::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("stackDiceRefresh", stackDiceRefreshOn);
}

void VsliceInstructions::BeginTutorial(const std::string& phase) {
  phasesBegun.push_back(phase);
  if (phase != "next") tutorialPhase = phase;
  if (tutorialPhase == "battle") battleStep();
  if (tutorialPhase == "battle2") battle2Step();
  if (tutorialPhase == "gamble") gambleStep();
}

void VsliceInstructions::TutorialEnd() {
  ++tutorialEnds;
  if (TutorialGamble* g = gambleLogic.get()) g->lockGambleButtons(false, false);
}

// The first gamble: a free hit, NEXT PRIZE, a scripted miss, a paid retry that hits, KEEP.
// The messages come with the overlay; the locks and the chapter's end are kept here.
void VsliceInstructions::gambleStep() {
  TutorialGamble* g = gambleLogic.get();
  switch (tutorialStep) {
    case 1:  // "Win the first item by rolling between the numbers."
      tutorialStep = 2;
      break;
    case 3:  // "Nice Win!\nBut let's try for better loot."
    case 4:  // "So close! Spend a gem to try again."
      if (g) g->lockGambleButtons(true, false);
      break;
    case 5:  // "Nice roll. This item is great. Keep it."
      engine().prefs().setInt(keys::gambleTutorialFinished, 1);
      if (g) {
        g->lockGambleButtons(false, true);
        g->endGuidedGamble();
      }
      break;
    default:
      break;
  }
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
    case 0:  // "Damage your enemy by scoring above his roll."
    case 3:  // "Colored dice cast spells after you roll twice."
      pressNextSoon();
      break;
    case 1:  // "Raise your score by rolling dice."
      if (b) b->unlockDieSlots(1, 5);
      break;
    case 4:
      tutorialStep = 6;
      [[fallthrough]];
    case 6:  // "Roll your red dice to cast fire."
      if (b) b->unlockDieSlots(5, 5);
      break;
    case 7:  // "Roll your yellow dice to cast shield."
      if (b) b->unlockDieSlots(4, 4);
      break;
    case 8:  // "Ahh!! The enemy rolled so high."
      tutorialStep = 9;
      pressNextSoon();
      break;
    case 10:  // "Bad luck charges your SUPER."
      prefs.setInt(keys::battleTutorialFinished, 1);
      break;
    default:
      break;
  }
}

// A new hero's strike can end the guided fight before its last lesson; it still counts as
// done, or every later fight would replay the lesson's scripted dice.
void VsliceInstructions::battleTutorialWon() {
  engine().prefs().setInt(keys::battleTutorialFinished, 1);
}

// There is no NEXT button yet: a step that waits for it goes on in the next frame, as if it had
// been pressed.
void VsliceInstructions::pressNextSoon() {
  invoke("InstructionContinue", 0, [this] {
    ++tutorialStep;
    BeginTutorial("next");
  });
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
