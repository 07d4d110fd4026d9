// kill -9 at random moments (during the open, inside a save, between saves) while a helper
// writes numbered generations of the run's save; every restart must find exactly one whole
// generation, never older than the last one acknowledged, and so must the last-good copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "TestEngine.h"
#include "items/SaveKeys.h"
#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"

extern char** environ;

namespace {

struct Killed {
  int acknowledged = 0;  // the last generation the helper said was saved
  int ranMs = 0;
};

// Starts the helper on `dir` and kills it `ms` after start or, with `afterSave`, `ms` after
// its first acknowledged save; returns the last generation it acknowledged and how long it ran.
Killed runAndKill(const std::string& dir, int ms, bool afterSave = false) {
  Killed k;
  int out[2];
  if (::pipe(out) != 0) return k;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string path = TW_SAVE_GENERATIONS;
  char* argv[] = {path.data(), const_cast<char*>(dir.c_str()), nullptr};
  pid_t pid = 0;
  auto t0 = std::chrono::steady_clock::now();
  int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    ADD_FAILURE() << "cannot start " << path;
    return k;
  }
  std::string text;
  char buf[4096];
  if (afterSave) {
    for (ssize_t n;
         text.find('\n') == std::string::npos && (n = ::read(out[0], buf, sizeof buf)) > 0;)
      text.append(buf, std::size_t(n));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  } else {
    std::this_thread::sleep_until(t0 + std::chrono::milliseconds(ms));
  }
  ::kill(pid, SIGKILL);
  k.ranMs = int(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
          .count());
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
  ::close(out[0]);
  // Only whole lines count: a number cut by the kill was not yet acknowledged.
  std::size_t end = text.rfind('\n');
  if (end != std::string::npos) {
    std::size_t start = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    k.acknowledged = std::atoi(text.substr(start, end - start).c_str());
  }
  return k;
}

// The generation the stores hold, after checking that every value of the save agrees.
int storedGeneration(const std::filesystem::path& dir) {
  tw::Database db(dir / "tumblewick.db");
  EXPECT_TRUE(db.movedAside().empty()) << "a healthy save was moved aside";
  EXPECT_TRUE(db.savingDisabled().empty()) << db.savingDisabled();
  tw::Preferences prefs(db);
  tw::SaveFile save(db);
  const int g = prefs.getInt(keys::playerPowerRaw);
  if (g == 0) {
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_TRUE(save.all().empty());
    return 0;
  }
  const std::string level = std::to_string(1 + g % 9000);
  EXPECT_EQ(prefs.getInt(keys::playerMaxHealthRaw), g);
  EXPECT_EQ(prefs.getInt(keys::playerHealthCurrent), g);
  EXPECT_EQ(prefs.getInt(keys::gems), g);
  EXPECT_EQ(prefs.getInt(keys::currentLevel), 1 + g % 4);
  for (const char* slot : {keys::headSave, keys::bodySave, keys::weaponSave, keys::bookSave}) {
    auto seven = save.getStrings(slot);
    EXPECT_TRUE(seven.size() == 7 && seven[1] == level) << slot << " of generation " << g;
  }
  auto inventory = save.getStrings(keys::inventorySave);
  EXPECT_EQ(inventory.size(), 7u * std::size_t(1 + g % 7)) << "generation " << g;
  for (std::size_t i = 1; i < inventory.size(); i += 7) EXPECT_EQ(inventory[i], level);
  return g;
}

// The generation the last-good copy holds, checked the same way on a scratch copy of it (so
// that opening it changes nothing); -1 when there is no copy yet.
int lastGoodGeneration(const std::filesystem::path& dir) {
  const auto copy = tw::Database::lastGoodOf(dir / "tumblewick.db");
  if (!std::filesystem::exists(copy)) return -1;
  auto scratch = freshTempDir("crash-last-good");
  std::filesystem::copy_file(copy, scratch / "tumblewick.db");
  const int g = storedGeneration(scratch);
  std::filesystem::remove_all(scratch);
  return g;
}

TEST(CrashConsistency, EveryRestartFindsOneWholeGeneration) {
  const int trials =
      std::getenv("TW_CRASH_TRIALS") ? std::atoi(std::getenv("TW_CRASH_TRIALS")) : 60;
  auto dir = freshTempDir("crash");
  // The kill times: a fresh seed each run unless TW_TEST_SEED gives one.
  const auto seed = std::uint32_t(testSeed(std::random_device{}()));
  SCOPED_TRACE("TW_TEST_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);
  // How long the helper takes to open existing stores and land a save on this build (the
  // very first run also creates the file, so it is measured on the second).
  runAndKill(dir.string(), 0, true);
  Killed calibration = runAndKill(dir.string(), 0, true);
  ASSERT_GE(calibration.acknowledged, 2);
  const int startMs = calibration.ranMs;
  int previous = storedGeneration(dir), advanced = 0;
  for (int t = 0; t < trials && !HasFailure(); ++t) {
    // A third of the kills land during the open, the rest inside or between the saves that
    // follow the first one.
    const bool duringOpen = t % 3 == 0;
    const int ms = std::uniform_int_distribution<int>(0, duringOpen ? startMs : 60)(rng);
    Killed k = runAndKill(dir.string(), ms, !duringOpen);
    SCOPED_TRACE("trial " + std::to_string(t) + ", killed after " + std::to_string(ms) + " ms");
    const int g = storedGeneration(dir);
    EXPECT_GE(g, k.acknowledged) << "an acknowledged save was lost";
    EXPECT_LE(g, std::max(previous, k.acknowledged) + 1) << "a save that was never written";
    EXPECT_GE(g, previous);
    // The copy is refreshed before a save returns, and killed copies never take its place.
    const int copied = lastGoodGeneration(dir);
    EXPECT_GE(copied, k.acknowledged) << "the last-good copy is older than an acknowledged save";
    EXPECT_LE(copied, g);
    if (g > previous) ++advanced;
    previous = g;
  }
  // The kills must have landed across real writing, not only before the first save.
  EXPECT_GE(advanced, trials / 2);
  std::printf(
      "crash: seed %u, %d kills, %d of them after a new save landed, generation %d reached\n", seed,
      trials, advanced, previous);
  std::filesystem::remove_all(dir);
}

}  // namespace
