// The end of a fight: what a victory pays by world and level, the reward chest, and the hero's
// one revive per run (for 5 gems or a rewarded video) before the run ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TestEngine.h"
#include "app/Driver.h"
#include "battle/BattleBarManager.h"
#include "battle/RewardTable.h"
#include "battle/battleChestBehavior.h"
#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "loot/MapStoreButton.h"
#include "map/NodeBehavior.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/QueuedRewardedVideo.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "screens/Screens.h"

namespace {

TEST(RewardTable, PowerAndHealthByWorldAndLevel) {
  const struct {
    int world, level, power, health;
  } cases[] = {
      {1, 1, 1, 1},  {1, 2, 2, 4},  {1, 4, 2, 4},  {2, 1, 4, 10}, {2, 3, 5, 12}, {3, 1, 7, 18},
      {3, 2, 8, 20}, {4, 4, 8, 20}, {5, 1, 8, 22}, {5, 2, 9, 24}, {8, 4, 9, 24}, {9, 1, 8, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.world) + "-" + std::to_string(c.level));
    EXPECT_EQ(rewards::powerDrop(c.world, c.level), c.power);
    EXPECT_EQ(rewards::healthDrop(c.world, c.level), c.health);
  }
}

TEST(RewardTable, BossGemsByLevelAndRollPrice) {
  const struct {
    int level, cost, gems;
  } cases[] = {{1, 1, 6}, {3, 1, 6}, {2, 4, 6}, {4, 1, 12}, {4, 2, 24}, {4, 4, 24}};
  for (const auto& c : cases)
    EXPECT_EQ(rewards::bossGems(c.level, c.cost), c.gems) << c.level << " " << c.cost;
}

// The game screen in a fight against node 3, held before its first round so that each test
// starts the fight's end itself.
struct Fight {
  explicit Fight(std::uint64_t seed = 1, int gems = 20) : e(seed), driver(*e, out) {
    registerGame(*e);
    for (const char* k : {"beatFirstBoss", "Map3TutorialFinished", "gambleTutorialFinished",
                          "InventoryTutorialFinished", "battleTutorialFinished"})
      e->prefs().setInt(k, 1);
    e->services().rewardedVideo->replaceService(nullptr);
    e->loadScreen("Gameplay");
    e.frames(2);
    game = e->scene().find("Game Loop")->getComponent<GameLoop>();
    battle = game->theBattleScript.get();
    game->gemCount = gems;
    node = e->scene().createObject("Node 3")->addComponent<NodeBehavior>();
    node->nodeType = "enemy";
    node->nodeNumber = 3;
    game->battleStart(node);
    battle->cancelInvoke();
    e.frames(1);
  }
  void run(const std::string& line) {
    std::string error;
    EXPECT_TRUE(driver.runLine(line, error)) << line << ": " << error;
  }
  bool windowShown() { return battle->reviveWindow && battle->reviveWindow->activeSelf(); }
  MapStoreButton* counter() {
    return e->scene().find("MapStoreButton")->getComponent<MapStoreButton>();
  }

  TestEngine e;
  std::ostringstream out;
  tw::Driver driver;
  GameLoop* game = nullptr;
  BattleBarManager* battle = nullptr;
  NodeBehavior* node = nullptr;
};

TEST(Victory, AnOrdinaryVictoryPaysOneOfPowerOrHealthAndSometimesGems) {
  // What one drop pays where the fight is, from the reward table. Each place plays fights on
  // seeds from 1 until both a power and a health drop have been paid there.
  const struct {
    int world, level, power, health;
  } places[] = {{1, 1, 1, 1},  {1, 3, 2, 4},  {2, 1, 4, 10}, {2, 4, 5, 12},
                {4, 2, 8, 20}, {5, 1, 8, 22}, {7, 3, 9, 24}};
  for (const auto& at : places) {
    bool powerSeen = false, healthSeen = false;
    for (int seed = 1; seed <= 20 && !(powerSeen && healthSeen); ++seed) {
      SCOPED_TRACE("world " + std::to_string(at.world) + ", level " + std::to_string(at.level) +
                   ", seed " + std::to_string(seed));
      Fight f(seed);
      f.game->worldLevel = at.world;
      f.game->currentLevel = at.level;
      const int p0 = f.game->playerPowerRaw, h0 = f.game->playerMaxHealthRaw, g0 = f.game->gemCount;
      f.battle->endBattle();
      EXPECT_EQ(f.battle->phase, "rewards");
      EXPECT_TRUE(f.battle->rewardChest);
      EXPECT_TRUE(f.e->save().getBool("saveRoom3cleared"));
      f.e.frames(5 * 60);
      const int dp = f.game->playerPowerRaw - p0, dh = f.game->playerMaxHealthRaw - h0,
                dg = f.game->gemCount - g0;
      EXPECT_TRUE((dp == at.power && dh == 0) || (dp == 0 && dh == at.health)) << dp << " " << dh;
      EXPECT_TRUE(dg == 0 || dg == 2) << dg;
      powerSeen |= dp > 0;
      healthSeen |= dh > 0;
      // Back on the map.
      EXPECT_FALSE(f.game->inBattle);
      EXPECT_EQ(f.battle->phase, "notBattle");
      EXPECT_FALSE(f.battle->rewardChest);
    }
    EXPECT_TRUE(powerSeen && healthSeen) << at.world << "-" << at.level;
  }

  // How often each drop comes, over many drawn chests: power half of the time, gems one time
  // in five. The bounds are more than five standard deviations wide, and a neighbouring rate
  // (gems one in four or one in six, power one in three) falls seven or more outside them.
  const std::uint64_t seed = testSeed(1);
  SCOPED_TRACE("TW_TEST_SEED=" + std::to_string(seed));
  Fight f(seed);
  constexpr int kChests = 20000;
  int power = 0, gems = 0;
  for (int i = 0; i < kChests; ++i) {
    f.battle->dropRewards();
    EXPECT_NE(f.battle->isInvoking("dropPower"), f.battle->isInvoking("dropHealth"));
    power += f.battle->isInvoking("dropPower");
    gems += f.battle->isInvoking("dropGems");
    f.battle->cancelInvoke();
  }
  EXPECT_GE(power, 9600);
  EXPECT_LE(power, 10400);
  EXPECT_GE(gems, 3700);
  EXPECT_LE(gems, 4300);
}

TEST(Victory, ABossPaysPowerHealthAndGems) {
  Fight f;
  f.battle->isBoss = true;
  f.game->gambleRollCost = 1;
  const int p0 = f.game->playerPowerRaw, h0 = f.game->playerMaxHealthRaw, g0 = f.game->gemCount;
  f.battle->endBattle();
  EXPECT_EQ(f.battle->rewardChest->getComponent<battleChestBehavior>()->stateJson()["animation"],
            "RareChestDrop");
  f.e.frames(7 * 60);
  EXPECT_EQ(f.game->playerPowerRaw - p0, 1);
  EXPECT_EQ(f.game->playerMaxHealthRaw - h0, 1);
  EXPECT_EQ(f.game->gemCount - g0, 6);
  EXPECT_EQ(f.game->currentLevel, 2);  // the boss is beaten: the level advances
}

TEST(Death, TheFirstDeathOffersTheReviveAndTheSecondEndsTheRun) {
  Fight f;
  f.battle->killPlayer();
  EXPECT_EQ(f.battle->phase, "dead");
  EXPECT_TRUE(f.windowShown());
  EXPECT_EQ(f.e->prefs().getInt("revivesAvailable"), 0);
  EXPECT_TRUE(f.counter()->onReviveScreen);
  EXPECT_EQ(f.game->gemStoreScript->reviveAdButtonText->text, "Ad Loading");

  f.game->playerHealthCurrent = 0;
  f.battle->enemyHealthCurrent = 3;
  f.run("tap GemReviveButton");
  EXPECT_EQ(f.game->gemCount, 15);
  EXPECT_FALSE(f.windowShown());
  EXPECT_EQ(f.game->playerHealthCurrent, f.game->playerHealthMax);
  EXPECT_EQ(f.battle->enemyHealthCurrent, f.battle->enemyHealthMax);
  EXPECT_FALSE(f.counter()->onReviveScreen);

  f.battle->killPlayer();
  EXPECT_FALSE(f.windowShown());
  EXPECT_EQ(f.e->prefs().getString("playScene"), "gameOver");
  EXPECT_EQ(f.e->prefs().getInt("revivesAvailable"), 1);  // the next run has its revive
  EXPECT_EQ(f.e->prefs().getInt("playerDied"), 1);
  f.e.frames(1);
  EXPECT_EQ(f.e->currentScreen(), "Cutscenes");
}

TEST(Death, AGemReviveWithTooFewGemsOpensTheStoreAndKeepsTheWindow) {
  Fight f(1, 4);
  f.battle->killPlayer();
  f.run("tap GemReviveButton");
  EXPECT_EQ(f.game->gemCount, 4);
  EXPECT_TRUE(f.windowShown());
  EXPECT_EQ(f.game->gemStoreScript->enteredStoreFrom, "revive");
  EXPECT_EQ(f.game->modes().top(), "gemStore");
  EXPECT_FLOAT_EQ(f.e->mainCamera()->transform().position().y, -6);
  f.run("tap StoreExitButton");
  EXPECT_TRUE(f.windowShown());
  EXPECT_FLOAT_EQ(f.e->mainCamera()->transform().position().y, 0);
}

TEST(Death, AVideoWatchedWhileTheFightWaitsRevivesInsteadOfPayingGems) {
  Fight f(1, 2);
  f.battle->killPlayer();
  auto& video = *f.e->services().rewardedVideo;
  video.push({"loaded", {}, 0});
  f.e.frames(1);
  EXPECT_EQ(f.game->gemStoreScript->reviveAdButtonText->text, "View Ad");
  f.run("tap Ad Button");
  EXPECT_TRUE(f.battle->waitingForAds);
  EXPECT_TRUE(f.game->gemStoreScript->loadingScreen);
  // Closed before the reward: nothing changes, the window stays.
  video.push({"closed", {}, 0});
  f.e.frames(1);
  EXPECT_TRUE(f.windowShown());
  EXPECT_FALSE(f.game->gemStoreScript->loadingScreen);
  // The next video is watched from the store the counter opens.
  f.run("tap MapStoreButton");
  EXPECT_EQ(f.game->gemStoreScript->enteredStoreFrom, "revive");
  video.push({"loaded", {}, 0});
  f.e.frames(1);
  f.run("tap StoreAdButton");
  video.push({"rewarded", "reward", 1});
  video.push({"closed", {}, 0});
  f.e.frames(1);
  EXPECT_EQ(f.game->gemCount, 2);
  EXPECT_FALSE(f.windowShown());
  EXPECT_FALSE(f.battle->waitingForAds);
  EXPECT_EQ(f.e->prefs().getString("pendingVideoReward"), "");
}

TEST(Death, TheRestartButtonEndsTheRun) {
  Fight f;
  f.battle->killPlayer();
  f.run("tap Restart Button");
  f.e.frames(1);
  EXPECT_EQ(f.e->currentScreen(), "Cutscenes");
  EXPECT_EQ(f.e->prefs().getString("playScene"), "gameOver");
}

}  // namespace
