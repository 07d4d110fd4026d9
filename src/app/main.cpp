// tumblewick: the game in a window, or headless under a script.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ReplayPlayer.h"
#include "sim/Simulation.h"

namespace {

// A bad value on the command line: one line on standard error and exit code 2.
int usage(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

// Accepts digits and nothing else: +5, -1, 1.5 and an empty text fail. from_chars then catches
// what 64 bits cannot hold, such as 18446744073709551616, and out keeps its old value on failure.
bool wholeNumber(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

constexpr int kMaxSide = 8192;
constexpr std::uint64_t kMaxCacheMiB = 65536;

}  // namespace

// Picks one of four ways to run. The general options are checked first, so a bad --size fails even
// with --replay; then --replay wins over --simulate, that over --headless, and a window is what is
// left. Numbers arrive as text and are checked here by hand, so a bad one ends in usage() with
// code 2.
int main(int argc, char** argv) {
  CLI::App cli{"Tumblewick, a dice-battle roguelike"};
  tw::AppOptions opt;
  std::string seed, dataDir, size, quitAfter, artCache;
  cli.add_flag("--headless", opt.headless, "Run without a window under a driver script");
  // The returned option, tested as *seedOpt below, tells whether the flag was given. The text
  // alone cannot, as an empty value looks like no option.
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random generator (0 and up)");
  auto* dataOpt = cli.add_option("--data-dir", dataDir, "Folder of the save database");
  cli.add_option("--script", opt.script, "Driver script (headless), - for standard input");
  cli.add_option("--size", size, "Frame size WxH for headless screenshots (default 1280x720)");
  auto* quitOpt =
      cli.add_option("--quit-after", quitAfter, "Windowed: quit by itself after SECONDS");
  cli.add_option("--screen", opt.firstScreen, "First screen (default Start)");
  auto* cacheOpt = cli.add_option(
      "--art-cache-mib", artCache,
      "MiB of converted art, text and textures kept between frames (default 48; 16 headless)");
  bool noReplay = false;
  cli.add_flag("--no-replay", noReplay, "Do not record a replay of this run");
  cli.add_flag("--dev-keys", opt.devKeys,
               "Let the developer keys act (p: restock the shop, r: a new battlefield, u: a "
               "better hood, space: the crafting hints again)");
  cli.add_flag("--fps-report", opt.fpsReport,
               "Windowed: log the frames presented and skipped each minute");
  tw::ReplayOptions replay;
  std::string replayFile, untilFrame;
  std::vector<std::string> shotAt, dumpAt;
  auto* replayOpt = cli.add_option("--replay", replayFile, "Play a recorded replay FILE headless");
  auto* untilOpt = cli.add_option("--until-frame", untilFrame, "Replay: stop after frame N");
  // expected(2) makes the parse fail without both values, so a non-empty list has the frame at [0]
  // and the file at [1].
  cli.add_option("--screenshot-at", shotAt, "Replay: screenshot after frame N to FILE")
      ->expected(2);
  cli.add_option("--dump-at", dumpAt, "Replay: state JSON after frame N to FILE")->expected(2);
  cli.add_flag("--check", replay.check,
               "Replay: exit 1 when the state differs from the recording, naming the frame");
  tw::sim::SimOptions sim;
  std::string simRuns, policy = "greedy", fromWorld, worlds, jobs;
  auto* simOpt = cli.add_option("--simulate", simRuns,
                                "Play RUNS whole runs headless per policy and print the balance "
                                "table");
  auto* policyOpt = cli.add_option(
      "--policy", policy, "Simulate: greedy, cautious, random, a comma list of them, or all");
  auto* fromOpt = cli.add_option("--from-world", fromWorld,
                                 "Simulate: start with the restart stats of world W (default 1)");
  auto* worldsOpt =
      cli.add_option("--worlds", worlds, "Simulate: a run ends after K worlds beaten (default 8)");
  auto* jobsOpt = cli.add_option("--jobs", jobs, "Simulate: worker processes (default 1)");
  auto* csvOpt = cli.add_option("--csv", sim.csvFile, "Simulate: one CSV line per run to FILE");
  auto* plotOpt =
      cli.add_option("--plot", sim.plotFile, "Simulate: the share of runs alive to FILE.png");
  // cli.exit prints the help or the error; a non-zero code from it becomes 2, the code usage()
  // returns.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help is a "parse error" that succeeds.
    return cli.exit(e) == 0 ? 0 : 2;
  }

  // Set only when given: 0 is a valid seed, so its absence has to be told by opt.seed being empty.
  if (*seedOpt) {
    std::uint64_t v = 0;
    if (!wholeNumber(seed, v))
      return usage("--seed must be a whole number from 0 to 18446744073709551615, not '" + seed +
                   "'");
    opt.seed = v;
  }
  if (*dataOpt && dataDir.empty()) return usage("--data-dir must name a folder");
  opt.dataDir = dataDir;
  if (!opt.script.empty() && opt.script != "-") {
    std::error_code ec;
    std::ifstream readable(opt.script);
    // A folder can open as a stream on some systems, so the path must be a regular file as well as
    // open.
    if (!std::filesystem::is_regular_file(opt.script, ec) || !readable)
      return usage("--script '" + opt.script + "' is not a readable file");
  }
  if (!size.empty()) {
    const auto x = size.find('x');
    std::uint64_t w = 0, h = 0;
    // 1280x720 splits at the first x into 1280 and 720; in 1280x720x2 the second part is 720x2 and
    // fails as a number. npos is tested first because npos + 1 wraps to 0.
    if (x == std::string::npos || !wholeNumber(size.substr(0, x), w) ||
        !wholeNumber(size.substr(x + 1), h) || w < 1 || w > kMaxSide || h < 1 || h > kMaxSide)
      return usage("--size must be WxH with each side 1 to " + std::to_string(kMaxSide) +
                   ", e.g. 1280x720, not '" + size + "'");
    opt.width = int(w);
    opt.height = int(h);
  }
  if (*quitOpt) {
    char* end = nullptr;
    const double v = std::strtod(quitAfter.c_str(), &end);
    // 2.5s leaves end on the s and is refused. An empty text leaves end on its terminator, so it
    // needs its own test, and isfinite turns away inf, nan and overflow such as 1e999.
    if (quitAfter.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
      return usage("--quit-after must be a number of seconds, 0 or more, not '" + quitAfter + "'");
    opt.quitAfter = v;
  }
  if (*cacheOpt) {
    std::uint64_t v = 0;
    if (!wholeNumber(artCache, v) || v < 1 || v > kMaxCacheMiB)
      return usage("--art-cache-mib must be a whole number of MiB from 1 to " +
                   std::to_string(kMaxCacheMiB) + ", not '" + artCache + "'");
    opt.artCacheMiB = std::size_t(v);
  }
  opt.record = !noReplay;
  // These act only on a replay; without --replay the run is refused, not started with them
  // ignored.
  const bool replayOnly = !shotAt.empty() || !dumpAt.empty() || *untilOpt || replay.check;
  if (replayOnly && !*replayOpt)
    return usage("--until-frame, --screenshot-at, --dump-at and --check need --replay FILE");
  // Only replay is handed on, so --seed, --size and the other general options were checked but
  // have no effect here.
  if (*replayOpt) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(replayFile, ec))
      return usage("--replay '" + replayFile + "' is not a readable file");
    replay.file = replayFile;
    // Shared by the three options below; each copies it out right after its own check. Frame 0
    // passes.
    std::uint64_t n = 0;
    if (*untilOpt) {
      if (!wholeNumber(untilFrame, n))
        return usage("--until-frame must be a frame number, not '" + untilFrame + "'");
      replay.untilFrame = n;
    }
    if (!shotAt.empty()) {
      if (!wholeNumber(shotAt[0], n))
        return usage("--screenshot-at needs a frame number and a FILE, not '" + shotAt[0] + "'");
      replay.screenshotAt = n;
      replay.screenshotFile = shotAt[1];
    }
    if (!dumpAt.empty()) {
      if (!wholeNumber(dumpAt[0], n))
        return usage("--dump-at needs a frame number and a FILE, not '" + dumpAt[0] + "'");
      replay.dumpAt = n;
      replay.dumpFile = dumpAt[1];
    }
    tw::setUpLogging();
    return tw::playReplay(replay);
  }
  const bool simOnly = *policyOpt || *fromOpt || *worldsOpt || *jobsOpt || *csvOpt || *plotOpt;
  if (simOnly && !*simOpt)
    return usage("--policy, --from-world, --worlds, --jobs, --csv and --plot need --simulate RUNS");
  if (*simOpt) {
    std::uint64_t n = 0;
    // Leaves the parsed value in n as well as answering whether it lies in lo to hi. Each value is
    // therefore stored before the next call, and the test on the option is repeated, because
    // without the option n still holds an earlier number. With --simulate 500 and no other option,
    // n stays 500 and must not become the job count.
    auto count = [&](const std::string& text, std::uint64_t lo, std::uint64_t hi) {
      return wholeNumber(text, n) && n >= lo && n <= hi;
    };
    if (!count(simRuns, 1, 1000000))
      return usage("--simulate must be a number of runs from 1 to 1000000, not '" + simRuns + "'");
    sim.runs = int(n);
    if (*fromOpt && !count(fromWorld, 1, 999))
      return usage("--from-world must be a world from 1 to 999, not '" + fromWorld + "'");
    if (*fromOpt) sim.fromWorld = int(n);
    if (*worldsOpt && !count(worlds, 1, 999))
      return usage("--worlds must be a number of worlds from 1 to 999, not '" + worlds + "'");
    if (*worldsOpt) sim.worlds = int(n);
    if (*jobsOpt && !count(jobs, 1, 256))
      return usage("--jobs must be a number of processes from 1 to 256, not '" + jobs + "'");
    if (*jobsOpt) sim.jobs = int(n);
    if (opt.seed) sim.seed = *opt.seed;
    sim.policies.clear();
    const auto& known = tw::sim::policyNames();
    if (policy == "all") sim.policies = known;
    // For greedy,random the first name is 0 to 6 and at becomes 7; the second ends at size 13, at
    // becomes 14 and the loop stops. The <= lets a trailing comma yield an empty name, which is
    // looked up like the others instead of being passed over.
    for (std::size_t at = 0; policy != "all" && at <= policy.size();) {
      const std::size_t comma = std::min(policy.find(',', at), policy.size());
      const std::string one = policy.substr(at, comma - at);
      if (std::find(known.begin(), known.end(), one) == known.end())
        return usage(
            "--policy must be greedy, cautious, random, a comma list of them or all, "
            "not '" +
            policy + "'");
      // A name given twice is played once, at its first place in the list.
      if (std::find(sim.policies.begin(), sim.policies.end(), one) == sim.policies.end())
        sim.policies.push_back(one);
      at = comma + 1;
    }
    // An empty name would otherwise look the same as the option not given.
    if (sim.plotFile.empty() && *plotOpt) return usage("--plot must name a file");
    if (sim.csvFile.empty() && *csvOpt) return usage("--csv must name a file");
    tw::setUpLogging(true);
    return tw::sim::runSimulation(sim);
  }
  tw::setUpLogging();
  if (opt.headless) {
    if (opt.script.empty())
      return usage("--headless needs --script FILE (or - for standard input)");
    return tw::runHeadless(opt);
  }
  return tw::runWindowed(opt);
}
