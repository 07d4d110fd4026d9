// A table of damaged stores under a continued run: the game starts, only a file that is really
// damaged is moved aside, every good value is kept, and the cause is logged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "LogCapture.h"
#include "TestEngine.h"
#include "app/App.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "core/StoredRun.h"
#include "items/SaveKeys.h"
#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Utf8.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A file that can't be opened gives an empty string, not an error.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// The file is created if it is missing, which the -wal and -shm cases need. The temporary stream
// closes at the end of the statement, so the next step sees all the bytes.
void writeBytes(const fs::path& p, const std::string& b) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << b;
}
// This uses a plain SQLite connection, not the game's database class, so nothing repairs the file
// while it is being damaged. Several statements can go in one string. A failed ASSERT leaves just
// this helper, not the calling test.
void sql(const fs::path& file, const std::string& statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &err), SQLITE_OK)
      << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// An item's saved form is seven strings, the slot first and a yes/no flag last. An inventory is
// these joined end to end, so the staff and the robe make fourteen strings.
const Strings kStaff = {"weapon", "3", "2", "4", "3", "2", "no"};
const Strings kRobe = {"body", "2", "3", "1", "1", "1", "yes"};

// A continued run past the first boss, stored by the game and closed cleanly, and the
// last-good copy that save made.
struct StoredRun {
  // Both hold whole file contents, not paths, because the directory they came from is deleted.
  std::string file, lastGood;
};
// The run is built once, on the first call, and the bytes are shared by all the cases. Each case
// damages its own copy on disk.
const StoredRun& storedRun() {
  static const StoredRun bytes = [] {
    auto dir = freshTempDir("damage-base");
    {
      TestEngine e(1, dir);
      // The directory has to outlive the engine: its files are read after this block, and
      // remove_all below deletes it.
      e.dir.clear();
      registerGame(*e);
      e->loadScreen("Gameplay");
      e.frames(2);
      auto& p = e->prefs();
      // Declared after the engine, so it is destroyed first: the transaction ends while the
      // database is still open.
      tw::Database::Transaction one(e->database());
      p.setInt(keys::beatFirstBoss, 1);
      p.setInt(keys::playerDied, 0);
      p.setInt(keys::gems, 33);
      p.setInt(keys::worldLevel, 2);
      p.setInt(keys::currentLevel, 2);
      p.setInt(keys::playerPowerRaw, 40);
      p.setInt(keys::playerMaxHealthRaw, 87);
      p.setInt(keys::playerHealthCurrent, 60);
      p.setString(keys::playScene, "levelComplete");
      Strings inv = kStaff;
      inv.insert(inv.end(), kRobe.begin(), kRobe.end());
      e->save().setStrings(keys::inventorySave, inv);
    }
    // The files are read after the block has closed the engine. Read earlier, the main file could
    // lack changes that were still in the -wal.
    StoredRun b{readBytes(dir / "tumblewick.db"), readBytes(dir / "tumblewick.db.lastgood")};
    fs::remove_all(dir);
    return b;
  }();
  return bytes;
}
const std::string& storedRunBytes() {
  return storedRun().file;
}

struct Loaded {
  GameLoop* game = nullptr;
  bool moved = false;
};

struct Case {
  const char* name;
  // Runs before the engine opens the store. It gets the path of the main file and reaches the
  // others by adding "-wal" or "-shm".
  std::function<void(const fs::path& file)> damage;
  bool movedAside;
  // An empty string means that the log is not checked.
  const char* logged;  // a part of the line that names the cause
  std::function<void(TestEngine&, GameLoop&)> check;
  bool lastGood = false;  // the save's last-good copy lies beside it
};

// The stored run as it was written.
void keptRun(TestEngine&, GameLoop& g) {
  // These numbers repeat what storedRun() writes, so the two must change together.
  EXPECT_EQ(g.gemCount, 33);
  EXPECT_EQ(g.worldLevel, 2);
  EXPECT_EQ(g.currentLevel, 2);
  EXPECT_EQ(g.playerPowerRaw, 40);
  EXPECT_EQ(g.playerMaxHealthRaw, 87);
  EXPECT_EQ(g.playerHealthCurrent, 60);
  ASSERT_EQ(g.playerInventory.size(), 2u);
  EXPECT_EQ(g.playerInventory[0].savedForm(), kStaff);
  EXPECT_EQ(g.playerInventory[1].savedForm(), kRobe);
}

// The stored run, from its last-good copy, and the player is told.
void restoredRun(TestEngine& e, GameLoop& g) {
  keptRun(e, g);
  EXPECT_FALSE(e->database().restoredLastGood().empty());
}

// Counts the entries directly in the directory whose name contains the part anywhere; each match
// adds 1.
int filesNamed(const fs::path& dir, const std::string& part) {
  int n = 0;
  for (auto& entry : fs::directory_iterator(dir))
    n += entry.path().filename().string().find(part) != std::string::npos;
  return n;
}

// A fresh run: the damaged file held nothing that could be trusted.
void freshRun(TestEngine& e, GameLoop& g) {
  EXPECT_EQ(g.gemCount, g.startingGems);
  EXPECT_EQ(g.worldLevel, 1);
  EXPECT_TRUE(g.playerInventory.empty());
  EXPECT_EQ(e->prefs().getInt(keys::wipeData), 1);
}

// The value goes in unquoted, so it must be a number. The closing semicolon lets calls be joined
// with +. A key with no row changes nothing and raises no error.
std::string stored(const char* key, const std::string& value) {
  return std::string("UPDATE prefs SET ival = ") + value + " WHERE key = '" + key + "';";
}

const Case kCases[] = {
    {"truncated to half",
     [](const fs::path& f) {
       // The start of the file, with its SQLite header, survives, but the later pages it refers to
       // are gone.
       std::string b = readBytes(f);
       writeBytes(f, b.substr(0, b.size() / 2));
     },
     true, "was damaged", freshRun},
    {"a page of random bytes",
     [](const fs::path& f) {
       std::string b = readBytes(f);
       // The first 4096 bytes stay intact, so the file still begins like a database. The pattern
       // is fixed, so each run does the same damage: byte 4096 becomes 4096 * 131 % 251 = 189 and
       // the next one 69.
       for (std::size_t i = 4096; i < 8192 && i < b.size(); ++i) b[i] = char(i * 131 % 251);
       writeBytes(f, b);
     },
     true, "was damaged", freshRun},
    {"garbage -wal",
     [](const fs::path& f) { writeBytes(f.native() + "-wal", std::string(5000, 'x')); }, false, "",
     keptRun},
    {"garbage -shm",
     [](const fs::path& f) { writeBytes(f.native() + "-shm", std::string(32768, '\x5a')); }, false,
     "", keptRun},
    {"missing -wal and -shm after a clean close", [](const fs::path&) {}, false, "", keptRun},
    {"prefs table with an extra column",
     [](const fs::path& f) {
       // All the old values are copied across, so the shape of the table is the one thing wrong
       // and the whole run must survive.
       sql(f,
           "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER,"
           " sval TEXT, kind INTEGER NOT NULL, note TEXT); INSERT INTO prefs SELECT *, 'x' FROM "
           "old;"
           " DROP TABLE old;");
     },
     false, "not in the game's shape", keptRun},
    {"save table without its type column",
     [](const fs::path& f) {
       sql(f,
           "ALTER TABLE save RENAME TO old; CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT);"
           " INSERT INTO save SELECT key, value FROM old; DROP TABLE old;");
     },
     false, "kept it as 'save_kept_",
     [](TestEngine& e, GameLoop& g) {
       EXPECT_EQ(g.gemCount, 33);  // the preferences are untouched
       EXPECT_EQ(g.playerPowerRaw, 40);
       EXPECT_TRUE(g.playerInventory.empty());  // the items are in the kept table
       sqlite3* db = e->database().handle();
       // The query shows that the kept table exists under the reported name and can be read. Its
       // row count is not checked.
       EXPECT_EQ(
           sqlite3_exec(
               db, ("SELECT count(*) FROM \"" + e->database().tablesKeptAside()[0] + "\"").c_str(),
               nullptr, nullptr, nullptr),
           SQLITE_OK);
     }},
    {"values of the wrong type",
     [](const fs::path& f) {
       // Both rows still exist but hold the wrong kind of value: text for the gems and a single
       // number for the hood.
       sql(f,
           "UPDATE prefs SET kind = 1, ival = NULL, sval = 'lots' WHERE key = 'gems';"
           "UPDATE save SET type = 'int32', value = '7' WHERE key = 'headSave';");
     },
     false, "read as strings",
     [](TestEngine&, GameLoop& g) {
       EXPECT_EQ(g.gemCount, 0);                      // unreadable purse: empty
       EXPECT_EQ(g.headSlot.savedForm()[0], "head");  // unreadable hood: a plain one
       EXPECT_EQ(g.playerPowerRaw, 40);
       EXPECT_EQ(g.playerInventory.size(), 2u);
     }},
    {"run values out of range",
     [](const fs::path& f) {
       // Each value is past a limit and is brought to the nearest allowed one: level 5 becomes 4,
       // and health -100 becomes 1.
       sql(f, stored(keys::gems, std::to_string(INT_MAX)) + stored(keys::worldLevel, "99999") +
                  stored(keys::currentLevel, "5") +
                  stored(keys::playerPowerRaw, std::to_string(INT_MAX)) +
                  stored(keys::playerMaxHealthRaw, std::to_string(INT_MAX)) +
                  stored(keys::playerHealthCurrent, "-100"));
     },
     false, "is outside",
     [](TestEngine& e, GameLoop& g) {
       EXPECT_EQ(g.gemCount, saved::kStatCeiling);
       EXPECT_EQ(g.worldLevel, saved::kLastWorld);
       EXPECT_EQ(g.currentLevel, 4);
       EXPECT_EQ(g.playerPowerRaw, saved::kStatCeiling);
       EXPECT_GT(g.playerPower, 0);  // no overflow
       EXPECT_GT(g.playerHealthMax, 0);
       EXPECT_EQ(g.playerHealthCurrent, 1);
       // The ceiling limits what is loaded, not what is earned in play, so gains after loading go
       // above it without overflow.
       g.increaseGems(1000);
       g.increasePlayerPower(1000);
       EXPECT_GT(g.gemCount, saved::kStatCeiling);
       EXPECT_EQ(e->prefs().getInt(keys::currentLevel), 4);  // stored repaired
       EXPECT_EQ(e->prefs().getInt(keys::worldLevel), saved::kLastWorld);
     }},
    {"run values at zero and below",
     [](const fs::path& f) {
       // The lower limits differ: world, level and health stop at 1, while gems may be 0, so -5
       // becomes 0.
       sql(f, stored(keys::worldLevel, "-1") + stored(keys::currentLevel, "0") +
                  stored(keys::playerHealthCurrent, "0") + stored(keys::gems, "-5"));
     },
     false, "is outside",
     [](TestEngine&, GameLoop& g) {
       EXPECT_EQ(g.worldLevel, 1);
       EXPECT_EQ(g.currentLevel, 1);
       EXPECT_EQ(g.playerHealthCurrent, 1);
       EXPECT_EQ(g.gemCount, 0);
       EXPECT_EQ(g.playerPowerRaw, 40);
     }},
    {"text that is not UTF-8",
     [](const fs::path& f) {
       // Joining a blob literal such as x'ff' to text puts a raw byte into the stored string. The
       // bad bytes go into a preference's value, a preference's key and one field of an item.
       sql(f,
           "UPDATE prefs SET sval = 'level' || x'ff' || 'Complete' WHERE key = 'playScene';"
           "INSERT INTO prefs VALUES('bad' || x'c0' || 'key', 1, NULL, 0);"
           "UPDATE save SET value = '[\"weapon\",\"3\",\"2\",\"4\",\"3\",\"2\",\"n' || x'fe' || "
           "'o\",\"body\",\"2\",\"3\",\"1\",\"1\",\"1\",\"yes\"]' WHERE key = 'inventorySave';");
     },
     false, "not valid UTF-8",
     [](TestEngine& e, GameLoop& g) {
       // The bad byte is read as U+FFFD, which is EF BF BD in UTF-8. The literal is split because
       // C is a hex digit and would otherwise be taken into the \xBD escape.
       EXPECT_EQ(e->prefs().getString(keys::playScene),
                 "level\xEF\xBF\xBD"
                 "Complete");
       EXPECT_EQ(g.playerPowerRaw, 40);
       ASSERT_EQ(g.playerInventory.size(), 2u);  // the bad flag reads as "no"
       EXPECT_EQ(g.playerInventory[1].savedForm(), kRobe);
       // The driver's dump and a failed expect keep working.
       std::ostringstream out;
       tw::Driver d(*e, out);
       std::string err;
       EXPECT_TRUE(d.runLine("dump -", err)) << err;
       // This must fail, since the value is not "nothing". It exercises the failure path with the
       // repaired text as the actual value.
       EXPECT_FALSE(d.runLine("expect prefs.playScene nothing", err));
       EXPECT_TRUE(tw::isValidUtf8(out.str()));
     }},
    {"an item list with one bad escape",
     [](const fs::path& f) {
       // JSON has no \q escape, so a strict parser would reject the whole list. SQL leaves the
       // backslash as it is. The bad field is in the second of three items.
       sql(f,
           "UPDATE save SET value = "
           "'[\"weapon\",\"3\",\"2\",\"4\",\"3\",\"2\",\"no\",\"body\",\"2\\q\","
           "\"3\",\"1\",\"1\",\"1\",\"yes\",\"weapon\",\"3\",\"2\",\"4\",\"3\",\"2\",\"no\"]' "
           "WHERE key = "
           "'inventorySave';");
     },
     false, "damaged entries",
     [](TestEngine&, GameLoop& g) {
       // Getting the last staff back shows that reading resumes at the right item after the bad
       // one, without shifting the fields.
       ASSERT_EQ(g.playerInventory.size(), 2u);  // only the robe with the bad field is lost
       EXPECT_EQ(g.playerInventory[0].savedForm(), kStaff);
       EXPECT_EQ(g.playerInventory[1].savedForm(), kStaff);
     }},
    {"missing, beside a last-good copy", [](const fs::path& f) { fs::remove(f); }, false,
     "was missing; restored the last-good copy made", restoredRun, true},
    {"empty, beside a last-good copy", [](const fs::path& f) { writeBytes(f, ""); }, false,
     "was empty; restored the last-good copy made", restoredRun, true},
    {"only an orphan -wal, beside a last-good copy",
     [](const fs::path& f) {
       // The main file's bytes serve as the -wal content, so they must be read before the file is
       // removed.
       writeBytes(f.native() + "-wal", readBytes(f));
       fs::remove(f);
     },
     false, "without the database; moved them to",
     [](TestEngine& e, GameLoop& g) {
       restoredRun(e, g);
       EXPECT_EQ(filesNamed(e->config().dataDir, ".orphan-"), 1);
     },
     true},
    {"prefs table dropped, beside a last-good copy",
     [](const fs::path& f) { sql(f, "DROP TABLE prefs;"); }, false,
     "table 'prefs' was missing; rebuilt it with the", keptRun, true},
    {"save table without its type column, beside a last-good copy",
     [](const fs::path& f) {
       // The same damage without a last-good copy loses the inventory. Here the copy supplies the
       // items, so the whole run is expected.
       sql(f,
           "ALTER TABLE save RENAME TO old; CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT);"
           " INSERT INTO save SELECT key, value FROM old; DROP TABLE old;");
     },
     false, "rebuilt it with the", keptRun, true},
    {"a view in place of the prefs table",
     [](const fs::path& f) {
       // Reading through the view still gives the right values, but SQLite refuses an INSERT into
       // a plain view.
       sql(f, "ALTER TABLE prefs RENAME TO p2; CREATE VIEW prefs AS SELECT * FROM p2;");
     },
     false, "view 'prefs' was not in the game's shape; kept it as 'prefs_kept_", keptRun},
    {"a trigger that refuses every write",
     [](const fs::path& f) {
       // The table's columns and rows are intact and reading works, but any insert is aborted, so
       // the fault would show only on saving.
       sql(f,
           "CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); "
           "END;");
     },
     false, "dropped the trigger 'no_writes' on table 'prefs'",
     [](TestEngine& e, GameLoop& g) {
       keptRun(e, g);
       // The game must still be working on the file, not on a database in memory.
       EXPECT_FALSE(e->database().inMemory());
     }},
};

TEST(StoreDamage, TheGameStartsKeepsWhatIsGoodAndMovesOnlyRealDamage) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto dir = freshTempDir("damage");
    const fs::path file = dir / "tumblewick.db";
    writeBytes(file, storedRunBytes());
    // The copy is placed before the damage is done. Without it there is nothing to restore from,
    // which is why the two cases of a damaged file expect a fresh run.
    if (c.lastGood) writeBytes(tw::Database::lastGoodOf(file), storedRun().lastGood);
    c.damage(file);
    // The capture starts before the engine, because the store is opened and repaired while the
    // engine is being constructed.
    LogCapture log;
    {
      TestEngine e(1, dir);
      e.dir.clear();
      // The left side turns the record of a moved file into a yes or no. Whatever the damage,
      // saving must stay enabled.
      EXPECT_EQ(!e->database().movedAside().empty(), c.movedAside);
      EXPECT_TRUE(e->database().savingDisabled().empty()) << e->database().savingDisabled();
      registerGame(*e);
      e->loadScreen("Gameplay");
      // The game plays on for a while, so values that load but break a later frame are caught too.
      e.frames(30);
      EXPECT_EQ(e->currentScreen(), "Gameplay");
      tw::GameObject* o = e->scene().find("Game Loop");
      ASSERT_NE(o, nullptr);
      c.check(e, *o->getComponent<GameLoop>());
    }
    if (*c.logged) {
      EXPECT_GE(log.count(c.logged), 1) << log.all();
    }
    int backups = 0;
    for (auto& entry : fs::directory_iterator(dir)) {
      std::string name = entry.path().filename().string();
      // Only the main database counts as a backup. Names ending in "-wal" or "-shm" are told apart
      // by their last letter, l or m.
      backups += name.find(".damaged-") != std::string::npos && name.back() != 'l' &&
                 name.back() != 'm';  // its -wal and -shm travel with it
    }
    EXPECT_EQ(backups, c.movedAside ? 1 : 0);
    fs::remove_all(dir);
  }
}

}  // namespace
