// The guided first run. The map, the battle, the gamble and the flow call BeginTutorial at
// their events (usually after setting tutorialStep); each step of a phase is one row of the
// step table (story/TutorialSteps.h): its message in the text box with the step counter, the
// NEXT button where the step waits for reading, the pointing hand and the highlight circles on
// what it talks about, and the chapter flag it stores.
//
// While a step points at something (or shows NEXT), a press elsewhere in that step's mode does
// nothing: acceptsPress() is the game screen's tap gate. The hand's dice are left to the
// battle's own tap locks, which they show.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/BattleTutorial.h"
#include "story/GambleTutorial.h"
#include "story/TutorialHost.h"

struct TutorialStepLook;

class VsliceInstructions : public tw::Component, public BattleTutorial, public tw::StateSource {
 public:
  int tutorialStep = 0;
  tw::Ref<tw::TextLabel> tutorialText;
  tw::ObjectRef arrowPointer;
  tw::ObjectRef pointerObject;  // the pointing hand; the map parents it to a node
  tw::ObjectRef tutorialCircle, tutorialCircle2;
  tw::Ref<tw::TextLabel> tutorialButtonText;
  tw::Ref<tw::TextLabel> fraction;
  tw::ObjectRef textAndButton;
  tw::ObjectRef winNumber;  // kept for the overlay's wiring; nothing reads it
  tw::ObjectRef continueButton;
  std::string tutorialPhase;
  bool stackDiceRefreshOn = false;  // the script's stackDiceRefresh
  tw::Ref<TutorialGamble> gambleLogic;
  tw::Ref<TutorialBattle> battleBarManager;
  tw::ObjectRef gambleStartButton;
  // Progress marks: only tutorialFinishedGambleStart is set (by the gamble); none is read.
  bool tutorialFinishedMap = false, tutorialFinishedGambleStart = false,
       tutorialFinishedGambleWin = false, tutorialFinishedBattle = false,
       tutorialFinishedGamble = false;
  bool startMapBoss = false;
  tw::Ref<TutorialHost> host;  // the screen's modes, for the tap gate

  // Diagnostics: every phase asked for, the runTutorial and TutorialEnd calls.
  std::vector<std::string> phasesBegun;
  int tutorialRuns = 0;
  int tutorialEnds = 0;

  // stackDiceRefresh, the shown text and counter, the box's and NEXT's visibility and
  // pointerTarget are written by hand beside these.
  TW_STATE(VsliceInstructions, tutorialStep, tutorialPhase, startMapBoss, pointerObject,
           battleBarManager, gambleLogic, tutorialFinishedGambleStart, phasesBegun, tutorialRuns,
           tutorialEnds)

  void start() override;
  void update(float dt) override;

  // The first map's message for a new player; a returning one sees no box at all.
  void runTutorial();
  void BeginTutorial(const std::string& phase) override;
  void TutorialEnd() override;
  bool runThisTutorialPhase(const std::string& phase) override;
  int tutorialStepNow() const override { return tutorialStep; }
  void setTutorialStep(int step) override { tutorialStep = step; }
  bool stackDiceRefresh() const override { return stackDiceRefreshOn; }
  void clearStackDiceRefresh() override { stackDiceRefreshOn = false; }
  void battleTutorialWon() override;
  tw::GameObject& gameObject() const override { return Component::gameObject(); }

  // The NEXT button's tap: the next step of the current phase.
  void nextPressed();
  // The tap gate: false for a press on `o` while the shown step waits for another tap.
  bool acceptsPress(const tw::GameObject& o) const;

  // The object the pointer (else the first circle) points at, by the name one taps; "" none.
  std::string pointerTarget() const;
  std::string shownText() const;
  std::string shownCounter() const;
  bool boxShown() const;
  bool nextShown() const;

 private:
  struct Follow {
    std::string target;  // object name, "" none
    tw::Vec2 offset;
  };
  void apply(const TutorialStepLook& look);
  void stepEffects(int step);
  void place(tw::ObjectRef& o, Follow& f, const char* target, tw::Vec2 offset);
  void follow(tw::ObjectRef& o, const Follow& f);
  static void setShown(tw::ObjectRef& o, bool on);
  static bool shown(const tw::ObjectRef& o);
  void setCounter(const char* text);
  void fitText();
  void report(int step);
  bool mapPhase() const;

  Follow pointerFollow_, circleFollow_, circle2Follow_;
  std::string gateMode_;  // the mode the shown step belongs to, "" when it waits for nothing
};
