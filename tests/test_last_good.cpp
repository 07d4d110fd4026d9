// The last-good copy: refreshed whole after every save that lands, and put in place of a
// damaged save at open; a damaged or half-written copy is never used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "LogCapture.h"
#include "TestEngine.h"
#include "app/App.h"
#include "items/SaveKeys.h"
#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "presentation/SaveNotice.h"

namespace {

namespace fs = std::filesystem;
using tw::Database;
using tw::Preferences;

// Binary mode keeps each byte as stored, so two results can be compared for equality. A file that
// cannot be opened gives an empty string.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Truncating first leaves the file exactly as long as b. The temporary stream closes at the end of
// the statement, so the bytes are written out before the next line opens the file.
void writeBytes(const fs::path& p, const std::string& b) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << b;
}
// A fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string b(n, '\0');
  for (char& c : b) c = char(rng());
  return b;
}

class LastGood : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = freshTempDir("last-good");
    file = dir / "tumblewick.db";
    // The path comes from Database itself, so the tests follow its naming rather than spell it
    // out.
    copy = Database::lastGoodOf(file);
  }
  // Runs after the test body's locals are destroyed, so the databases opened there are closed
  // before their directory goes.
  void TearDown() override { fs::remove_all(dir); }
  // One save group with these purse values, by the stores, closed cleanly.
  void saveGroup(int gems, int world) {
    Database db(file);
    Preferences p(db);
    // Declared last and so destroyed first: the group ends while the database is still open, and
    // only then does db close.
    Database::Transaction save(db);
    p.setInt(keys::gems, gems);
    p.setInt(keys::worldLevel, world);
  }
  fs::path dir, file, copy;
};

}  // namespace

TEST_F(LastGood, EachSaveGroupRefreshesTheCopyAndSingleWritesDoNot) {
  saveGroup(42, 3);
  ASSERT_TRUE(fs::exists(copy));
  // The copy is built under this name, which must be gone once the save group is done.
  EXPECT_FALSE(fs::exists(fs::path(copy.native() + "-new")));
  {
    Database db(file);
    Preferences(db).setInt(keys::gems, 7);  // a lone write, not a save group
  }
  // Opens a duplicate, so that looking inside cannot change the copy under test.
  fs::copy_file(copy, dir / "peek.db");
  Database peek(dir / "peek.db");
  EXPECT_EQ(Preferences(peek).getInt(keys::gems), 42);
  EXPECT_EQ(Preferences(peek).getInt(keys::worldLevel), 3);
  saveGroup(43, 3);
  fs::remove(dir / "peek.db");
  // A second name, because peek still has the first one open.
  fs::copy_file(copy, dir / "peek2.db");
  Database peek2(dir / "peek2.db");
  EXPECT_EQ(Preferences(peek2).getInt(keys::gems), 43);
}

TEST_F(LastGood, ADamagedSaveStartsWithTheLastGoodValues) {
  // Overwritten with random bytes, or cut short inside its first page.
  for (int damage = 0; damage < 2; ++damage) {
    SCOPED_TRACE(damage);
    // Each round saves anew, so the second kind of damage also starts from a sound save and a
    // fresh copy.
    saveGroup(42, 3);
    {
      Database db(file);
      Preferences(db).setInt(keys::gems, 99);  // progress after the last save group: lost
    }
    const std::string good = readBytes(file);
    // Round 0 replaces the whole file with 8192 random bytes; round 1 keeps only the first 60
    // bytes of the real one.
    writeBytes(file, damage == 0 ? randomBytes(8192, 5) : good.substr(0, 60));
    LogCapture log;
    {
      Database db(file);
      // The damaged file is kept under another name, not deleted, and movedAside says where.
      EXPECT_FALSE(db.movedAside().empty());
      EXPECT_TRUE(fs::exists(db.movedAside()));
      EXPECT_FALSE(db.restoredLastGood().empty());
      EXPECT_TRUE(db.savingDisabled().empty());
      Preferences p(db);
      // 42 and not 99: the lone write came after the copy was last refreshed.
      EXPECT_EQ(p.getInt(keys::gems), 42);
      EXPECT_EQ(p.getInt(keys::worldLevel), 3);
    }
    EXPECT_EQ(log.count("restored the last-good copy"), 1);
    // The restored save is an ordinary one from then on.
    Database again(file);
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_TRUE(again.restoredLastGood().empty());
    EXPECT_EQ(Preferences(again).getInt(keys::gems), 42);
  }
}

TEST_F(LastGood, ADamagedCopyIsIgnoredAndTheStoresStartEmpty) {
  saveGroup(42, 3);
  writeBytes(copy, randomBytes(4096, 9));
  writeBytes(file, randomBytes(8192, 5));
  LogCapture log;
  Database db(file);
  EXPECT_FALSE(db.movedAside().empty());
  // Empty means that nothing was restored, although a file stood at the copy's path.
  EXPECT_TRUE(db.restoredLastGood().empty());
  EXPECT_TRUE(Preferences(db).all().empty());
  EXPECT_EQ(log.count("started an empty one (the last-good copy is damaged too"), 1);
}

TEST_F(LastGood, AHalfWrittenCopyFromAKillIsIgnoredAndReplaced) {
  saveGroup(42, 3);
  // What a kill during the copy leaves: the new copy unfinished beside the old one.
  const fs::path fresh = copy.native() + "-new";
  // Only the first 3000 bytes, under the unfinished name; the complete copy keeps its own name and
  // is the one the next open uses.
  writeBytes(fresh, readBytes(copy).substr(0, 3000));
  writeBytes(file, randomBytes(8192, 5));
  {
    Database db(file);
    EXPECT_EQ(Preferences(db).getInt(keys::gems), 42);
    // This group has to replace both the leftover and the old copy, which still holds 42.
    Database::Transaction save(db);
    Preferences(db).setInt(keys::gems, 50);
  }
  EXPECT_FALSE(fs::exists(fresh));
  // Damaging the save again forces a second restore, which shows that the copy now holds 50.
  writeBytes(file, randomBytes(8192, 6));
  Database db(file);
  EXPECT_EQ(Preferences(db).getInt(keys::gems), 50);
}

TEST_F(LastGood, AMissingOrEmptySaveStartsWithTheLastGoodValues) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "empty");
    saveGroup(777, 3);
    if (missing)
      fs::remove(file);
    else
      writeBytes(file, "");
    LogCapture log;
    {
      Database db(file);
      EXPECT_FALSE(db.restoredLastGood().empty());
      EXPECT_TRUE(db.savingDisabled().empty());
      EXPECT_EQ(Preferences(db).getInt(keys::gems), 777);
      // The first save after it keeps what the copy held.
      Database::Transaction save(db);
      // Only the world level is written here. Finding 777 gems beside it in the copy below shows
      // that the group was added to the restored values, not to an empty store.
      Preferences(db).setInt(keys::worldLevel, 4);
    }
    EXPECT_EQ(log.count(missing ? "was missing; restored the last-good copy"
                                : "was empty; restored the last-good copy"),
              1)
        << log.all();
    // The second round finds the first round's peek.db still there, hence the overwrite.
    fs::copy_file(copy, dir / "peek.db", fs::copy_options::overwrite_existing);
    Database peek(dir / "peek.db");
    EXPECT_EQ(Preferences(peek).getInt(keys::gems), 777);
    EXPECT_EQ(Preferences(peek).getInt(keys::worldLevel), 4);
  }
}

TEST_F(LastGood, AnInMemoryRunLeavesTheCopyAlone) {
  saveGroup(42, 3);
  const std::string before = readBytes(copy);
  Database owner(file);
  Database second(file);  // the lock is held: plays in memory
  ASSERT_TRUE(second.inMemory());
  {
    Database::Transaction save(second);
    // Had this group refreshed the copy, its bytes would differ from those read before.
    Preferences(second).setInt(keys::gems, 1);
  }
  EXPECT_EQ(readBytes(copy), before);
}

TEST_F(LastGood, ThePlayerIsToldWhatWasLostForTheFirstSeconds) {
  saveGroup(42, 3);
  writeBytes(file, randomBytes(8192, 5));
  TestEngine e(1, dir);
  e.dir.clear();
  registerGame(*e);
  e->loadScreen("Title");
  e.frames(2);
  auto* notice = e->scene().find("Save Notice")->getComponent<SaveNotice>();
  // The first check ties the text to the restore that took place; the next one pins the wording
  // that tells of the loss.
  EXPECT_EQ(notice->text, SaveNotice::restoredText(e->database().restoredLastGood()));
  EXPECT_NE(notice->text.find("progress since then is lost"), std::string::npos);
  EXPECT_NE(e->scene().find("Save Notice Text"), nullptr);
  // Frames are counted at 60 a second, and one more takes the run past the notice's last moment.
  e.frames(int(SaveNotice::kRestoredSeconds * 60) + 1);
  EXPECT_EQ(notice->text, "");
  EXPECT_EQ(e->scene().find("Save Notice Text"), nullptr);  // hidden
}

TEST_F(LastGood, ASaveThatCannotBeReadPlaysTheCopyFromMemoryAndLeavesBothAlone) {
  saveGroup(777, 3);
  const std::string copyBefore = readBytes(copy);
  // The save must go first, as a directory cannot be created where a file stands.
  fs::remove(file);
  fs::create_directory(file);  // unreadable as a database, whatever the user's rights
  LogCapture log;
  {
    Database db(file);
    EXPECT_TRUE(db.inMemory());
    EXPECT_FALSE(db.restoredLastGood().empty());
    EXPECT_EQ(Preferences(db).getInt(keys::gems), 777);
    // This group lands in memory only: the checks below find the directory still in place and the
    // copy unchanged byte for byte.
    Database::Transaction save(db);
    Preferences(db).setInt(keys::gems, 1);
  }
  EXPECT_EQ(log.count("playing the last-good copy made"), 1) << log.all();
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(readBytes(copy) == copyBefore);
}

TEST_F(LastGood, AStoreEmptierThanTheCopyNeverReplacesItUnlessANewGameStarts) {
  {
    Database db(file);
    Preferences p(db);
    Database::Transaction save(db);
    // Ten keys and the gems make eleven values in the copy, against the single one in the older
    // save below.
    for (int i = 0; i < 10; ++i) p.setInt("key" + std::to_string(i), i);
    p.setInt(keys::gems, 777);
  }
  const std::string copyBefore = readBytes(copy);
  // The save as another tool put it back: older, with fewer values than its copy.
  {
    Database older(dir / "older.db");
    Preferences(older).setInt(keys::gems, 20);
  }
  fs::copy_file(dir / "older.db", file, fs::copy_options::overwrite_existing);
  LogCapture log;
  {
    Database db(file);
    Preferences p(db);
    {
      Database::Transaction save(db);
      // Rewrites a key the save already has, so it still holds one value against eleven and the
      // copy must stay.
      p.setInt(keys::gems, 21);
    }
    EXPECT_TRUE(readBytes(copy) == copyBefore);
    EXPECT_EQ(log.count("the copy is kept until the save holds as many"), 1) << log.all();
    db.startingAfresh();  // the player chose a new game
    {
      // The save still holds one value, but after startingAfresh that no longer protects the copy.
      Database::Transaction save(db);
      p.setInt(keys::gems, 22);
    }
  }
  fs::copy_file(copy, dir / "peek.db");
  Database peek(dir / "peek.db");
  // 22, not 777 or 21: the group after the new game began is the one that reached the copy.
  EXPECT_EQ(Preferences(peek).getInt(keys::gems), 22);
}
