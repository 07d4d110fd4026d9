// Every driver script in tests/scripts runs through the game binary on a new install, each as
// its own test. Files under tests/scripts/parts are pieces that scripts include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RunBinary.h"
#include "TestEngine.h"

namespace {

// The scripts found when the build was configured, '|' between paths.
std::vector<std::filesystem::path> scripts() {
  std::vector<std::filesystem::path> out;
  const std::string list = TW_SCRIPT_LIST;
  for (std::size_t b = 0; b < list.size();) {
    std::size_t e = list.find('|', b);
    if (e == std::string::npos) e = list.size();
    if (e > b) out.emplace_back(list.substr(b, e - b));
    b = e + 1;
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Script : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(Script, PassesOnAFreshDataDir) {
  const auto& script = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Scripts, Script, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                           std::string name = info.param.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(Scripts, FolderHoldsScripts) {
  EXPECT_FALSE(scripts().empty()) << "no scripts in " << TW_SCRIPT_DIR;
}

}  // namespace
