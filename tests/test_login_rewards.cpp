// The daily login chest on the map: the free chest's rarity follows the streak day (damaged
// days kept in range), the set chest's price and its once-guard, an item earned just before the
// game dies is given once at the next start, and no reward screen opens while paused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "LogCapture.h"
#include "TestEngine.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "login/LoginBehavior.h"
#include "login/loginRewardHolder.h"
#include "loot/GemStore.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

namespace {

// The game screen of a continued run with login chests on; a chest is waiting unless a
// countdown was stored before.
struct Login {
  explicit Login(int day, int gems, std::filesystem::path dir = {}) : e(1, dir), driver(*e, out) {
    registerGame(*e);
    auto& p = e->prefs();
    if (p.getInt("wipeData") != 1) {
      for (const char* k : {"wipeData", "beatFirstBoss", "Map3TutorialFinished",
                            "gambleTutorialFinished", "InventoryTutorialFinished",
                            "battleTutorialFinished", "Battle2TutorialFinished", "loginRewardsOn"})
        p.setInt(k, 1);
      p.setInt("currentLevel", 3);
      p.setInt("currentDay", day);
      p.setInt("gems", gems);
    }
    e->loadScreen("Gameplay");
    e.frames(3);
    game = e->scene().find("Game Loop")->getComponent<GameLoop>();
    holder = game->loginScript.get();
  }
  void run(const std::string& line) {
    std::string error;
    EXPECT_TRUE(driver.runLine(line, error)) << line << ": " << error;
  }
  LoginBehavior* screen() { return holder->rewardScreenBehavior.get(); }
  int day() { return e->prefs().getInt("currentDay"); }
  std::string top() { return game->modes().top(); }

  TestEngine e;
  std::ostringstream out;
  tw::Driver driver;
  GameLoop* game = nullptr;
  loginRewardHolder* holder = nullptr;
};

}  // namespace

TEST(LoginChest, TheFreeChestGivesTheStreakDaysRarityAndAdvancesTheStreak) {
  const struct {
    int stored, rarity, next;
    bool damaged;
  } cases[] = {{1, 1, 2, false}, {3, 3, 4, false}, {5, 5, 6, false}, {6, 6, 1, false},
               {0, 1, 2, true},  {-4, 1, 2, true}, {7, 6, 1, true},  {99, 6, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    LogCapture log;
    Login t(c.stored, 10);
    ASSERT_NE(t.screen(), nullptr);
    EXPECT_EQ(t.top(), "login");
    t.run("tap openFreeButton");
    t.run("wait 1");
    ASSERT_FALSE(t.game->playerInventory.empty());
    const item& got = t.game->playerInventory.front();
    EXPECT_EQ(got.rarity, c.rarity);
    EXPECT_EQ(got.baseLevel, 3);  // currentLevel 3 + 4 x world 1 - 4
    EXPECT_EQ(got.isNew, "yes");
    EXPECT_EQ(t.day(), c.next);
    EXPECT_EQ(log.count("outside 1..6") > 0, c.damaged);
    EXPECT_TRUE(t.screen()->rewardGiven);
    // Once per screen: a second press gives nothing.
    const auto had = t.game->playerInventory.size();
    t.screen()->freeItemPressed();
    t.run("wait 1");
    EXPECT_EQ(t.game->playerInventory.size(), had);
    EXPECT_EQ(t.day(), c.next);
  }
}

TEST(LoginChest, TheSetChestSellsFor59AndOpeningTheStoreLeavesItOnOffer) {
  {
    Login t(2, 59);
    t.run("tap OpenSetButton");
    t.run("wait 1");
    EXPECT_TRUE(t.screen()->setBought);
    EXPECT_EQ(t.game->gemCount, 0);
    EXPECT_EQ(t.e->prefs().getInt("gems"), 0);
    ASSERT_EQ(t.game->playerInventory.size(), 1u);
    EXPECT_EQ(t.game->playerInventory.front().rarity, 7);
    EXPECT_NE(t.game->playerInventory.front().slot, "book");
    EXPECT_EQ(t.screen()->setButtonText->text, "SOLD!");
    EXPECT_FALSE(t.screen()->gemIcon->activeSelf());
    EXPECT_EQ(t.day(), 2);       // the streak is the free chest's
    t.run("tap OpenSetButton");  // sold once per screen
    EXPECT_EQ(t.game->playerInventory.size(), 1u);
  }
  Login t(2, 58);
  t.run("tap OpenSetButton");
  EXPECT_EQ(t.top(), "gemStore");
  EXPECT_EQ(t.game->gemStoreScript->enteredStoreFrom, "login");
  EXPECT_TRUE(t.holder->wentToGemStore);
  EXPECT_FALSE(t.screen()->setBought);
  EXPECT_EQ(t.game->gemCount, 58);
  EXPECT_TRUE(t.game->playerInventory.empty());
  // Back from the store with one more gem: the set chest is still for sale.
  t.run("tap StoreExitButton");
  EXPECT_EQ(t.top(), "login");
  t.game->increaseGems(1);
  t.run("tap OpenSetButton");
  t.run("wait 1");
  EXPECT_TRUE(t.screen()->setBought);
  EXPECT_EQ(t.game->gemCount, 0);
  EXPECT_EQ(t.game->playerInventory.size(), 1u);
}

TEST(LoginChest, AnItemEarnedJustBeforeTheGameDiesIsGivenOnceAtTheNextStart) {
  const auto dir = freshTempDir("login-crash");
  {
    Login t(3, 59, dir);
    t.run("tap openFreeButton");
    t.run("tap OpenSetButton");
    // Earned, not yet given: the game dies before the lids are open.
    EXPECT_TRUE(t.game->playerInventory.empty());
    const std::string journal = t.e->prefs().getString("pendingLoginReward");
    EXPECT_NE(journal.find(R"("chest":"free")"), std::string::npos) << journal;
    EXPECT_NE(journal.find(R"("chest":"set")"), std::string::npos) << journal;
    EXPECT_EQ(t.day(), 4);
    t.e.dir.clear();  // keep the data folder for the next start
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Login t(0, 0, dir);
    ASSERT_EQ(t.game->playerInventory.size(), 2u);
    EXPECT_EQ(t.game->playerInventory[0].rarity, 7);  // the later one first, as when given live
    EXPECT_EQ(t.game->playerInventory[1].rarity, 3);
    EXPECT_EQ(t.e->prefs().getString("pendingLoginReward"), "");
    EXPECT_EQ(t.day(), 4);
    EXPECT_EQ(t.e->prefs().getInt("gems"), 0);
    EXPECT_EQ(t.screen(), nullptr);  // the countdown runs: no second chest
    t.e.dir.clear();
  }
  std::filesystem::remove_all(dir);
}

TEST(LoginChest, ADamagedJournalIsLoggedAndGivesNothing) {
  for (const char* stored : {"not json", "{}", R"([{"chest": "free", "item": ["cape"]}])"}) {
    SCOPED_TRACE(stored);
    const auto dir = freshTempDir("login-journal");
    {
      TestEngine seed(1, dir);
      seed->prefs().setString("pendingLoginReward", stored);
      seed.dir.clear();
    }
    LogCapture log;
    Login t(2, 10, dir);
    EXPECT_EQ(log.count("Login reward journal"), 1);
    EXPECT_EQ(t.e->prefs().getString("pendingLoginReward"), "");
  }
}

TEST(LoginChest, NoRewardScreenOpensWhilePausedAndTheBackKeyClosesOnlyAnOpenedScreen) {
  Login t(1, 10);
  t.run("key escape");  // the free chest is not taken yet: the screen stays
  ASSERT_NE(t.screen(), nullptr);
  t.run("tap openFreeButton");
  t.run("wait 1");
  t.run("key escape");
  EXPECT_EQ(t.screen(), nullptr);
  EXPECT_EQ(t.top(), "map");
  EXPECT_EQ(t.e->mainCamera()->transform().position().x, 0);

  t.run("tap pauseBTN");
  ASSERT_EQ(t.top(), "pause");
  t.run("clock pass 14400");
  t.run("wait 1");
  EXPECT_EQ(t.holder->rewardScreen.get(), nullptr);
  t.run("tap resumeBTN");
  t.run("wait 1");
  EXPECT_NE(t.screen(), nullptr);
  EXPECT_EQ(t.top(), "login");
}
