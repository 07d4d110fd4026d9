// Every driver script in tests/scripts runs through the game binary on a new install.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RunBinary.h"
#include "TestEngine.h"

namespace {

std::vector<std::filesystem::path> scripts() {
  std::vector<std::filesystem::path> out;
  for (auto& entry : std::filesystem::directory_iterator(TW_SCRIPT_DIR))
    if (entry.path().extension() == ".tw") out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Scripts, EveryScriptPassesOnAFreshDataDir) {
  auto all = scripts();
  ASSERT_FALSE(all.empty()) << "no scripts in " << TW_SCRIPT_DIR;
  for (auto& script : all) {
    auto data = freshTempDir("script-data"), scratch = freshTempDir("script-run");
    RunResult r = runGame(
        "--headless --seed 7 --data-dir '" + data.string() + "' --script '" + script.string() + "'",
        "", scratch.string());
    // The driver names the failing line last; show the tail of the log.
    std::string tail = r.err.size() > 2000 ? r.err.substr(r.err.size() - 2000) : r.err;
    EXPECT_EQ(r.code, 0) << script.filename() << ":\n" << tail;
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(scratch);
  }
}

}  // namespace
