// How the stores open and save when the file is in use, locked, read-only or on a full disk:
// the file is never moved aside or changed for those, the saved game still plays, and one
// save reaches the disk whole, as one durable write, or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "FaultyVfs.h"
#include "LogCapture.h"
#include "TestEngine.h"
#include "app/App.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "presentation/SaveNotice.h"

namespace {

namespace fs = std::filesystem;
using tw::Database;
using tw::Preferences;
using tw::SaveFile;

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Names in the folder other than the database itself, its lock and its last-good copy.
int strangers(const fs::path& dir) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name != "tumblewick.db" && name != "tumblewick.db.lock" && name != "tumblewick.db-wal" &&
        name != "tumblewick.db-shm" && name != "tumblewick.db.lastgood" &&
        name != "usage_events.jsonl")
      ++n;
  }
  return n;
}

class StoreOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = freshTempDir("store-open");
    file = dir / "tumblewick.db";
  }
  void TearDown() override { fs::remove_all(dir); }
  // A stored run, closed cleanly (checkpointed, no -wal left).
  void storeRun(int gems) {
    Database db(file);
    Preferences prefs(db);
    SaveFile save(db);
    Database::Transaction one(db);
    prefs.setInt(keys::gems, gems);
    prefs.setInt(keys::worldLevel, 3);
    save.setStrings(keys::headSave, {"head", "4", "2", "1", "1", "1", "no"});
  }
  fs::path dir, file;
};

TEST_F(StoreOpen, SecondCopyPlaysTheSaveWithoutSavingIt) {
  storeRun(41);
  LogCapture log;
  Database first(file);
  Preferences firstPrefs(first);
  EXPECT_TRUE(first.savingDisabled().empty());
  {
    Database second(file);
    EXPECT_TRUE(second.inMemory());
    EXPECT_EQ(second.savingDisabled(), "the save is in use by another copy of the game");
    Preferences prefs(second);
    EXPECT_EQ(prefs.getInt(keys::gems), 41);  // the saved game plays
    prefs.setInt(keys::gems, 999);            // and what it does stays in memory
    firstPrefs.setInt(keys::gems, 42);        // while the first copy keeps saving
  }
  EXPECT_EQ(log.count("in use by another copy"), 1);
  EXPECT_TRUE(first.movedAside().empty());
  EXPECT_EQ(strangers(dir), 0);
  Database again(file);
  EXPECT_TRUE(again.inMemory());  // the first copy still holds it
  EXPECT_EQ(Preferences(again).getInt(keys::gems), 42);
}

// Another program holds the database exclusively: held through the whole wait, the game
// plays from memory and leaves the file alone; let go during the wait, the game opens it and
// saves. (How long the wait is, is measured by BM_LockedStoreOpenWait.)
TEST_F(StoreOpen, LockedDatabaseWaitsThenPlaysFromMemoryAndIsLeftAlone) {
  for (const bool letGo : {false, true}) {
    SCOPED_TRACE(letGo ? "let go during the wait" : "held through the wait");
    fs::remove_all(dir);
    fs::create_directories(dir);
    storeRun(17);
    const std::string before = readBytes(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                           "INSERT OR REPLACE INTO prefs VALUES('other', 1, NULL, 0);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto release = [&] {
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
    };
    // A fifth of a second into the game's wait of three.
    std::thread program;
    if (letGo)
      program = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        release();
      });
    LogCapture log;
    {
      Database db(file);
      if (program.joinable()) program.join();
      EXPECT_EQ(db.inMemory(), !letGo);
      EXPECT_EQ(db.savingDisabled(), letGo ? "" : "the save is locked by another program");
      EXPECT_TRUE(db.movedAside().empty());
      Preferences prefs(db);
      EXPECT_EQ(prefs.getInt(keys::gems), 17);
      prefs.setInt(keys::gems, 5);
    }
    EXPECT_EQ(log.count("progress will not be saved"), letGo ? 0 : 1);
    if (!letGo) {
      release();
      EXPECT_EQ(readBytes(file), before);
    } else {
      Database after(file);
      EXPECT_EQ(Preferences(after).getInt(keys::gems), 5);
    }
    EXPECT_EQ(strangers(dir), 0);
  }
}

TEST_F(StoreOpen, ReadOnlyFolderPlaysTheSavedGameAndSaysProgressIsNotSaved) {
  {
    TestEngine setup(1, dir);
    registerGame(*setup);
    setup->loadScreen("Gameplay");
    setup.frames(2);
    setup->prefs().setInt(keys::beatFirstBoss, 1);
    setup->prefs().setInt(keys::gems, 63);
    setup.dir.clear();  // keep the folder
    setup.engine.reset();
  }
  const std::string before = readBytes(file);
  FaultyDisk readOnly(FaultyDisk::Fault::ReadOnly);
  LogCapture log;
  {
    TestEngine e(1, dir);
    e.dir.clear();
    EXPECT_EQ(e->database().savingDisabled(), "the save folder is read-only");
    registerGame(*e);
    e->loadScreen("Gameplay");
    e.frames(2);
    GameLoop* g = e->scene().find("Game Loop")->getComponent<GameLoop>();
    EXPECT_EQ(g->gemCount, 63);  // the continued run, not an empty game
    g->increaseGems(5);
    tw::GameObject* notice = e->scene().find("Save Notice Text");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(e->scene().find("Save Notice")->getComponent<SaveNotice>()->text,
              "Progress will not be saved: the save folder is read-only");
  }
  EXPECT_GE(log.count("the save folder is read-only"), 1);
  FaultyDisk::set(FaultyDisk::Fault::None);
  EXPECT_EQ(readBytes(file), before);
  EXPECT_EQ(strangers(dir), 0);
}

TEST_F(StoreOpen, ADataFolderUnderAFileSaysItCannotBeMadeAndWhy) {
  std::ofstream(dir / "a file") << "not a folder";
  LogCapture log;
  Database db(dir / "a file" / "saves" / "tumblewick.db");
  EXPECT_TRUE(db.inMemory());
  EXPECT_EQ(db.savingDisabled(), "the save folder cannot be made");
  EXPECT_EQ(log.count("the save folder cannot be made"), 1) << log.all();
  EXPECT_EQ(log.count("Not a directory"), 1) << log.all();
  Preferences(db).setInt(keys::gems, 3);  // plays on, in memory
}

TEST_F(StoreOpen, NoticeIsHiddenWhileSavesWork) {
  TestEngine e(1, dir);
  e.dir.clear();
  registerGame(*e);
  e->loadScreen("Title");
  e.frames(2);
  EXPECT_EQ(e->scene().find("Save Notice Text"), nullptr);  // inactive objects are not found
  EXPECT_EQ(e->scene().find("Save Notice")->getComponent<SaveNotice>()->text, "");
}

TEST_F(StoreOpen, FullDiskAtOpenKeepsTheFile) {
  storeRun(23);
  const std::string before = readBytes(file);
  FaultyDisk full(FaultyDisk::Fault::Full);
  {
    Database db(file);
    EXPECT_TRUE(db.movedAside().empty());
    Preferences prefs(db);
    EXPECT_EQ(prefs.getInt(keys::gems), 23);
    prefs.setInt(keys::gems, 24);  // cannot land; kept in memory
    EXPECT_EQ(prefs.getInt(keys::gems), 24);
  }
  {
    // A new database on a full disk runs in memory.
    Database fresh(dir / "other" / "tumblewick.db");
    EXPECT_TRUE(fresh.inMemory());
    EXPECT_EQ(fresh.savingDisabled(), "the disk is full");
  }
  FaultyDisk::set(FaultyDisk::Fault::None);
  EXPECT_EQ(readBytes(file), before);
  Database db(file);
  EXPECT_EQ(Preferences(db).getInt(keys::gems), 23);
}

TEST_F(StoreOpen, ASaveThatFailsLandsNothingAndTheNextOneLandsAll) {
  storeRun(10);
  FaultyDisk disk(FaultyDisk::Fault::None);
  {
    Database db(file);
    Preferences prefs(db);
    SaveFile save(db);
    LogCapture log;
    FaultyDisk::set(FaultyDisk::Fault::Full);
    {
      Database::Transaction one(db);
      prefs.setInt(keys::gems, 11);
      prefs.setInt(keys::worldLevel, 4);
      save.setStrings(keys::headSave, {"head", "9", "2", "1", "1", "1", "no"});
    }
    EXPECT_EQ(log.count("lives only in memory"), 1);  // one line for the whole save
    FaultyDisk::set(FaultyDisk::Fault::None);
    {
      Database probe(file);  // in use: reads the file as it is
      Preferences onDisk(probe);
      EXPECT_EQ(onDisk.getInt(keys::gems), 10);
      EXPECT_EQ(onDisk.getInt(keys::worldLevel), 3);
      EXPECT_EQ(SaveFile(probe).getStrings(keys::headSave)[1], "4");
    }
    // The same values again: nothing is skipped as "already stored".
    Database::Transaction again(db);
    prefs.setInt(keys::gems, 11);
    prefs.setInt(keys::worldLevel, 4);
    save.setStrings(keys::headSave, {"head", "9", "2", "1", "1", "1", "no"});
  }
  Database db(file);
  EXPECT_EQ(Preferences(db).getInt(keys::gems), 11);
  EXPECT_EQ(Preferences(db).getInt(keys::worldLevel), 4);
  EXPECT_EQ(SaveFile(db).getStrings(keys::headSave)[1], "9");
}

TEST_F(StoreOpen, EverySaveGroupIsOneDurableWrite) {
  TestEngine e(1, dir);
  e.dir.clear();
  registerGame(*e);
  e->loadScreen("Gameplay");
  e.frames(2);
  GameLoop* g = e->scene().find("Game Loop")->getComponent<GameLoop>();
  Database& db = e->database();
  auto cost = [&](auto&& save) {
    std::uint64_t before = db.durableWrites();
    save();
    return db.durableWrites() - before;
  };
  // Changed values, so that no write is skipped as already stored.
  EXPECT_EQ(cost([&] {
              g->playerPowerRaw += 3;
              g->gemCount += 1;
              g->saveStats();
            }),
            1u);
  EXPECT_EQ(cost([&] { g->increaseGems(2); }), 1u);
  EXPECT_EQ(cost([&] { g->resetStatsForDeath(); }), 1u);
  e->prefs().setInt(keys::wipeData, 0);
  EXPECT_EQ(cost([&] { g->clearForRun(); }), 1u);  // a fresh run
  g->currentLevel = 4;
  EXPECT_EQ(cost([&] { g->battleWon(true, false); }), 1u);  // the level and world advance
  EXPECT_EQ(e->prefs().getInt(keys::currentLevel), 1);
  EXPECT_EQ(e->prefs().getInt(keys::worldLevel), 2);
}

// The disk is full when a won fight's one save is made (the room cleared, the reward, the stats)
// and has room again before the next save: what the fight stored, kept in memory meanwhile,
// lands with that save (the items screen's first opening, which itself stores only its hint),
// so a restart finds the node cleared and it cannot be fought again.
TEST_F(StoreOpen, AValueThatMetAFullDiskLandsWithTheNextSave) {
  FaultyDisk disk(FaultyDisk::Fault::None);
  const std::string cleared = keys::saveRoom(1, keys::roomCleared);
  {
    TestEngine e(7, dir);
    e.dir.clear();
    registerGame(*e);
    std::ostringstream out;
    tw::Driver d(*e, out);
    LogCapture log;
    std::ifstream script(std::string(TW_SCRIPT_DIR) + "/battle_victory_reward.tw");
    std::string line, error;
    int heroTurns = 0;
    for (int n = 1; std::getline(script, line); ++n) {
      ASSERT_TRUE(d.runLine(line, error)) << "line " << n << ": " << error;
      if (line.find("phase \"player\"") != std::string::npos) ++heroTurns;
      // The chest is dropping: the fight's save is still open, and the disk fills up.
      if (line.find("phase \"rewards\"") != std::string::npos)
        FaultyDisk::set(FaultyDisk::Fault::Full);
      if (line.find("inBattle false") != std::string::npos) {
        EXPECT_GE(log.count("a save did not reach the disk"), 1) << log.all();
        FaultyDisk::set(FaultyDisk::Fault::None);
      }
    }
    ASSERT_TRUE(d.runLine("tap inventoryButton", error)) << error;
    d.frames(2);
    EXPECT_EQ(heroTurns, 2);
    EXPECT_GE(log.count("kept in memory since a failed save reached the disk"), 1) << log.all();
  }
  TestEngine again(7, dir);
  again.dir.clear();
  EXPECT_TRUE(again->save().getBool(cleared));
  EXPECT_EQ(again->prefs().getInt(keys::playerPowerRaw), 102);
}

}  // namespace
