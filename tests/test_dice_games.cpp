// The two dice games: the dice pick's goal and its win at either bound, the high roll's rising
// minimum, and that playing them from the pause menu never changes the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/GameLoop.h"
#include "loot/DicePickLogic.h"
#include "loot/GambleHighRoll.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

namespace {

struct DiceGames : ::testing::Test {
  DiceGames() { registerGame(*e); }
  template <class T>
  T* on(const std::string& screen) {
    e->loadScreen(screen);
    e.frames(2);
    return e->scene().findComponent<T>();
  }
  void press(const std::string& name) {
    tw::GameObject* o = e->scene().find(name);
    ASSERT_TRUE(o) << name;
    for (auto& c : o->components()) c->onPress();
    e.frames(1);
  }
  TestEngine e;
};

TEST_F(DiceGames, DicePickWinsOnEitherBoundAndASecondPressOnlyQuits) {
  DicePickLogic* d = on<DicePickLogic>("DicePick");
  ASSERT_TRUE(d);
  EXPECT_GE(d->dicePickGoalMin, 10);
  EXPECT_LE(d->dicePickGoalMin, 35);
  EXPECT_EQ(d->dicePickGoalMax, d->dicePickGoalMin + 3);
  EXPECT_EQ(d->gems, 10);
  EXPECT_EQ(d->dicePickCurrentRollTextUi->text, "??");
  const int lo = d->dicePickGoalMin, hi = d->dicePickGoalMax;
  // The message says what the numbers say: a win inside the goal, "So close!" only within 3
  // of it, else which way the throw missed.
  struct Row {
    int total;
    bool win;
    const char* message;
  } rows[] = {{lo, true, "YOU WON!"},       {hi, true, "YOU WON!"},
              {lo - 1, false, "So close!"}, {hi + 1, false, "So close!"},
              {lo - 3, false, "So close!"}, {hi + 3, false, "So close!"},
              {lo - 4, false, "Too low!"},  {hi + 4, false, "Too high!"},
              {lo - 10, false, "Too low!"}, {hi + 10, false, "Too high!"}};
  for (auto r : rows) {
    d->winPhase = false;
    d->dicePickCurrent = r.total;
    d->DicePickCheckWin();
    EXPECT_EQ(d->winPhase, r.win) << r.total;
    EXPECT_EQ(d->playerMSGText->text, r.message) << r.total;
  }
  // The throw: the four dice tumble 0.6 to 1 s and land, and only then does it count.
  press("startAndQuitBTN");
  EXPECT_TRUE(d->rolling);
  EXPECT_FALSE(d->started);
  EXPECT_EQ(d->dicePickCurrentRollTextUi->text, "??");
  tw::GameObject* d20 = e->scene().find("D20 Pick")->findChild("Die");
  e.frames(20);
  EXPECT_NE(d20->transform().localRotation, 0.0f) << "the dice turn as they tumble";
  e.frames(40);
  EXPECT_FALSE(d->rolling);
  EXPECT_TRUE(d->started);
  EXPECT_EQ(d20->transform().localRotation, 0.0f) << "and land upright";
  EXPECT_EQ(d->d20Text->text, std::to_string(d->d20Pick));
  EXPECT_EQ(d->dicePickCurrent, d->d6Pick + d->d8Pick + d->d10Pick + d->d20Pick);
  EXPECT_EQ(d->startAndQuitButton->text, "QUIT");
  const int total = d->dicePickCurrent;
  press("startAndQuitBTN");
  EXPECT_EQ(d->playerMSGText->text, "You Quit");
  EXPECT_EQ(d->dicePickCurrent, total);
}

TEST_F(DiceGames, HighRollMinimumRisesWithEachWinAndStaysAtTenFromTierSix) {
  const int want[] = {6, 7, 8, 9, 9, 10, 10, 10};
  for (int tier = 1; tier <= 8; ++tier) EXPECT_EQ(GambleHighRoll::minimumFor(tier), want[tier - 1]);

  GambleHighRoll* h = on<GambleHighRoll>("HighRoll");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->goalText->text, "Goal 6+");
  EXPECT_EQ(h->gemsText->text, "Gems 10");
  EXPECT_EQ(h->lootTierText->text, "Loot Level 1");
  int equalWins = 0;
  for (int i = 0; i < 60; ++i) {
    const int goal = h->goalMin, tier = h->lootTier, gems = h->gems;
    press("highRollRollBTN");
    EXPECT_TRUE(h->rolling);
    press("highRollRollBTN");  // a second tap while the dice tumble throws nothing more
    e.frames(48);              // they land 0.8 s after the tap, and the throw counts then
    ASSERT_FALSE(h->rolling);
    if (h->current < goal) {
      EXPECT_EQ(h->gems, gems - 1);
      EXPECT_EQ(h->playerMSGText->text, "Try Again!");
      continue;
    }
    equalWins += h->current == goal;
    // The win is shown against the goal it beat; the goal rises 1.2 s later.
    EXPECT_EQ(h->playerMSGText->text, "YOU WON!");
    EXPECT_EQ(h->goalMin, goal);
    EXPECT_EQ(h->lootTier, tier);
    e.frames(73);
    EXPECT_EQ(h->lootTier, tier + 1);
    EXPECT_EQ(h->goalMin, GambleHighRoll::minimumFor(tier + 1));
    EXPECT_EQ(h->gems, gems);
  }
  EXPECT_GT(equalWins, 0);
}

TEST_F(DiceGames, PlayingFromThePauseMenuNeverTouchesTheRun) {
  e->loadScreen("Gameplay");
  e.frames(2);
  e->prefs().setInt("beatFirstBoss", 1);
  e->prefs().setInt("Map3TutorialFinished", 1);
  e->prefs().setInt("gems", 37);
  e->loadScreen("Gameplay");
  e.frames(2);
  GameLoop* g = e->scene().findComponent<GameLoop>();
  ASSERT_TRUE(g);
  g->playerInventory.push_back(item("body", 3, 2, 0, 0, 0, "yes"));
  g->saveStats();
  const auto inventory = e->save().getStrings("inventorySave");
  const int gems = e->prefs().getInt("gems");
  ASSERT_EQ(gems, 37);

  press("pauseBTN");
  press("diceGamesBTN");
  e.frames(2);
  ASSERT_EQ(e->currentScreen(), "DicePick");
  press("startAndQuitBTN");
  press("highRollBTN");
  e.frames(2);
  ASSERT_EQ(e->currentScreen(), "HighRoll");
  for (int i = 0; i < 8; ++i) {
    press("highRollRollBTN");
    e.frames(130);  // the throw lands, and a win's goal rises
  }
  press("diceGamesBackBTN");
  e.frames(3);
  ASSERT_EQ(e->currentScreen(), "Gameplay");
  EXPECT_EQ(e->prefs().getInt("gems"), gems);
  EXPECT_EQ(e->save().getStrings("inventorySave"), inventory);
  g = e->scene().findComponent<GameLoop>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->gemCount, gems);
  ASSERT_EQ(g->playerInventory.size(), 1u);
}

}  // namespace
