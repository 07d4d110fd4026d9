// A database written by an earlier build (tests/fixtures/main_save.db, made by
// tests/fixtures/main_save.tw) loads unchanged: the same keys, types and values, and the run
// it holds is continued as stored.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestEngine.h"
#include "app/App.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "login/loginRewardHolder.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// What that build's own dump showed of its stores.
const char* kStoredPrefs =
    R"({"InventoryTutorialFinished": 0, "Map2TutorialFinished": 0, "battleTutorialFinished": 1, "beatFirstBoss": 1, "currentDay": 3, "currentLevel": 3, "defeatedBoss1_4": 1, "dust": 9, "firstTimeRun": 0, "gambleTutorialFinished": 1, "gems": 57, "loginRewardsOn": 1, "mapSaved": 1, "movementTutorialFinished": 1, "numberOfNodesOnMap": 2, "playScene": "intro", "playerDied": 0, "playerHealthCurrent": 97, "playerMaxHealthRaw": 90, "playerPowerRaw": 41, "revivesAvailable": 1, "unbiasedTimer": "638712345678901234", "wipeData": 1, "worldLevel": 2})";
const char* kStoredSave =
    R"({"bodySave": ["body", "1", "1", "1", "1", "1", "no"], "bookSave": ["book", "5", "3", "8", "2", "4", "no"], "headSave": ["head", "1", "1", "1", "1", "10", "no"], "inventorySave": ["weapon", "7", "4", "12", "2", "3", "yes", "body", "6", "2", "5", "1", "2", "no"], "saveRoom0cleared": true, "saveRoom0distance": 0.6499999761581421, "saveRoom0nodeNumber": 0, "saveRoom0position": [0.0, 0.0], "saveRoom0size": [1.0, 1.0], "saveRoom0type": 0, "saveRoom1cleared": false, "saveRoom1distance": 0.6499999761581421, "saveRoom1nodeNumber": 1, "saveRoom1position": [1.0, 0.0], "saveRoom1size": [1.0, 1.0], "saveRoom1type": 5, "weaponSave": ["weapon", "1", "1", "1", "1", "4", "no"]})";

json prefsJson(tw::Preferences& prefs) {
  json j = json::object();
  for (auto& [k, v] : prefs.all()) std::visit([&](auto&& x) { j[k] = x; }, v);
  return j;
}

class OldSave : public ::testing::Test {
 protected:
  static fs::path copyOfFixture() {
    fs::path dir = freshTempDir("old-save");
    fs::copy_file(fs::path(TW_FIXTURE_DIR) / "main_save.db", dir / "tumblewick.db");
    return dir;
  }
  TestEngine e{7, copyOfFixture()};
};

TEST_F(OldSave, StoresReadBackExactlyAsWritten) {
  EXPECT_EQ(prefsJson(e->prefs()), json::parse(kStoredPrefs));
  EXPECT_EQ(e->save().all(), json::parse(kStoredSave));
  // The names of the keys header reach the stored rows.
  EXPECT_EQ(e->prefs().getInt(keys::defeatedBoss(1, 4)), 1);
  EXPECT_EQ(e->prefs().getString(keys::unbiasedTimer), "638712345678901234");
  EXPECT_EQ(e->save().getVec2(keys::saveRoom(1, keys::roomPosition)), (tw::Vec2{1, 0}));
  EXPECT_EQ(e->save().getInt16(keys::saveRoom(1, keys::roomType)), 5);
  EXPECT_FALSE(e->save().getBool(keys::saveRoom(1, keys::roomCleared), true));
  EXPECT_EQ(e->save().getInt32(keys::saveRoom(1, keys::roomNodeNumber)), 1);
  EXPECT_EQ(e->save().getFloat(keys::saveRoom(0, keys::roomDistance)), 0.65f);
}

TEST_F(OldSave, TheStoredRunIsContinuedAndStoredUnderTheSameKeys) {
  registerGame(*e);
  e->loadScreen("Gameplay");
  e.frames(2);
  tw::GameObject* o = e->scene().find("Game Loop");
  ASSERT_NE(o, nullptr);
  GameLoop* g = o->getComponent<GameLoop>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->worldLevel, 2);
  EXPECT_EQ(g->currentLevel, 3);
  EXPECT_EQ(g->gemCount, 57);
  EXPECT_EQ(g->playerPowerRaw, 41);
  EXPECT_EQ(g->playerMaxHealthRaw, 90);
  EXPECT_EQ(g->playerHealthCurrent, 97);
  ASSERT_EQ(g->playerInventory.size(), 2u);
  EXPECT_EQ(g->playerInventory[0].savedForm(),
            (std::vector<std::string>{"weapon", "7", "4", "12", "2", "3", "yes"}));
  EXPECT_EQ(g->spellBook.savedForm(),
            (std::vector<std::string>{"book", "5", "3", "8", "2", "4", "no"}));
  // Saving the continued run rewrites the same rows with the same values. The map's login
  // countdown reads the clock (its stored end was long past, so a chest is waiting): its time
  // rows follow the clock, not the run.
  g->saveStats();
  auto runRows = [](json j) {
    for (const char* k : {"unbiasedTimer", "trustedClock.anchorSinceBoot",
                          "trustedClock.anchorWall", "trustedClock.bootId", "trustedClock.last"})
      j.erase(k);
    return j;
  };
  EXPECT_EQ(runRows(prefsJson(e->prefs())), runRows(json::parse(kStoredPrefs)));
  EXPECT_NE(g->loginScript->rewardScreen.get(), nullptr);
  EXPECT_EQ(e->save().all(), json::parse(kStoredSave));
}

}  // namespace
