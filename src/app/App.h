// The two ways the game runs: in a window, or headless under the script driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "screens/Screens.h"  // registerGame

namespace tw {

class Engine;

struct AppOptions {
  bool headless = false;
  std::optional<std::uint64_t> seed;
  std::filesystem::path dataDir;  // empty: the platform's preference folder
  std::string script;             // headless: file, or "-" for standard input
  int width = 1280, height = 720;
  double quitAfter = -1;  // windowed: quit by itself after this many seconds
  std::string firstScreen = "Start";
  bool record = true;           // write a replay of the run beside the saves
  bool devKeys = false;         // the developer keys act (--dev-keys)
  bool fpsReport = false;       // windowed: a log line each minute of frames presented and skipped
  std::size_t artCacheMiB = 0;  // --art-cache-mib; 0: the default budget
};

int runWindowed(const AppOptions& opt);
int runHeadless(const AppOptions& opt);

// The save folder: the override, or SDL's preference path for this game.
std::filesystem::path dataFolder(const AppOptions& opt);
// Sends log lines to standard error (standard output belongs to the driver's answers); only
// errors with `errorsOnly` (the simulator's thousands of runs would bury them).
void setUpLogging(bool errorsOnly = false);

}  // namespace tw
