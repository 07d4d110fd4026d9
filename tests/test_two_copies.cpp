// Two copies of the game started together on one data folder: one owns the save, the other
// plays it without saving; neither moves, renames or loses it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "items/SaveKeys.h"
#include "platform/Database.h"
#include "platform/Preferences.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t start(const std::string& data, const std::string& script, const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string bin = TW_BINARY;
  std::vector<std::string> args = {bin,          "--headless", "--seed",   "3",
                                   "--data-dir", data,         "--script", script};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int exitCode(pid_t pid) {
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TwoCopies, StartedTogetherTheyNeverLoseOrMoveTheSave) {
  const int rounds =
      std::getenv("TW_TWO_COPIES_ROUNDS") ? std::atoi(std::getenv("TW_TWO_COPIES_ROUNDS")) : 6;
  auto dir = freshTempDir("two-copies");
  const fs::path data = dir / "data";
  {
    // A run past the first boss, with a purse to recognise it by.
    tw::Database db(data / "tumblewick.db");
    tw::Preferences prefs(db);
    tw::Database::Transaction one(db);
    prefs.setInt(keys::beatFirstBoss, 1);
    prefs.setInt(keys::wipeData, 1);
    prefs.setInt(keys::worldLevel, 2);
    prefs.setInt(keys::currentLevel, 1);
    prefs.setInt(keys::playerPowerRaw, 40);
    prefs.setInt(keys::playerMaxHealthRaw, 87);
    prefs.setInt(keys::playerHealthCurrent, 80);
    prefs.setInt(keys::gems, 33);
  }
  const std::string script = (dir / "play.tw").string();
  std::ofstream(script) << "load Gameplay\nwait 0.3\nexpect state.GameLoop[0].gemCount 33\n"
                           "expect state.GameLoop[0].worldLevel 2\n";
  int inUse = 0;
  // Round 0 starts one copy while this test holds the save as the first copy would, so it must
  // find it in use; in the others two start together, and at most one may find it in use.
  for (int r = 0; r <= rounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    std::optional<tw::Database> owner;
    if (r == 0) owner.emplace(data / "tumblewick.db");
    const std::string logA = (dir / "a.log").string(), logB = (dir / "b.log").string();
    std::vector<std::string> logs = {logA};
    if (r > 0) logs.push_back(logB);
    std::vector<pid_t> copies;
    for (const std::string& log : logs) copies.push_back(start(data.string(), script, log));
    int roundInUse = 0;
    for (std::size_t i = 0; i < copies.size(); ++i) {
      EXPECT_EQ(exitCode(copies[i]), 0) << std::ifstream(logs[i]).rdbuf();
      std::ifstream in(logs[i]);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      roundInUse += text.find("in use by another copy") != std::string::npos;
      EXPECT_EQ(text.find("moved it to"), std::string::npos) << text;
    }
    if (r == 0)
      EXPECT_EQ(roundInUse, 1) << "a copy started while the save is held";
    else
      EXPECT_LE(roundInUse, 1) << "both copies found the save in use";
    inUse += roundInUse;
    for (auto& e : fs::directory_iterator(data))
      EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos);
  }
  tw::Database db(data / "tumblewick.db");
  EXPECT_TRUE(db.savingDisabled().empty());
  EXPECT_EQ(tw::Preferences(db).getInt(keys::gems), 33);
  EXPECT_EQ(tw::Preferences(db).getInt(keys::worldLevel), 2);
  std::printf("two copies: %d rounds together, %d starts found the save in use\n", rounds, inUse);
  fs::remove_all(dir);
}

}  // namespace

// A browser page holds the save's lock itself (Web Locks) and, when another tab has it, says
// so before the game starts: the save is then read and played from memory, never written.
TEST(TwoCopies, AHostThatSaysTheSaveIsInUsePlaysItFromMemory) {
  auto dir = freshTempDir("save-in-use");
  const fs::path file = dir / "tumblewick.db";
  {
    tw::Database db(file);
    tw::Preferences prefs(db);
    prefs.setInt(keys::worldLevel, 3);
  }
  const auto before = fs::last_write_time(file);
  ::setenv("TW_SAVE_IN_USE", "1", 1);
  {
    tw::Database db(file);
    tw::Preferences prefs(db);
    EXPECT_TRUE(db.inMemory());
    EXPECT_EQ(db.savingDisabled(), "the save is in use by another copy of the game");
    EXPECT_EQ(prefs.getInt(keys::worldLevel, 0), 3);  // the stored game plays
    prefs.setInt(keys::worldLevel, 4);
  }
  ::unsetenv("TW_SAVE_IN_USE");
  EXPECT_EQ(fs::last_write_time(file), before);
  tw::Database db(file);
  tw::Preferences prefs(db);
  EXPECT_EQ(prefs.getInt(keys::worldLevel, 0), 3);  // nothing written back
}
