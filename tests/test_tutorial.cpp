// The guided first run on the real "Gameplay" screen: every step of the script as one table,
// the pause gate for a player who fell between the draw lesson and the next win, and the
// returning player's box.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "core/GameLoop.h"
#include "map/NodeBehavior.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "screens/Screens.h"
#include "story/PauseMenu.h"
#include "story/TutorialSteps.h"
#include "story/VsliceInstructions.h"

namespace {

class Tutorial : public ::testing::Test {
 protected:
  Tutorial() { registerGame(*e); }

  GameLoop* load() {
    e->loadScreen("Gameplay");
    e.frames(2);
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  VsliceInstructions& script() {
    tw::GameObject* o = e->scene().find("Tutorial");
    return *o->getComponent<VsliceInstructions>();
  }
  bool pauseAllowed() {
    tw::GameObject* o = e->scene().find("pauseBTN");
    return o && o->getComponent<PauseButtonBehavior>()->allowed();
  }
  NodeBehavior* enemyNode() {
    auto* n = e->scene().createObject("Node enemy")->addComponent<NodeBehavior>();
    n->nodeType = "enemy";
    n->columnNumber = 2;
    return n;
  }
  tw::Preferences& prefs() { return e->prefs(); }

  TestEngine e;
};

// What one step shows and waits for. `waits` is the tap it waits for: NEXT, or the name of what
// the hand (else the first circle) points at. `flag` is the chapter flag the step stores.
struct StepCase {
  const char* phase;
  int step;       // the step asked for
  int stepAfter;  // tutorialStep once it is shown
  const char* text;
  const char* counter;
  const char* waits;
  const char* flag;  // "" none
};

const StepCase kSteps[] = {
    {"overworld", 0, 0, "Tap the enemy to begin your quest.", "1/1", "Node 1", ""},
    {"battle", 0, 0, "Damage your enemy by scoring above his roll.", "1/3", "continueButton",
     "movementTutorialFinished"},
    {"battle", 1, 1, "Raise your score by rolling dice.", "2/3", "DieSlot 5", ""},
    {"battle", 2, 2, "Great! Roll again to finish the round", "3/3", "DieSlot 4", ""},
    {"battle", 3, 3, "Colored dice cast spells after you roll twice.", "1/4", "continueButton", ""},
    {"battle", 4, 6, "Roll your red dice to cast fire.", "2/4", "DieSlot 5", ""},
    {"battle", 6, 6, "Roll your red dice to cast fire.", "4/5", "DieSlot 5", ""},
    {"battle", 7, 7, "Roll your yellow dice to cast shield.", "5/5", "DieSlot 4", ""},
    {"battle", 8, 9, "Ahh!! The enemy rolled so high.", "1/3", "continueButton", ""},
    {"battle", 10, 10, "Bad luck charges your SUPER.\nUse it to win.", "3/3", "LimitMeter",
     "battleTutorialFinished"},
    {"mapGamble", 0, 0, "On Chance islands you can win powerful loot.", "1/2", "Node 2", ""},
    {"gamble", 1, 2, "Win the first item by rolling between the numbers.", "2/4", "gambleRightBTN",
     ""},
    {"gamble", 3, 3, "Nice Win!\nBut let's try for better loot.", "1/1", "gambleRightBTN", ""},
    {"gamble", 4, 4, "So close! Spend a gem to try again.", "1/1", "gambleRightBTN", ""},
    {"gamble", 5, 5, "Nice roll. This item is great. Keep it.", "1/1", "gambleLeftBTN",
     "gambleTutorialFinished"},
    {"battle2", 0, 0, "You can also use gems to draw a new hand of dice, try that now.", "1/2",
     "drawButton", ""},
    {"battle2", 1, 1, "Tap your big new dice to defeat your enemy!", "2/4", "DieSlot 1",
     "Battle2TutorialFinished"},
    {"map2", 3, 3, "Defeat enemies for more damage, health and gems.", "1/2", "Node 3",
     "Map2TutorialFinished"},
    {"map3", 7, 7, "Beat the boss to move on to the next level!", "1/2", "Node 4",
     "Map3TutorialFinished"},
};

TEST_F(Tutorial, EveryStepShowsItsMessageCounterAndTapAndStoresItsFlag) {
  load();
  VsliceInstructions& v = script();
  // Each row follows the one before, as a first run meets them (the counters of steps 4 and
  // 5 of the gamble are the ones step 3 left).
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(std::string(c.phase) + " step " + std::to_string(c.step));
    if (*c.flag) prefs().setInt(c.flag, 0);
    v.tutorialStep = c.step;
    v.BeginTutorial(c.phase);
    EXPECT_EQ(v.tutorialStep, c.stepAfter);
    EXPECT_EQ(v.tutorialPhase, c.phase);
    EXPECT_TRUE(v.boxShown());
    EXPECT_EQ(v.shownText(), c.text);
    EXPECT_EQ(v.shownCounter(), c.counter);
    const bool next = std::string(c.waits) == "continueButton";
    EXPECT_EQ(v.nextShown(), next);
    if (!next) {
      EXPECT_EQ(v.pointerTarget(), c.waits);
    }
    if (*c.flag) {
      EXPECT_EQ(prefs().getInt(c.flag), 1);
    }
  }
  // Every step of the script is in the table above.
  EXPECT_EQ(tutorialSteps().size(), std::size(kSteps) - 1);  // battle 4 is step 6 shown at once
}

TEST_F(Tutorial, NextShowsTheFollowingStepAndUnknownStepsChangeNothing) {
  load();
  VsliceInstructions& v = script();
  v.tutorialStep = 8;
  v.BeginTutorial("battle");
  v.nextPressed();  // 9 + 1
  EXPECT_EQ(v.tutorialStep, 10);
  EXPECT_EQ(v.shownText(), "Bad luck charges your SUPER.\nUse it to win.");
  const std::string shown = v.shownText();
  for (const char* phase : {"battle", "gamble", "nowhere"}) {
    v.tutorialStep = 42;
    v.BeginTutorial(phase);
    EXPECT_EQ(v.shownText(), shown) << phase;
  }
  v.TutorialEnd();
  EXPECT_FALSE(v.boxShown());
  EXPECT_EQ(v.pointerTarget(), "");
}

// A player who did the draw lesson and then fell (or closed the game) before the next win
// lost startMapBoss with the screen; the next won fight still shows the boss hint, and from
// then on the pause button opens. Beating the first boss opens it too.
TEST_F(Tutorial, PauseOpensAfterTheNextWinWhenTheDrawLessonWasDoneBeforeAFall) {
  prefs().setInt("Battle2TutorialFinished", 1);
  prefs().setInt("playerDied", 1);
  GameLoop* g = load();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(script().startMapBoss);
  EXPECT_FALSE(pauseAllowed());
  g->battleStart(enemyNode());
  g->battleWon(false, false);
  EXPECT_EQ(script().tutorialPhase, "map3");
  EXPECT_EQ(prefs().getInt("Map3TutorialFinished"), 1);
  EXPECT_TRUE(pauseAllowed());

  prefs().setInt("Map3TutorialFinished", 0);
  prefs().setInt("beatFirstBoss", 1);
  load();
  EXPECT_TRUE(pauseAllowed());
  prefs().setInt("beatFirstBoss", 0);
  prefs().setInt("Battle2TutorialFinished", 0);
  load();
  EXPECT_FALSE(pauseAllowed());
}

// The returning player's box was "parked" at (-2, 1.15), still inside a 16:9 frame: it is
// hidden instead, and nothing waits for a tap.
TEST_F(Tutorial, AReturningPlayerSeesNoBox) {
  load();
  prefs().setInt("beatFirstBoss", 1);
  prefs().setInt("movementTutorialFinished", 1);
  load();
  VsliceInstructions& v = script();
  EXPECT_GE(v.tutorialRuns, 1);
  EXPECT_FALSE(v.boxShown());
  EXPECT_EQ(v.textAndButton->transform().localScale.x, 0);
  EXPECT_EQ(v.pointerTarget(), "");
  EXPECT_TRUE(v.acceptsPress(*e->scene().find("MapStoreButton")));
}

}  // namespace
