// Every run records a replay beside the saves; --replay plays it headless to the same state,
// and --check names the first frame where a changed replay stops matching.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "RunBinary.h"
#include "ScreenStarts.h"
#include "TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Taps on the Title, then on the map: the first battle starts and a few seconds play.
constexpr const char* kSession =
    "load Title\n"
    "wait 1\n"
    "tapat 0 0\n"
    "wait 0.5\n"
    "tapat 1 -0.5\n"
    "wait 1\n"
    "load Gameplay\n"
    "wait 1\n"
    "tap Node 1\n"
    "wait 2\n"
    "press 0.5 0.5\n"
    "move 0.7 0.4\n"
    "release 0.7 0.4\n"
    "key escape\n"
    "wait 1\n";

// Returns the .twr files in data/replays sorted by name. The error code makes a folder that can't
// be opened give an empty list instead of an exception, so callers check the size before taking
// front() or back().
std::vector<fs::path> replaysIn(const fs::path& data) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(data / "replays", ec))
    if (e.path().extension() == ".twr") out.push_back(e.path());
  // A directory is listed in no particular order; only after this sort is front() the lowest name
  // and back() the highest.
  std::sort(out.begin(), out.end());
  return out;
}

// Records kSession on `seed` into scratch/data and returns its replay.
fs::path record(const fs::path& scratch, int seed, const std::string& script = kSession,
                const std::string& flags = "") {
  const fs::path file = scratch / "session.tw";
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the game is started to read it.
  std::ofstream(file) << script;
  RunResult r = runGame(flags + " --headless --seed " + std::to_string(seed) + " --data-dir '" +
                            (scratch / "data").string() + "' --script '" + file.string() + "'",
                        "", scratch.string());
  EXPECT_EQ(r.code, 0) << r.err;
  auto files = replaysIn(scratch / "data");
  // Exactly one replay is expected, so scratch/data must not hold any from before: call this once
  // per scratch folder.
  EXPECT_EQ(files.size(), 1u);
  // An ASSERT can't be used in a function that returns a value, so a run without a replay has
  // failed the checks above and hands back an empty path.
  if (files.empty()) return {};
  EXPECT_NE(r.err.find("Recording this run to " + (scratch / "data").string()), std::string::npos)
      << r.err;
  return files.back();
}

// `extra` joins the command line as it stands, so callers put their own quotes around any path in
// it.
RunResult replay(const fs::path& file, const std::string& extra, const fs::path& scratch) {
  return runGame("--replay '" + file.string() + "' " + extra, "", scratch.string());
}

// A pointer press in a replay: its row id, used to delete it, and the frame it belongs to.
struct PointerEvent {
  int id;
  int frame;
};

// Reads the presses straight from the replay, which is an SQLite database, in the order of their
// ids.
std::vector<PointerEvent> pointerDowns(const fs::path& file) {
  std::vector<PointerEvent> out;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT id, frame FROM replay_events WHERE kind = 'down' ORDER BY id", -1,
                     &s, nullptr);
  // An error ends this loop just as the last row does, so a file that can't be read looks like one
  // without presses; the caller has to check the count.
  while (sqlite3_step(s) == SQLITE_ROW)
    out.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1)});
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

// Changes the file in place, so pass a copy. A failed ASSERT here leaves only this helper, and the
// calling test goes on.
void removeEvent(const fs::path& file, int id) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const std::string sql = "DELETE FROM replay_events WHERE id = " + std::to_string(id);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A monkey: random taps anywhere on the screen for half a minute of play, Title and map.
std::string monkeySession(unsigned seed) {
  // The seed fixes the sequence, so a failing case can be run again by its number.
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> x(-2.8f, 2.8f), y(-1.6f, 1.6f);
  std::string s = "load Title\nwait 0.5\n";
  // Ten taps land on the Title and thirty on the map. The waits add up to 0.5 + 1 + 40 x 0.3 =
  // 13.5 s.
  for (int i = 0; i < 40; ++i) {
    if (i == 10) s += "load Gameplay\nwait 1\n";
    // Which of x and y draws from the generator first is up to the compiler, so another compiler
    // may give other points for a seed. The comparison doesn't suffer: recording and replay both
    // come from the one script built here.
    s += "tapat " + std::to_string(x(gen)) + " " + std::to_string(y(gen)) + "\nwait 0.3\n";
  }
  return s;
}

TEST(Replay, RecordedSessionsReplayToTheRecordedState) {
  const struct {
    int seed;
    std::string session;
  } cases[] = {{3, kSession},
               {41, kSession},
               {977, kSession},
               {8, monkeySession(8)},
               {1234, monkeySession(1234)},
               {90210, monkeySession(90210)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    // A new folder for each case, because record() expects to find a single replay in it.
    auto scratch = freshTempDir("replay");
    const fs::path file = record(scratch, c.seed, c.session);
    // --check turns the comparison into the exit code: 0 when the states match, 1 when they
    // differ.
    RunResult r = replay(file, "--check", scratch);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Replay matches the recording"), std::string::npos) << r.out;
    // The player's own saves are never touched by a replay.
    EXPECT_EQ(replaysIn(scratch / "data").size(), 1u);
    fs::remove_all(scratch);
  }
}

TEST(Replay, StopsAtAFrameWithTheRecordedStateAndItsPicture) {
  auto scratch = freshTempDir("replay");
  // Frame 63: one start-up frame, two for the load, a second of waiting.
  const fs::path recorded = scratch / "recorded63.json";
  // The dump line makes the recording run itself write the state to compare with. kSession follows
  // it so that the recording goes on past the frame where the replay is told to stop.
  const fs::path file =
      record(scratch, 5, "load Title\nwait 1\ndump " + recorded.string() + "\n" + kSession);
  const fs::path dump = scratch / "at63.json", shot = scratch / "at63.png";
  RunResult r = replay(file,
                       "--until-frame 63 --dump-at 63 '" + dump.string() +
                           "' --screenshot-at 63 '" + shot.string() + "' --check",
                       scratch);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // With exceptions turned off, a broken dump parses to a discarded value, which is_object() below
  // reports as an ordinary test failure.
  auto want = nlohmann::json::parse(slurp(recorded.string()), nullptr, false);
  auto got = nlohmann::json::parse(slurp(dump.string()), nullptr, false);
  ASSERT_TRUE(want.is_object());
  // Ties the script's timing to the 63 in the options above: if loading or start-up takes another
  // number of frames, this fails first and all of those numbers must move together.
  EXPECT_EQ(want["frame"], 63);
  EXPECT_EQ(got, want);
  // Only the size is looked at, to tell a real picture from an empty file; its pixels are not
  // compared.
  EXPECT_GT(fs::file_size(shot), 1000u);
  fs::remove_all(scratch);
}

TEST(Replay, AReplayWithOneInputRemovedDiffersFirstAtThatInputsFrame) {
  auto scratch = freshTempDir("replay");
  const fs::path file = record(scratch, 11);
  auto downs = pointerDowns(file);
  // Without this an empty list would skip the loop and the test would pass with nothing checked.
  ASSERT_GE(downs.size(), 3u);
  for (const PointerEvent& e : downs) {
    SCOPED_TRACE(e.frame);
    const fs::path cut = scratch / "cut.twr";
    // Starts again from the whole recording each time, so the cut replay lacks exactly one press
    // and the first difference can be put down to it.
    fs::copy_file(file, cut, fs::copy_options::overwrite_existing);
    removeEvent(cut, e.id);
    RunResult r = replay(cut, "--check", scratch);
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    // The line break is part of the search: without it "first at frame 12" would also be found in
    // "first at frame 120".
    EXPECT_NE(r.out.find("first at frame " + std::to_string(e.frame) + "\n"), std::string::npos)
        << r.out;
  }
  fs::remove_all(scratch);
}

// The rewarded video reports from outside the frame loop; its reports are recorded by the
// frame that delivered them and the replay hands them over there, with no service of its own.
TEST(Replay, AWatchedVideoReplaysItsReportsAtTheirFrames) {
  auto scratch = freshTempDir("replay");
  // The closing expect makes the recording run fail unless the reward was paid out, so the replay
  // is compared with a session in which the video really counted.
  const fs::path file = record(scratch, 7,
                               "pref beatFirstBoss 1\npref Map3TutorialFinished 1\n"
                               "load Gameplay\nwait 1\ntap MapStoreButton\nwait 1\n"
                               "tap StoreAdButton\nwait 3\nexpect state.GameLoop[0].gemCount 24\n");
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Each text is the report's name, a tab and a detail; only "rewarded" has a detail here, and the
  // others end at the tab.
  std::vector<std::string> kinds;
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT text FROM replay_events WHERE kind = 'video' ORDER BY id", -1, &q,
                     nullptr);
  // SQLite owns the text of a column only until the next step, so each one is copied into a string
  // at once.
  while (sqlite3_step(q) == SQLITE_ROW)
    kinds.push_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
  sqlite3_finalize(q);
  sqlite3_close(db);
  // The first video, then the next one the store asks for once it has closed.
  EXPECT_EQ(kinds, (std::vector<std::string>{"loaded\t", "opened\t", "started\t",
                                             "rewarded\treward", "closed\t", "loaded\t"}));
  RunResult r = replay(file, "--check", scratch);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  fs::remove_all(scratch);
}

// A developer key acts only with --dev-keys, so the replay plays with them as recorded; a
// replay from before the header named them plays without them.
TEST(Replay, ASessionWithDeveloperKeysReplaysWithThem) {
  auto scratch = freshTempDir("replay");
  // The shop's "p" restocks it: a bought boost is on sale again.
  const Start* shop = std::find_if(std::begin(kStarts), std::end(kStarts),
                                   [](const Start& s) { return std::string(s.name) == "Shop"; });
  // Buys the boost and then restocks with the key. The two expects prove that the key acted while
  // recording, which the later mismatch depends on.
  const fs::path file =
      record(scratch, 7,
             shop->lines +
                 "tap statboost\nwait 1\nexpect state.ShopScript[0].shopBoostBought true\n"
                 "key p\nwait 0.5\nexpect state.ShopScript[0].shopBoostBought false\n",
             "--dev-keys");
  RunResult r = replay(file, "--check", scratch);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Removing the header row turns the file into a replay that doesn't mention developer keys.
  ASSERT_EQ(
      sqlite3_exec(db, "DELETE FROM replay_meta WHERE key = 'devKeys'", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  // Without --check the same file plays to its end and exits with 0, although its state no longer
  // agrees with the recording.
  r = replay(file, "", scratch);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // Now the "p" does nothing and the boost stays bought, so the check finds a difference and exits
  // with 1.
  r = replay(file, "--check", scratch);
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("Replay differs from the recording"), std::string::npos) << r.out;
  fs::remove_all(scratch);
}

TEST(Replay, ClockCommandsReplayAsClockReadingsNotAsDriverLines) {
  auto scratch = freshTempDir("replay");
  // Moves the clock in three ways, wall, pass and reboot, and expects the countdown to read CLAIM!
  // in between, so the recorded state depends on the changed time.
  const fs::path file =
      record(scratch, 7,
             "pref beatFirstBoss 1\npref Map3TutorialFinished 1\npref loginRewardsOn 1\n"
             "pref currentDay 2\nload Gameplay\nwait 1\ntap openFreeButton\nwait 1\n"
             "tap closeBTN\nwait 0.5\nclock wall 86400\nwait 0.5\nclock pass 14400\nframes 2\n"
             "expect state.loginRewardHolder[0].countdownText CLAIM!\nclock reboot\nwait 0.5\n");
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* q = nullptr;
  // Searches the text of events of every kind, not only driver lines. count(*) gives one row even
  // when nothing matches, so the step below must return a row.
  sqlite3_prepare_v2(db, "SELECT count(*) FROM replay_events WHERE text LIKE '%clock%'", -1, &q,
                     nullptr);
  ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(q, 0), 0);
  sqlite3_finalize(q);
  sqlite3_close(db);
  // With no clock line in the file, a match here shows that the replay gets the changed times from
  // what was recorded.
  RunResult r = replay(file, "--check", scratch);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  fs::remove_all(scratch);
}

TEST(Replay, ANewRecordingKeepsTheNewestTen) {
  auto scratch = freshTempDir("replay");
  // Opening a file for writing doesn't create its folders, so they have to exist before the old
  // replays are written.
  fs::create_directories(scratch / "data" / "replays");
  // Ten older replays (names sort by time) and a file that is not a replay.
  for (int i = 0; i < 10; ++i)
    std::ofstream(scratch / "data" / "replays" /
                  ("replay-20200101-00000" + std::to_string(i) + "-000.twr"))
        << "old";
  std::ofstream(scratch / "data" / "replays" / "notes.txt") << "kept";
  const std::string script = "frames 2\n";
  const fs::path file = scratch / "s.tw";
  std::ofstream(file) << script;
  // Starts the game directly, since record() would fail on a folder that already holds replays.
  RunResult r = runGame("--headless --data-dir '" + (scratch / "data").string() + "' --script '" +
                            file.string() + "'",
                        "", scratch.string());
  ASSERT_EQ(r.code, 0) << r.err;
  auto files = replaysIn(scratch / "data");
  // Ten old replays and the new one make eleven; one is deleted, so ten remain and the list now
  // begins at 000001 instead of 000000.
  ASSERT_EQ(files.size(), 10u);
  EXPECT_EQ(files.front().filename(), "replay-20200101-000001-000.twr");  // the oldest went
  EXPECT_EQ(files.back().filename().string().rfind("replay-20", 0), 0u);
  // "replay-" takes seven characters, so the four from position 7 are the year. The planted files
  // all say 2020; another year means that this run's own replay is the last one.
  EXPECT_NE(files.back().filename().string().substr(7, 4), "2020");  // the new one stays
  EXPECT_TRUE(fs::exists(scratch / "data" / "replays" / "notes.txt"));
  fs::remove_all(scratch);
}

TEST(Replay, AFailedRunNamesItsReplay) {
  auto scratch = freshTempDir("replay");
  const fs::path file = scratch / "s.tw";
  // No screen is called Nowhere, so the expect fails and the run ends with code 1. That is also
  // why record(), which wants code 0, isn't used here.
  std::ofstream(file) << "frames 2\nexpect screen Nowhere\n";
  RunResult r = runGame("--headless --data-dir '" + (scratch / "data").string() + "' --script '" +
                            file.string() + "'",
                        "", scratch.string());
  EXPECT_EQ(r.code, 1);
  auto files = replaysIn(scratch / "data");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(r.err.find("The replay of this run is " + files[0].string()), std::string::npos)
      << r.err;
  fs::remove_all(scratch);
}

TEST(Replay, BadReplayArgumentsExitWithCode2) {
  auto scratch = freshTempDir("replay");
  std::ofstream(scratch / "junk.twr") << "not a replay";
  const std::string junk = "'" + (scratch / "junk.twr").string() + "'";
  // The last two cases combine a bad option with the junk file, and the message they look for is
  // the one about the option. Code 2 means that the request was refused, as opposed to 1 for a
  // replay that played and differed.
  const std::pair<std::string, const char*> cases[] = {
      {"--replay " + junk, "is not a replay"},
      {"--replay '" + scratch.string() + "/none.twr'", "is not a readable file"},
      {"--check", "need --replay FILE"},
      {"--replay " + junk + " --until-frame ten", "--until-frame must be"},
      {"--replay " + junk + " --dump-at x f.json", "--dump-at needs a frame number"},
  };
  for (const auto& [args, message] : cases) {
    RunResult r = runGame(args, "", scratch.string());
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find(message), std::string::npos) << args << ": " << r.err;
  }
  fs::remove_all(scratch);
}

}  // namespace

namespace {

// Every file under `dir` with its size and a hash of its bytes.
std::map<std::string, std::string> folderBytes(const fs::path& dir) {
  // Keyed by full path, so two snapshots compare with == and an added, removed or changed file
  // makes them unequal. The hashes are meant for comparison within this run of the tests only.
  std::map<std::string, std::string> out;
  for (auto& e : fs::recursive_directory_iterator(dir)) {
    // Folders get a fixed text in place of bytes, so that a new or missing empty folder shows up
    // as well.
    const std::string bytes = e.is_regular_file() ? slurp(e.path().string()) : "<folder>";
    out[e.path().string()] =
        std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
  }
  return out;
}

// Runs every statement in `sql` on the file. SQLite allocates the error text, so it is released
// with sqlite3_free, which accepts the null left by a success.
void exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Builds the SQL that adds one driver line at a frame. The line goes between single quotes
// unescaped, so it must not contain a single quote itself.
std::string driverEvent(int frame, const std::string& line) {
  return "INSERT INTO replay_events(frame, kind, x, y, wx, wy, text) VALUES(" +
         std::to_string(frame) + ", 'driver', 0, 0, 0, 0, '" + line + "');";
}

}  // namespace

// A replay is a file players send us: one that would write or read files, or that holds a
// number the game cannot use, is refused whole before it plays, and the folder it lies in (the
// player's own data folder) is left byte for byte as it was.
TEST(Replay, AHostileReplayIsRefusedAndTouchesNothing) {
  auto scratch = freshTempDir("replay");
  const fs::path file = record(scratch, 3);
  const fs::path data = scratch / "data", save = data / "tumblewick.db";
  // The dump and screenshot cases aim at this file; if it didn't exist, they would not show that
  // an existing save survives.
  ASSERT_TRUE(fs::exists(save));
  // One way to spoil a good replay: the SQL that is run on a copy of it and the words the refusal
  // must contain.
  struct Hostile {
    const char* name;
    std::string sql;
    std::string refused;  // a part of the message
  };
  // The messages follow from the values. 1e309 is too large for a double and becomes inf; frame 3
  // is named because it is the first with frame % 7 = 3. -1e300 fits a double but not a float, so
  // the point is reported as -inf.
  const Hostile cases[] = {
      {"a dump over the save", driverEvent(20, "dump " + save.string()),
       "frame 20: driver line \"dump " + save.string() + "\" is not one a replay may run"},
      {"a screenshot over the save", driverEvent(4, "screenshot " + save.string()),
       "frame 4: driver line \"screenshot"},
      {"an include of /etc/passwd", driverEvent(9, "include /etc/passwd"),
       "frame 9: driver line \"include /etc/passwd\""},
      {"an endless time step", "UPDATE replay_frames SET dt = 1e309 WHERE frame % 7 = 3;",
       "frame 3: time step inf is not within 0 to 1 s"},
      {"a time step of a million seconds", "UPDATE replay_frames SET dt = 1e6 WHERE frame = 30;",
       "frame 30: time step 1000000 is not within 0 to 1 s"},
      {"a NaN point", "UPDATE replay_events SET x = 'nan' WHERE kind = 'down';",
       "pointer point nan is not finite"},
      {"a point past any float", "UPDATE replay_events SET wy = -1e300 WHERE kind = 'move';",
       "pointer point -inf is not finite"},
      {"a size of 0",
       "INSERT INTO replay_events(frame, kind, x, y, wx, wy, text) VALUES(12, 'size', 0, 720, 0,"
       " 0, '');",
       "frame 12: size 0x720 is not whole sides of 1 to 8192"},
      {"a first frame of 0 pixels", "UPDATE replay_meta SET value = '0' WHERE key = 'width';",
       "frame 0: recorded width \"0\""},
      {"a screen the game does not have", driverEvent(6, "load Nowhere"),
       "frame 6: driver line \"load Nowhere\" names no screen"},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    // The spoiled copy lies beside the good recording, inside the folder being compared, so a
    // change to the replay file itself would be noticed too.
    const fs::path hostile = data / "replays" / "hostile.twr";
    fs::copy_file(file, hostile, fs::copy_options::overwrite_existing);
    exec(hostile, c.sql);
    // Taken after the SQL has run, so that the edit made by the test isn't counted as a change
    // made by the game.
    const auto before = folderBytes(data);
    RunResult r = replay(hostile, "--check", scratch);
    EXPECT_EQ(r.code, 2) << r.out << r.err;
    // Each refusal names a frame; a fault in the header, such as the width, is reported as frame
    // 0.
    EXPECT_NE(r.err.find("refused: frame "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.refused), std::string::npos) << r.err;
    // Covers the whole data folder: a new recording or a leftover database journal would fail this
    // just as an overwritten save would.
    EXPECT_EQ(folderBytes(data), before);
  }
  fs::remove_all(scratch);
}

TEST(Replay, AnOutputAskedPastTheLastFrameIsAnError) {
  auto scratch = freshTempDir("replay");
  // The recording lasts only a few frames, so 9999 lies well past its end.
  const fs::path file = record(scratch, 5, "frames 10\n");
  for (const char* option : {"--dump-at", "--screenshot-at"}) {
    const fs::path out = scratch / "never";
    RunResult r = replay(file, std::string(option) + " 9999 '" + out.string() + "'", scratch);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find(std::string(option) + " 9999: no such frame was played"),
              std::string::npos)
        << r.err;
    // The option must not leave a file behind, not even an empty one that could be taken for a
    // result.
    EXPECT_FALSE(fs::exists(out));
  }
  fs::remove_all(scratch);
}
