// Bad command-line values are refused with a message and exit code 2, before the game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunBinary.h"
#include "TestEngine.h"

namespace {

// Runs the game's binary once for each row of a table of bad arguments, expecting exit code 2 and
// a given fragment on standard error. A last run with values at their limits must exit with 0,
// which shows that the checks do not refuse too much. The runs share one scratch folder, which
// holds the one-line script that many rows name.
struct Case {
  std::string args;
  const char* message;  // a part of the line on standard error
};

TEST(CommandLine, BadValuesExitWithCode2AndSayWhy) {
  auto scratch = freshTempDir("cli");
  const std::string script = (scratch / "ok.tw").string();
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before a run reads it.
  std::ofstream(script) << "frames 1\n";
  // Ends with a space so that further options can be appended directly.
  const std::string data = "--data-dir '" + (scratch / "data").string() + "' ";
  // Some rows sit just past a limit: 18446744073709551616 is 2^64, one more than the seed accepted
  // below, and 65537 is one over the accepted cache size of 65536. Rows about other options name
  // the readable script, so that a missing script is not what gets them refused.
  const Case cases[] = {
      {"--headless --seed -1 --script " + script, "--seed must be a whole number"},
      {"--headless --seed 18446744073709551616 --script " + script, "--seed must be"},
      {"--headless --seed 12abc --script " + script, "--seed must be"},
      {"--headless --script '" + scratch.string() + "'", "is not a readable file"},
      {"--headless --script '" + scratch.string() + "/none.tw'", "is not a readable file"},
      {"--headless --size 00x00 --script " + script, "--size must be WxH"},
      {"--headless --size 40000x40000 --script " + script, "--size must be WxH"},
      {"--headless --size 1280 --script " + script, "--size must be WxH"},
      {"--quit-after nan", "--quit-after must be"},
      {"--quit-after inf", "--quit-after must be"},
      {"--quit-after -3", "--quit-after must be"},
      {"--quit-after 2s", "--quit-after must be"},
      {"--headless --art-cache-mib 0 --script " + script, "--art-cache-mib must be"},
      {"--headless --art-cache-mib 65537 --script " + script, "--art-cache-mib must be"},
      {"--headless --art-cache-mib 8M --script " + script, "--art-cache-mib must be"},
      {"--headless --data-dir '' --script " + script, "--data-dir must name a folder"},
      {"--headless --no-such-option --script " + script, "no-such-option"},
      {"--headless", "--headless needs --script"},
      {"--simulate 0", "--simulate must be a number of runs"},
      {"--simulate ten", "--simulate must be a number of runs"},
      {"--simulate 1 --policy bold", "--policy must be greedy, cautious, random"},
      {"--simulate 1 --policy greedy,", "--policy must be"},
      {"--simulate 1 --jobs 0", "--jobs must be a number of processes"},
      {"--simulate 1 --from-world 0", "--from-world must be a world"},
      {"--simulate 1 --worlds 1000", "--worlds must be a number of worlds"},
      {"--jobs 4", "need --simulate RUNS"},
      {data + "--headless --screen Nowhere --script " + script,
       "--screen 'Nowhere' is not a screen of the game (Cutscenes, "},
  };
  for (const Case& c : cases) {
    RunResult r = runGame(c.args, "", scratch.string());
    // These checks are non-fatal, so one failing row does not hide the later ones.
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  // The values at the edges of their ranges are accepted.
  RunResult ok =
      runGame("--headless --seed 18446744073709551615 --size 1x8192 --art-cache-mib 65536 " + data +
                  "--script " + script,
              "", scratch.string());
  EXPECT_EQ(ok.code, 0) << ok.err;
  std::filesystem::remove_all(scratch);
}

}  // namespace
