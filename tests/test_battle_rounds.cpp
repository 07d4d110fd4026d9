// The battle controller against a small fake run: the enemy's scaling, the draw's counters,
// perks, limits and prices, and the round: its timings, ties, crits, reflect and who falls
// first.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FakeBattleRun.h"
#include "TestEngine.h"
#include "battle/BattleBarManager.h"
#include "battle/DieSlotBehavior.h"
#include "items/ItemData.h"
#include "platform/Scene.h"
#include "screens/Build.h"
#include "screens/Screens.h"

namespace {

using FakeRun = FakeBattleRun;

struct Battle : ::testing::Test {
  TestEngine e;
  FakeRun* run = nullptr;
  BattleBarManager* b = nullptr;
  ItemData* dice = nullptr;

  void SetUp() override {
    registerGame(*e);
    run = build::object(*e, "Game Loop")->addComponent<FakeRun>();
    dice = build::object(*e, "ItemData")->addComponent<ItemData>();
    b = build::object(*e, "BattleBar")->addComponent<BattleBarManager>();
    b->gameLoop = run;
    b->theItemData = dice;
    b->diceBar = build::object(*e, "diceBar", {0, -1.2f, 0});
    b->d8Chance = 0;  // every die that misses the big sizes is a d6
    e.frames(1);      // created: a hand of five, out of battle
  }
  void seconds(float s) { e.frames(int(std::lround(s * 60))); }
  // Seconds until `done` holds, in frames of 1/60 s; -1 when it does not within `limit`.
  template <class F>
  float until(F done, float limit = 10) {
    for (int f = 0; f <= int(limit * 60); ++f) {
      if (done()) return float(f) / 60.0f;
      e.frames(1);
    }
    return -1;
  }
  DieSlotBehavior* slot(int n) {
    for (tw::GameObject* o : b->handSlots())
      if (auto* s = o->getComponent<DieSlotBehavior>(); s && s->slotNumber == n) return s;
    return nullptr;
  }
  int lastDrawnSize() const { return dice->playerDice.back().size; }
};

}  // namespace

TEST(BattleScaling, TheBalanceTableComesOutExactly) {
  struct Case {
    int world, level, g;
    bool boss;
    int health, power;
  };
  const Case cases[] = {
      {1, 1, 0, false, 5, 3},      {1, 1, 6, false, 11, 7},      {1, 2, 0, false, 22, 6},
      {1, 3, 0, false, 58, 12},    {2, 1, 0, false, 128, 24},    {3, 1, 0, false, 278, 72},
      {4, 4, 6, false, 1266, 364}, {8, 4, 6, false, 3892, 1068}, {1, 1, 5, true, 24, 6},
      {1, 2, 5, true, 100, 12},    {1, 3, 5, true, 345, 24},     {1, 4, 5, true, 450, 30},
      {2, 4, 5, true, 1248, 76},   {3, 4, 5, true, 1476, 190},   {5, 4, 5, true, 3310, 403},
      {8, 4, 5, true, 7076, 915},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world << "-" << c.level << " g " << c.g);
    auto s = BattleBarManager::scaleEnemy(c.world, c.level, c.g, c.boss, false);
    EXPECT_EQ(s.health, c.health);
    EXPECT_EQ(s.power, c.power);
  }
  // The battle tutorial's first fight has 20 hit points whatever the rule gives.
  for (int g : {0, 1, 6}) EXPECT_EQ(BattleBarManager::scaleEnemy(1, 1, g, false, true).health, 20);
}

TEST_F(Battle, TheNodeFactorIsTheVisitCountThenFiveForABossThenFourToSix) {
  for (int visited = 0; visited < 6; ++visited) {
    EXPECT_EQ(b->nodeFactor(visited, false), visited);
    EXPECT_EQ(b->nodeFactor(visited, true), 5);
  }
  for (bool boss : {false, true}) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(b->nodeFactor(6 + i % 3, boss));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
  }
}

TEST_F(Battle, TheDrawCountersFollowTheSizeDrawn) {
  b->destroyDiceHand();
  b->phase = "draw";
  b->nthD20SinceProc = 3;
  b->nthD10SinceProc = 2;
  b->d8Chance = 100;  // an eight-sided die keeps both counters
  b->drawDie(1, false);
  EXPECT_EQ(lastDrawnSize(), 8);
  EXPECT_EQ(b->nthD20SinceProc, 3);
  EXPECT_EQ(b->nthD10SinceProc, 2);
  b->d8Chance = 0;  // a six-sided die raises both
  b->drawDie(1, false);
  EXPECT_EQ(lastDrawnSize(), 6);
  EXPECT_EQ(b->nthD20SinceProc, 4);
  EXPECT_EQ(b->nthD10SinceProc, 3);
  b->pseudoD20Constant = 0.25f;  // 0.25 x 4 x 100 reaches 100: a twenty-sided die for sure
  b->drawDie(1, false);
  EXPECT_EQ(b->d20Chance, 100);
  EXPECT_EQ(lastDrawnSize(), 20);
  EXPECT_EQ(b->nthD20SinceProc, 1);
  EXPECT_EQ(b->nthD10SinceProc, 4);
}

// Five plus the round's two draws one; six draws none and leaves the counters and a waiting
// perk flag alone, which the next real draw pays out.
TEST_F(Battle, AFullHandDrawsNothingAndAPerkWaitsForARealDraw) {
  ASSERT_EQ(b->handSize, 5);
  b->phase = "draw";
  b->drawDie(2, false);
  EXPECT_EQ(b->handSize, 6);
  EXPECT_EQ(b->nthD20SinceProc, 7);  // five and one d6 since the start
  run->head.perkActive = true;       // say the hero's bar just showed damage ("Fighter")
  b->drawDie(2, false);
  EXPECT_EQ(b->handSize, 6);
  EXPECT_EQ(b->nthD20SinceProc, 7);
  EXPECT_TRUE(run->head.perkActive);
  b->phase = "player";
  b->startRoll(slot(1), 0.15f);
  b->phase = "draw";
  b->drawDie(1, false);
  EXPECT_FALSE(run->head.perkActive);
  EXPECT_EQ(b->nthD20SinceProc, 7 + 5 + 1);  // the perk's five, then this d6's one
}

TEST_F(Battle, RedrawsCostTwoFourEightAndTwoAgainNextBattle) {
  b->setUpBattle(0, 0, false);
  b->phase = "player";
  for (int i = 0; i < 3; ++i) b->discardAndDraw();
  EXPECT_EQ(run->gemsPaid, (std::vector<int>{2, 4, 8}));
  EXPECT_EQ(b->drawCost, 16);
  EXPECT_EQ(b->handSize, 5);
  b->phase = "enemy";  // outside the hero's turn: nothing is paid or drawn
  b->discardAndDraw();
  EXPECT_EQ(run->gemsPaid.size(), 3u);
  EXPECT_EQ(b->redrawTier, 5);
  b->setUpBattle(0, 0, false);
  EXPECT_EQ(b->drawCost, 2);
  EXPECT_EQ(b->redrawTier, 1);
  run->gems = 1;  // too few: the gem store opens, in the hero's turn only
  b->phase = "player";
  b->discardAndDraw();
  EXPECT_EQ(run->storeOpened, 1);
  EXPECT_EQ(run->gemsPaid.size(), 3u);
}

// One round that the hero wins, step by step, with the delays between the steps.
TEST_F(Battle, ARoundRunsOnItsTimings) {
  b->setUpBattle(0, 0, false);
  b->enemyPermBonusRoll = -100;  // the hero wins whatever the dice show
  const int health = b->enemyHealthCurrent = b->enemyHealthMax = 100;
  EXPECT_NEAR(until([&] { return b->enemy1Die.get() != nullptr; }), 1.0f, 0.02f);
  EXPECT_NEAR(until([&] { return b->currentEnemyDieCount == 1; }), 0.30f, 0.02f);
  EXPECT_NEAR(until([&] { return b->phase == "player"; }), 0.30f, 0.02f);
  b->dieClicked(slot(1));
  EXPECT_EQ(b->phase, "rolling");
  EXPECT_NEAR(until([&] { return b->phase == "player"; }), 0.30f, 0.02f);
  EXPECT_GT(b->playerRoll, 0);
  b->dieClicked(slot(1));
  // Lands after 0.3 s; the lead's banner shows 0.5 s later.
  EXPECT_NEAR(until([&] { return b->whoIsWinning == "player"; }), 0.30f + 0.5f, 0.02f);
  EXPECT_NEAR(until([&] { return b->phase == "attack"; }), 1.0f, 0.02f);
  EXPECT_NEAR(until([&] { return b->phase == "playerAttack"; }), 1.0f, 0.02f);
  EXPECT_NEAR(until([&] { return b->enemyHealthCurrent < health; }), 0.7f, 0.02f);
  EXPECT_EQ(b->enemyHealthCurrent, health - run->power);
  // 0.5 s to the end of the turn, 1 s to the next round's enemy throw 1 s later.
  EXPECT_NEAR(until([&] { return b->currentPlayerDieCount == 0; }), 1.5f, 0.02f);
  EXPECT_EQ(b->phase, "enemy");
}

TEST_F(Battle, ATieStartsANewRoundAtOnceWithNoDamage) {
  b->setUpBattle(0, 0, false);
  run->weapon.prefix = "Breaker";
  until([&] { return b->phase == "player"; });
  const int enemy = b->enemyHealthCurrent, hero = run->health;
  b->currentPlayerDieCount = 2;
  b->playerRoll = b->enemyTotal();
  b->checkForWinner();
  EXPECT_TRUE(b->tie);
  EXPECT_EQ(b->phase, "enemy");  // the next round is drawing already
  EXPECT_EQ(b->currentPlayerDieCount, 0);
  EXPECT_TRUE(run->weapon.perkActive);
  seconds(3);
  EXPECT_EQ(b->enemyHealthCurrent, enemy);
  EXPECT_EQ(run->health, hero);
}

TEST_F(Battle, ACritDoublesTheHerosStrikeAndRaisesTheEnemysByHalf) {
  b->setUpBattle(0, 0, false);
  struct Case {
    bool crit;
    int enemyPower, heroHit, enemyHit;
  };
  // Halves of the enemy's 1.5 go to even: 7.5 up to 8, 4.5 down to 4.
  for (const Case c : {Case{false, 5, 6, 5}, Case{true, 5, 12, 8}, Case{true, 3, 12, 4}}) {
    SCOPED_TRACE(std::to_string(c.crit) + " " + std::to_string(c.enemyPower));
    b->enemyHealthCurrent = b->enemyHealthMax = 100;
    run->health = 40;
    b->enemyPower = c.enemyPower;
    b->playerBonusDamage = 1;
    b->playerCritting = b->enemyCritting = c.crit;
    b->finishPlayerAttack();
    EXPECT_EQ(b->enemyHealthCurrent, 100 - c.heroHit);
    b->finishEnemyAttack();
    EXPECT_EQ(run->health, 40 - c.enemyHit);
    b->cancelInvoke();
  }
}

TEST_F(Battle, AReflectAnswersOnlyTheNextEnemyStrike) {
  b->setUpBattle(0, 0, false);
  b->enemyHealthCurrent = b->enemyHealthMax = 100;
  b->enemyPower = 6;
  b->reflect = true;
  b->reflectValue = 1.5f;
  b->finishEnemyAttack();
  EXPECT_EQ(b->enemyHealthCurrent, 91);
  EXPECT_FALSE(b->reflect);
  b->finishEnemyAttack();
  EXPECT_EQ(b->enemyHealthCurrent, 91);
  EXPECT_EQ(run->health, 40 - 12);
}

// A reflected strike that fells both: the enemy is tested first, so the battle is won.
TEST_F(Battle, WhenBothFallTheEnemyIsTestedFirst) {
  b->setUpBattle(0, 0, false);
  b->enemyHealthCurrent = 6;
  b->enemyPower = 6;
  run->health = 6;
  b->reflect = true;
  b->finishEnemyAttack();
  EXPECT_EQ(b->checkForDeath(), "enemy");
  EXPECT_GE(until([&] { return run->wins == 1; }, 10), 0);  // after the reward drop
  EXPECT_EQ(run->finalDeaths, 0);
}

// The tutorial battle ends with the super attack: it clears the lesson's locks and flags, and
// the fight goes on with a fresh hand of five. Outside the hero's turn the meter does nothing.
TEST_F(Battle, TheTutorialsSuperAttackEndsTheLessonAndDealsAFreshHand) {
  b->setUpBattle(0, 0, false);
  until([&] { return b->phase == "player"; });
  b->battleTutorialOngoing = true;
  b->tutorialBattleRoundCount = 4;
  b->enemyHealthCurrent = 1000;  // the fight goes on after the super attack
  b->setAllSlotLocks(true);
  b->updateUltimateBar(100);
  ASSERT_TRUE(b->ultimateAvailable);
  b->phase = "enemy";
  b->castUltimate();
  EXPECT_TRUE(b->ultimateAvailable);
  b->phase = "player";
  b->castUltimate();
  EXPECT_EQ(b->phase, "ultimate");
  EXPECT_FALSE(b->battleTutorialOngoing);
  EXPECT_TRUE(b->battle2TutorialOngoing);
  EXPECT_TRUE(b->placePointerOnGamble);
  EXPECT_FALSE(b->dieSlot1Locked || b->dieSlot5Locked);
  EXPECT_EQ(b->ultimatePointsCurrent, 0);
  seconds(3.6f);
  EXPECT_EQ(b->handSize, 5);
}
