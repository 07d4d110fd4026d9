/*
 * Stores values through Preferences and SaveFile, two views over one Database, and checks what
 * comes back, both from the open stores and after the file is closed and opened again. The other
 * half hands Database a file that is damaged, empty or impossible to create and checks whether it
 * is moved aside, used as it is or replaced by memory. The inner scopes matter: a Database lives
 * until its block ends, and the raw bytes or the second Database are looked at after that. The
 * fixture gives a test its own folder and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"

namespace fs = std::filesystem;
using tw::Database;
using tw::Preferences;
using tw::SaveFile;
using tw::Vec2;

namespace {

// Gives an empty string when the file cannot be opened, so a missing file looks the same as an
// empty one.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed before the next statement runs. The
// parent folder must exist already: a failed open is not reported here.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The members are public because the lambdas in DamagedFileIsMovedAsideAndReplaced reach them
// through a plain Stores&, which protected access would refuse.
class Stores : public ::testing::Test {
 public:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process.
    dir = fs::temp_directory_path() /
          ("tw-stores-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so an earlier run that was cut short may have left this folder
    // behind. It is not created here; tests that write raw bytes first make the folders
    // themselves.
    fs::remove_all(dir);
    file = dir / "nested" / "tumblewick.db";  // the parent does not exist yet
  }
  void TearDown() override { fs::remove_all(dir); }

  // A real database with enough rows to span many pages.
  std::string healthyDbBytes() {
    {
      Database db(file);
      Preferences prefs(db);
      SaveFile save(db);
      for (int i = 0; i < 200; ++i) {
        // The letters repeat after 26 keys: pref0 holds a hundred 'a', pref27 a hundred 'b'. With
        // the save rows this is over 36,000 bytes of text, well past the block that the wiped page
        // case overwrites.
        prefs.setString("pref" + std::to_string(i), std::string(100, char('a' + i % 26)));
        save.setStrings("save" + std::to_string(i), {std::string(80, 'x'), std::to_string(i)});
      }
    }
    // Read after the block above has closed the database. The file stays in place, and the caller
    // overwrites it with the damaged bytes.
    return readBytes(file);
  }

  fs::path dir, file;
};

TEST_F(Stores, PreferencesRoundTripAndSurviveReopen) {
  const std::string unicode = "Zoë ☃ 🎲 日本";
  {
    Database db(file);
    EXPECT_FALSE(db.inMemory());
    EXPECT_TRUE(db.movedAside().empty());
    Preferences prefs(db);
    prefs.setInt("neg", -42);
    prefs.setInt("min", INT_MIN);
    prefs.setInt("max", INT_MAX);
    prefs.setString("name", unicode);
    prefs.setString("empty", "");
    prefs.setString("switch", "was a string");
    prefs.setInt("switch", 7);  // a key holds one value
    prefs.setInt("gone", 1);
    prefs.deleteKey("gone");
  }
  Database db(file);
  Preferences prefs(db);
  EXPECT_EQ(prefs.getInt("neg"), -42);
  EXPECT_EQ(prefs.getInt("min"), INT_MIN);
  EXPECT_EQ(prefs.getInt("max"), INT_MAX);
  EXPECT_EQ(prefs.getString("name"), unicode);
  // An empty string is a stored value, not a missing one: the key exists and the fallback below is
  // not used.
  EXPECT_TRUE(prefs.hasKey("empty"));
  EXPECT_EQ(prefs.getString("empty", "fallback"), "");
  EXPECT_EQ(prefs.getInt("switch"), 7);
  // Writing the int replaced the string, so asking for a string now gives the default.
  EXPECT_EQ(prefs.getString("switch"), "");
  EXPECT_FALSE(prefs.hasKey("gone"));
  EXPECT_EQ(prefs.getInt("missing"), 0);
  EXPECT_EQ(prefs.getString("missing"), "");
  EXPECT_EQ(prefs.getInt("name", 5), 5);
  // Six keys are left: neg, min, max, name, empty and switch. The deleted key is not counted, and
  // neither are the reads of "missing", which must not create a row.
  EXPECT_EQ(prefs.all().size(), 6u);
}

TEST_F(Stores, SaveFileRoundTripsEveryTypeExactly) {
  const std::vector<std::string> head = {"head", "1", "Zoë ☃ 🎲", "", "a\"b\\c", "x", "y"};
  // Values that a careless text conversion would alter. 16777217 is 2^24 + 1, which a float cannot
  // hold, so the array already contains the neighbouring float and that is what must come back.
  const float floats[] = {0.1f,
                          -0.0f,
                          3.14159274f,
                          1e-45f,  // smallest denormal
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          16777217.0f,
                          std::numeric_limits<float>::infinity()};
  const nlohmann::json record = nlohmann::json::array({"sword", 3, 2.5, true});

  // Runs twice, on the store that did the writing and on one opened afresh, so a value that is
  // right in memory but wrong on disk fails the second time.
  auto check = [&](const SaveFile& save) {
    EXPECT_EQ(save.getStrings("head"), head);
    EXPECT_TRUE(save.hasKey("none"));
    EXPECT_TRUE(save.getStrings("none", {"fallback"}).empty());
    EXPECT_EQ(save.getInt16("lo"), -32768);
    EXPECT_EQ(save.getInt16("hi"), 32767);
    EXPECT_EQ(save.getInt32("i32lo"), INT32_MIN);
    EXPECT_EQ(save.getInt32("i32neg"), -123456);
    EXPECT_TRUE(save.getBool("on"));
    EXPECT_FALSE(save.getBool("off", true));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
      // Compares bits because == treats -0.0f and 0.0f as equal and would miss a lost sign.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(save.getFloat("f" + std::to_string(i))),
                std::bit_cast<std::uint32_t>(floats[i]))
          << floats[i];
    }
    // NaN is unequal even to itself, so it is kept out of the array and tested by kind.
    EXPECT_TRUE(std::isnan(save.getFloat("nan")));
    Vec2 v = save.getVec2("pos");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(0.3f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(-1e-7f));
    EXPECT_EQ(save.getRecord("item", "loot"), record);
    EXPECT_EQ(save.all()["head"], nlohmann::json(head));
  };
  {
    Database db(file);
    SaveFile save(db);
    save.setStrings("head", head);
    save.setStrings("none", {});
    save.setInt16("lo", std::numeric_limits<std::int16_t>::min());
    save.setInt16("hi", std::numeric_limits<std::int16_t>::max());
    save.setInt32("i32lo", INT32_MIN);
    save.setInt32("i32neg", -123456);
    save.setBool("on", true);
    save.setBool("off", false);
    for (std::size_t i = 0; i < std::size(floats); ++i)
      save.setFloat("f" + std::to_string(i), floats[i]);
    save.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    save.setVec2("pos", {0.3f, -1e-7f});
    save.setRecord("item", "loot", record);
    check(save);
  }
  Database db(file);
  SaveFile save(db);
  check(save);
}

TEST_F(Stores, WrongTypeOrMissingKeyGivesFallback) {
  Database db(file);
  SaveFile save(db);
  save.setInt16("small", 5);
  save.setRecord("item", "loot", nlohmann::json::array({1, 2}));
  save.setStrings("list", {"a"});
  // Types must match exactly: an int16 is not widened to int32, although 5 would fit.
  EXPECT_EQ(save.getInt32("small", 9), 9);
  EXPECT_EQ(save.getFloat("small", 1.5f), 1.5f);
  EXPECT_EQ(save.getBool("list", true), true);
  EXPECT_EQ(save.getVec2("list", {1, 2}), (Vec2{1, 2}));
  EXPECT_EQ(save.getStrings("small", {"fb"}), std::vector<std::string>{"fb"});
  // The record's own type name must match too: one stored as "loot" is not handed out as "hero".
  EXPECT_FALSE(save.getRecord("item", "hero").has_value());
  EXPECT_FALSE(save.getRecord("small", "loot").has_value());
  EXPECT_EQ(save.getInt16("missing", -3), -3);
  EXPECT_FALSE(save.getRecord("missing", "loot").has_value());
  // A record must be a list of fields; anything else is refused.
  save.setRecord("bad", "loot", nlohmann::json::object());
  EXPECT_FALSE(save.hasKey("bad"));
}

TEST_F(Stores, DamagedRowsReadAsFallback) {
  {
    Database db(file);
    SaveFile(db).setInt32("good", 11);
    // Plain SQL goes around the setters, which would not write such rows. The five save rows are
    // broken JSON, a number out of range, a list of mixed types, a vector with one part, and an
    // unknown type name.
    const char* rows =
        "INSERT INTO save VALUES('junk', 'int32', '{not json');"
        "INSERT INTO save VALUES('wide', 'int16', '70000');"
        "INSERT INTO save VALUES('mixed', 'strings', '[\"a\", 2]');"
        "INSERT INTO save VALUES('short', 'vec2', '[1]');"
        "INSERT INTO save VALUES('alien', 'colour', '1');"
        "INSERT INTO prefs VALUES('oddkind', 5, NULL, 9);"
        "INSERT INTO prefs VALUES('huge', 99999999999, NULL, 0);";
    ASSERT_EQ(sqlite3_exec(db.handle(), rows, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Opened again so that the stores meet the bad rows while loading. One bad row must not cost the
  // good ones or get the file moved aside.
  Database db(file);
  SaveFile save(db);
  Preferences prefs(db);
  EXPECT_EQ(save.getInt32("good"), 11);
  EXPECT_EQ(save.getInt32("junk", -1), -1);
  // 70000 is above the int16 limit of 32767. Cutting it to 16 bits would give 4464, so the
  // fallback shows it was refused, not wrapped.
  EXPECT_EQ(save.getInt16("wide", -1), -1);
  EXPECT_EQ(save.getStrings("mixed", {"fb"}), std::vector<std::string>{"fb"});
  EXPECT_EQ(save.getVec2("short", {4, 4}), (Vec2{4, 4}));
  // The one entry is "good"; the five damaged rows are left out, including 'alien', which has no
  // getter to test it with.
  EXPECT_EQ(save.all().size(), 1u);
  EXPECT_EQ(prefs.getInt("oddkind", -1), -1);
  EXPECT_EQ(prefs.getInt("huge", -1), -1);
  // The damaged keys can be written again.
  save.setInt16("wide", 12);
  EXPECT_EQ(save.getInt16("wide"), 12);
}

TEST_F(Stores, DamagedFileIsMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    // A function, not a ready string, because healthyDbBytes needs the fixture's folder and must
    // run after the loop has emptied it.
    std::function<std::string(Stores&)> bytes;
  };
  const Case cases[] = {
      {"truncated to 1000 bytes", [](Stores& t) { return t.healthyDbBytes().substr(0, 1000); }},
      {"truncated to half",
       [](Stores& t) {
         std::string b = t.healthyDbBytes();
         return b.substr(0, b.size() / 2);
       }},
      {"a page wiped inside",  // header and size intact: only the integrity check sees it
       [](Stores& t) {
         std::string b = t.healthyDbBytes();
         // Zeroes bytes 12288 to 16383 and keeps the length the same.
         return b.replace(4096 * 3, 4096, 4096, '\0');
       }},
      {"zero-filled", [](Stores&) { return std::string(8192, '\0'); }},
      {"random bytes",
       [](Stores&) {
         // The fixed seed gives the same bytes in each run, so a failure can be repeated.
         std::mt19937 rng(1234);
         std::string b(4096, '\0');
         for (char& c : b) c = static_cast<char>(rng());
         return b;
       }},
      {"text file", [](Stores&) { return std::string("volume=7\nname=Zoë\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(file.parent_path());
    const std::string original = c.bytes(*this);
    ASSERT_TRUE(original.size() >= 16);
    writeBytes(file, original);
    // A stale companion of the damaged file travels with it.
    writeBytes(fs::path(file.native() + "-wal"), "stale wal");
    {
      Database db(file);
      EXPECT_FALSE(db.inMemory());
      ASSERT_FALSE(db.movedAside().empty());
      EXPECT_EQ(db.movedAside().parent_path(), file.parent_path());
      // rfind with position 0 tests for a prefix; the rest of the name is left open.
      EXPECT_EQ(db.movedAside().filename().string().rfind("tumblewick.db.damaged-", 0), 0u);
      EXPECT_EQ(readBytes(db.movedAside()), original);
      EXPECT_EQ(readBytes(db.movedAside().native() + "-wal"), "stale wal");
      Preferences prefs(db);
      SaveFile save(db);
      EXPECT_TRUE(prefs.all().empty());
      EXPECT_TRUE(save.all().empty());
      prefs.setInt("volume", 3);
      save.setBool("seen", true);
      EXPECT_EQ(prefs.getInt("volume"), 3);
    }
    // The length is passed because the header's sixteenth byte is a zero, which a plain C string
    // would drop.
    EXPECT_EQ(readBytes(file).substr(0, 16), std::string("SQLite format 3\0", 16));
    Database db(file);
    // The replacement must pass the checks that the damaged file failed, or each start would lose
    // the save again.
    EXPECT_TRUE(db.movedAside().empty());
    EXPECT_EQ(Preferences(db).getInt("volume"), 3);
    EXPECT_TRUE(SaveFile(db).getBool("seen"));
  }
}

TEST_F(Stores, EachDamagedFileGetsItsOwnBackup) {
  fs::create_directories(file.parent_path());
  writeBytes(file, "first damaged file, definitely not sqlite");
  // The temporary Database is destroyed at the end of this statement, after the path is taken, so
  // the file is closed before the next write replaces it with more damage.
  fs::path first = Database(file).movedAside();
  writeBytes(file, "second damaged file, also not sqlite");
  fs::path second = Database(file).movedAside();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(readBytes(first), "first damaged file, definitely not sqlite");
  EXPECT_EQ(readBytes(second), "second damaged file, also not sqlite");
}

// Zero bytes is how SQLite sees a new database, so nothing is moved aside, unlike the zero-filled
// 8192 bytes above.
TEST_F(Stores, EmptyFileIsAnEmptyDatabase) {
  fs::create_directories(file.parent_path());
  writeBytes(file, "");
  Database db(file);
  EXPECT_TRUE(db.movedAside().empty());
  EXPECT_FALSE(db.inMemory());
  Preferences prefs(db);
  prefs.setString("k", "v");
  EXPECT_EQ(prefs.getString("k"), "v");
}

TEST_F(Stores, UncreatableFileFallsBackToMemory) {
  // The parent "folder" is a regular file, so nothing can be created there, even as root.
  fs::create_directories(dir);
  writeBytes(dir / "blocker", "x");
  Database db(dir / "blocker" / "tumblewick.db");
  EXPECT_TRUE(db.inMemory());
  Preferences prefs(db);
  SaveFile save(db);
  prefs.setInt("volume", 4);
  save.setFloat("speed", 1.25f);
  EXPECT_EQ(prefs.getInt("volume"), 4);
  EXPECT_EQ(save.getFloat("speed"), 1.25f);
  // The file standing in the way must keep its content.
  EXPECT_EQ(readBytes(dir / "blocker"), "x");
}

}  // namespace
