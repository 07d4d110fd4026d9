// The balance simulator plays whole runs of the real game: one CSV line per run, the same file
// for the same seed whatever the number of jobs, and every run ends by the game's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunBinary.h"
#include "TestEngine.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> f;
  std::istringstream in(line);
  for (std::string x; std::getline(in, x, ',');) f.push_back(x);
  return f;
}

// Short runs: a hero with world 8's restart stats on world 8, where the first fights end it,
// so 50 runs stay quick under the sanitisers.
const std::string kShort = "--simulate 50 --from-world 8 --worlds 1 --seed 11 ";

TEST(Simulator, FiftyRunsGiveFiftyLinesAndTheSameFileForAnyJobs) {
  auto scratch = freshTempDir("sim");
  const std::string a = (scratch / "a.csv").string(), b = (scratch / "b.csv").string(),
                    c = (scratch / "c.csv").string();
  RunResult first = runGame(kShort + "--jobs 4 --csv " + a, "", scratch.string());
  ASSERT_EQ(first.code, 0) << first.err;
  RunResult again = runGame(kShort + "--jobs 4 --csv " + b, "", scratch.string());
  ASSERT_EQ(again.code, 0) << again.err;
  RunResult alone = runGame(kShort + "--jobs 1 --csv " + c, "", scratch.string());
  ASSERT_EQ(alone.code, 0) << alone.err;

  const std::string csv = slurp(a);
  const std::vector<std::string> lines = linesOf(csv);
  ASSERT_EQ(lines.size(), 51u) << "a header and one line per run";
  const std::vector<std::string> header = fieldsOf(lines[0]);
  EXPECT_EQ(header.front(), "run");
  const auto end = std::find(header.begin(), header.end(), "end") - header.begin();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = fieldsOf(lines[i]);
    ASSERT_EQ(f.size(), header.size()) << lines[i];
    EXPECT_EQ(f[0], std::to_string(i - 1)) << "in run order";
    EXPECT_EQ(f[2], "greedy");
    // A run ends by the game's rules (a final death or the worlds asked for), never stalled.
    EXPECT_TRUE(f[std::size_t(end)] == "killed" || f[std::size_t(end)] == "cleared") << lines[i];
  }
  EXPECT_EQ(slurp(b), csv) << "the same seed plays the same runs";
  EXPECT_EQ(slurp(c), csv) << "one job plays the same runs as four";
  // The table names each level it covers.
  EXPECT_NE(first.out.find("8-1"), std::string::npos) << first.out;
  std::filesystem::remove_all(scratch);
}

TEST(Simulator, EveryPolicyPlaysAndDrawsThePlot) {
  auto scratch = freshTempDir("simplot");
  const std::string csv = (scratch / "all.csv").string(), png = (scratch / "alive.png").string();
  RunResult r = runGame("--simulate 3 --policy all --from-world 8 --worlds 1 --jobs 3 --csv " +
                            csv + " --plot " + png,
                        "", scratch.string());
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = linesOf(slurp(csv));
  ASSERT_EQ(lines.size(), 10u);
  for (const char* policy : {"greedy", "cautious", "random"}) {
    EXPECT_NE(r.out.find(std::string(policy) + ": 3 runs"), std::string::npos) << r.out;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                              return l.find(std::string(",") + policy + ",") != std::string::npos;
                            }),
              3);
  }
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
  std::filesystem::remove_all(scratch);
}

}  // namespace
