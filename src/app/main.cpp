// tumblewick: the game in a window, or headless under a script.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

#include "app/App.h"

int main(int argc, char** argv) {
  CLI::App cli{"Tumblewick, a dice-battle roguelike"};
  tw::AppOptions opt;
  std::uint64_t seed = 0;
  std::string dataDir, size;
  cli.add_flag("--headless", opt.headless, "Run without a window under a driver script");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random generator");
  cli.add_option("--data-dir", dataDir, "Folder of the save database");
  cli.add_option("--script", opt.script, "Driver script (headless), - for standard input");
  cli.add_option("--size", size, "Frame size WxH for headless screenshots (default 1280x720)");
  cli.add_option("--quit-after", opt.quitAfter, "Windowed: quit by itself after SECONDS");
  cli.add_option("--screen", opt.firstScreen, "First screen (default Start)");
  CLI11_PARSE(cli, argc, argv);
  if (*seedOpt) opt.seed = seed;
  opt.dataDir = dataDir;
  if (!size.empty()) {
    std::smatch m;
    if (!std::regex_match(size, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
      std::fprintf(stderr, "--size must be WxH, e.g. 1280x720\n");
      return 2;
    }
    opt.width = std::stoi(m[1]);
    opt.height = std::stoi(m[2]);
  }
  tw::setUpLogging();
  if (opt.headless) {
    if (opt.script.empty()) {
      std::fprintf(stderr, "--headless needs --script FILE (or - for standard input)\n");
      return 2;
    }
    return tw::runHeadless(opt);
  }
  return tw::runWindowed(opt);
}
