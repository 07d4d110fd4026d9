// The gamble chest on the real "Gameplay" screen: goal ranges, hits and misses at the range's
// ends, the chance shown, roll prices and the gem store, keeping versus risking a prize, and the
// boss gamble leading on to the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/GameLoop.h"
#include "loot/GambleButtons.h"
#include "loot/GambleLogic.h"
#include "loot/GemStore.h"
#include "map/NodeBehavior.h"
#include "platform/Animator.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

namespace {

// The six chests: lowest end drawn from lo..hi, and the range's width above it.
struct ChestRange {
  int chest, lo, hi, width;
};
const ChestRange kRanges[] = {{1, 2, 7, 5},  {2, 2, 9, 3},  {3, 2, 9, 3},
                              {4, 2, 10, 2}, {5, 2, 10, 2}, {6, 2, 11, 1}};

TEST(GambleRules, GoalRangeOfEachChest) {
  TestEngine e;
  auto* g = e->scene().createObject("Gamble")->addComponent<GambleLogic>();
  g->gambleTutorialOn = false;
  for (const ChestRange& c : kRanges) {
    std::vector<bool> seen(13, false);
    for (int i = 0; i < 400; ++i) {
      auto [lo, hi] = g->drawGoalRange(c.chest, e->random());
      ASSERT_GE(lo, c.lo) << c.chest;
      ASSERT_LE(lo, c.hi) << c.chest;
      ASSERT_EQ(hi - lo, c.width) << c.chest;
      ASSERT_LE(hi, 12) << c.chest;
      seen[std::size_t(lo)] = true;
    }
    for (int lo = c.lo; lo <= c.hi; ++lo)
      EXPECT_TRUE(seen[std::size_t(lo)]) << c.chest << " " << lo;
  }
  // The guided gamble fixes chests 1 and 2.
  g->gambleTutorialOn = true;
  EXPECT_EQ(g->drawGoalRange(1, e->random()), (std::pair{6, 11}));
  g->gambleTutorialRound = 1;
  EXPECT_EQ(g->drawGoalRange(2, e->random()), (std::pair{5, 10}));
}

TEST(GambleRules, ChanceIsTheShareOfThe36Throws) {
  struct Row {
    int lo, hi, ways;
  } rows[] = {{2, 12, 36}, {7, 7, 6},   {2, 7, 21}, {12, 12, 1},
              {6, 8, 16},  {11, 12, 3}, {13, 13, 0}};
  for (auto r : rows) EXPECT_EQ(GambleLogic::waysToRoll(r.lo, r.hi), r.ways) << r.lo << "-" << r.hi;
}

class Gamble : public ::testing::Test {
 protected:
  Gamble() { registerGame(*e); }

  // A run past its first boss, continued in world 3, with `gems`.
  GameLoop* continued(int gems = 30) {
    e->loadScreen("Gameplay");
    e.frames(2);
    e->prefs().setInt("beatFirstBoss", 1);
    e->prefs().setInt("gambleTutorialFinished", 1);
    e->prefs().setInt("InventoryTutorialFinished", 1);
    e->prefs().setInt("worldLevel", 3);
    e->prefs().setInt("currentLevel", 2);
    e->prefs().setInt("gems", gems);
    e->loadScreen("Gameplay");
    e.frames(2);
    tw::GameObject* o = e->scene().find("Game Loop");
    game = o ? o->getComponent<GameLoop>() : nullptr;
    return game;
  }
  GambleLogic* open() {
    auto* n = e->scene().createObject("Node gamble")->addComponent<NodeBehavior>();
    n->nodeType = "gamble";
    game->gambleStart(n, false);
    e.frames(1);
    return game->theGambleScript.get();
  }
  RightButtonGambleScript* right() {
    return e->scene().find("gambleRightBTN")->getComponent<RightButtonGambleScript>();
  }
  LeftButtonGambleScript* left() {
    return e->scene().find("gambleLeftBTN")->getComponent<LeftButtonGambleScript>();
  }
  // Taps the right button with the chest's goal set to lo..hi, and waits out the roll.
  void roll(GambleLogic* g, int lo, int hi) {
    g->goalMin = lo;
    g->goalMax = hi;
    right()->onPress();
    e.frames(120);
  }
  void waitAutoRoll(GambleLogic* g, int lo, int hi) {
    e.frames(2);
    g->goalMin = lo;
    g->goalMax = hi;
    e.frames(130);
  }

  TestEngine e;
  GameLoop* game = nullptr;
};

TEST_F(Gamble, ATotalOnEitherEndOfTheRangeWinsAndOneOutsideMisses) {
  ASSERT_TRUE(continued());
  GambleLogic* g = open();
  ASSERT_TRUE(g);
  struct Row {
    int lo, hi, total;
    bool hit;
  } rows[] = {{5, 8, 5, true},    {5, 8, 8, true}, {5, 8, 4, false}, {5, 8, 9, false},
              {12, 12, 12, true}, {2, 7, 2, true}, {2, 7, 8, false}};
  for (auto r : rows) {
    g->gambleWinPhase = g->hasPrize = false;
    g->goalMin = r.lo;
    g->goalMax = r.hi;
    g->current = r.total;
    g->determineResults();
    e.frames(2);
    EXPECT_EQ(g->gambleWinPhase, r.hit) << r.total << " in " << r.lo << "-" << r.hi;
    EXPECT_EQ(g->hasPrize, r.hit) << r.total;
    EXPECT_EQ(g->resultsBanner->currentState(), r.hit ? "ResultWinner" : "ResultLose");
  }
}

TEST_F(Gamble, FirstRollIsFreeAgainCostsAndAShortPurseOpensTheGemStore) {
  ASSERT_TRUE(continued());
  const int cost = game->gambleRollCost;
  ASSERT_GT(cost, 0);
  game->gemCount = 3 * cost - 1;  // two AGAINs, and one gem short of a third
  GambleLogic* g = open();
  e.frames(1);
  EXPECT_EQ(right()->buttonText->text, "ROLL!");
  roll(g, 13, 13);  // a miss, free
  EXPECT_EQ(game->gemCount, 3 * cost - 1);
  e.frames(1);
  EXPECT_EQ(right()->buttonText->text, "AGAIN    " + std::to_string(cost));
  EXPECT_EQ(left()->buttonText->text, "STOP");
  roll(g, 13, 13);
  EXPECT_EQ(game->gemCount, 2 * cost - 1);
  roll(g, 13, 13);
  EXPECT_EQ(game->gemCount, cost - 1);
  // Too few gems left: the tap rolls nothing and the gem store opens over the gamble.
  right()->onPress();
  e.frames(2);
  EXPECT_EQ(game->gemCount, cost - 1);
  EXPECT_FALSE(g->currentlyRolling);
  EXPECT_EQ(game->modes().top(), "gemStore");
  EXPECT_EQ(game->gemStoreScript->enteredStoreFrom, "gamble");
  EXPECT_FLOAT_EQ(g->transform().position().x, -6);
  // Leaving the store brings the gamble back where it was.
  game->gemStoreScript->ExitStore();
  e.frames(2);
  EXPECT_EQ(game->modes().top(), "gamble");
  EXPECT_FLOAT_EQ(g->transform().position().x, 0);
  EXPECT_EQ(g->lootTier, 1);
  EXPECT_FALSE(g->gambleRoundStart);
}

TEST_F(Gamble, KeptPrizeGoesFirstIntoTheInventoryUnequipped) {
  ASSERT_TRUE(continued());
  game->playerInventory.push_back(item());
  const auto head = game->headSlot.savedForm();
  GambleLogic* g = open();
  roll(g, 2, 12);
  ASSERT_TRUE(g->hasPrize);
  const item prize = g->items[0];
  EXPECT_EQ(g->currentPrize, prize);
  e.frames(1);
  EXPECT_EQ(left()->buttonText->text, "KEEP");
  EXPECT_EQ(right()->buttonText->text, "NEXT PRIZE");
  left()->onPress();
  ASSERT_EQ(game->playerInventory.size(), 2u);
  EXPECT_EQ(game->playerInventory.front().savedForm(), prize.savedForm());
  EXPECT_EQ(game->headSlot.savedForm(), head);
  EXPECT_FALSE(game->inGambleScreen);
  EXPECT_EQ(game->modes().top(), "map");
  // Saved with the run.
  auto saved = e->save().getStrings("inventorySave");
  ASSERT_GE(saved.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + 7), prize.savedForm());
}

TEST_F(Gamble, RiskingAPrizeMovesOnForFreeAndAMissThenEndsWithNothing) {
  ASSERT_TRUE(continued());
  GambleLogic* g = open();
  roll(g, 2, 12);
  ASSERT_TRUE(g->hasPrize);
  const int gems = game->gemCount;
  right()->onPress();  // NEXT PRIZE: the next chest rolls by itself, free
  EXPECT_FALSE(g->hasPrize);
  EXPECT_EQ(g->lootTier, 2);
  EXPECT_FLOAT_EQ(right()->transform().localScale.x, 0);
  waitAutoRoll(g, 13, 13);
  EXPECT_EQ(game->gemCount, gems);
  EXPECT_FALSE(g->gambleWinPhase);
  e.frames(1);
  EXPECT_EQ(left()->buttonText->text, "STOP");
  left()->onPress();
  EXPECT_TRUE(game->playerInventory.empty());
  EXPECT_FALSE(game->inGambleScreen);
}

TEST_F(Gamble, AHitOnTheSixthChestLeavesOnlyKeep) {
  ASSERT_TRUE(continued());
  GambleLogic* g = open();
  roll(g, 2, 12);
  for (int chest = 2; chest <= 6; ++chest) {
    right()->onPress();
    waitAutoRoll(g, 2, 12);
    ASSERT_EQ(g->lootTier, chest);
    ASSERT_TRUE(g->hasPrize) << chest;
  }
  e.frames(1);
  EXPECT_FLOAT_EQ(right()->transform().localScale.x, 0);
  EXPECT_EQ(left()->buttonText->text, "KEEP");
  EXPECT_GE(g->currentPrize.rarity, 6);
}

TEST_F(Gamble, BossGambleLeadsOnToTheNextLevel) {
  ASSERT_TRUE(continued());
  game->battleWon(true, false);
  GambleLogic* g = game->theGambleScript.get();
  ASSERT_TRUE(g->isBossGamble);
  EXPECT_TRUE(g->bossBG->activeSelf());
  EXPECT_FALSE(g->BG->activeSelf());
  roll(g, 2, 12);
  left()->onPress();  // KEEP
  EXPECT_EQ(e->pendingScreen(), "Cutscenes");
  EXPECT_EQ(e->prefs().getInt("currentLevel"), 3);
  EXPECT_FLOAT_EQ(g->transform().position().x, 0);  // a boss gamble is not moved away
  EXPECT_EQ(e->save().getStrings("inventorySave").size(), 7u);
}

TEST_F(Gamble, TheFirstGambleIsGuided) {
  ASSERT_TRUE(continued());
  e->prefs().setInt("gambleTutorialFinished", 0);
  GambleLogic* g = open();
  ASSERT_TRUE(g->gambleTutorialOn);
  EXPECT_EQ(std::pair(g->goalMin, g->goalMax), std::pair(6, 11));
  const int gems = game->gemCount;
  right()->onPress();
  e.frames(120);
  EXPECT_EQ(std::pair(g->gambleDice1, g->gambleDice2), std::pair(2, 6));
  ASSERT_TRUE(g->hasPrize);
  left()->onPress();  // locked: the guide asks for the next prize
  EXPECT_TRUE(g->hasPrize);
  right()->onPress();  // NEXT PRIZE
  e.frames(130);
  EXPECT_EQ(std::pair(g->goalMin, g->goalMax), std::pair(5, 10));
  EXPECT_EQ(std::pair(g->gambleDice1, g->gambleDice2), std::pair(5, 6));
  EXPECT_FALSE(g->gambleWinPhase);
  left()->onPress();  // locked: the guide asks to roll again
  EXPECT_TRUE(game->inGambleScreen);
  right()->onPress();  // AGAIN, paid
  e.frames(120);
  EXPECT_EQ(game->gemCount, gems - game->gambleRollCost);
  EXPECT_EQ(std::pair(g->gambleDice1, g->gambleDice2), std::pair(2, 4));
  ASSERT_TRUE(g->hasPrize);
  EXPECT_FALSE(g->gambleTutorialOn);
  EXPECT_EQ(e->prefs().getInt("gambleTutorialFinished"), 1);
  right()->onPress();  // locked: the guide asks to keep it
  EXPECT_EQ(g->lootTier, 2);
  left()->onPress();
  EXPECT_EQ(game->playerInventory.size(), 1u);
}

TEST_F(Gamble, SixthChestHoldsASetItemAboutOnceInFourFromWorldThree) {
  ASSERT_TRUE(continued());
  GambleLogic* g = game->theGambleScript.get();
  int sets = 0;
  for (int i = 0; i < 400; ++i) {
    g->rollItems();
    for (int chest = 1; chest <= 5; ++chest)
      ASSERT_EQ(g->items[std::size_t(chest - 1)].rarity, chest);
    if (g->items[5].rarity == 7) {
      ++sets;
      EXPECT_NE(g->items[5].slot, "book");
    } else {
      ASSERT_EQ(g->items[5].rarity, 6);
    }
  }
  // 100 expected; 60..140 is more than five standard deviations either way.
  EXPECT_GT(sets, 60);
  EXPECT_LT(sets, 140);
}

}  // namespace
