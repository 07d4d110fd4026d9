// Memory over a long time, each benchmark in a process of its own:
//   - BM_HeadlessLongRunPeakMemory: a headless run of 60,000 frames through every screen of
//     every world with a screenshot every 500 frames (target: under 64 MiB peak);
//   - BM_WindowedSoakMemory: the game in a window played through the same screens, five
//     seconds on each, for 30 minutes of frames (TW_SOAK_MINUTES=N for another length), resident
//     memory sampled each game minute; `growth_MiB` is what it grew after the first sixth (five
//     minutes of 30).
// The soak opens a window: run under `xvfb-run -a` on a machine without a display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/ScreenStarts.h"
#include "ProcessRun.h"
#include "app/Driver.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/MemoryPolicy.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

namespace {

namespace fs = std::filesystem;
using namespace twbench;

// The lines that open each screen of the game in world `world` (the screens' start states,
// with the world changed; the revive start needs an include beside its script and is left
// out), and the cutscenes. One after another a start may not reach its state (the gamble's
// node, right after a fight, opens nothing), so its checks become plain waits: the run is
// about the art each screen shows, and goes on whatever it shows (a tap skips what is not
// there).
std::vector<std::string> screenLaps(int world) {
  std::vector<std::string> out;
  const std::string from = "pref worldLevel 2\n",
                    to = "pref worldLevel " + std::to_string(world) + "\n";
  for (const Start& s : kStarts) {
    if (std::string(s.name) == "Revive") continue;
    std::istringstream in(s.lines);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("expect ", 0) == 0) continue;
      if (line.rfind("waituntil ", 0) == 0) line = "wait " + line.substr(line.rfind(' ') + 1);
      if (line.rfind("tap ", 0) == 0) line = "taprepeat 0.1 " + line.substr(4);  // when there
      lines += line + "\n";
    }
    if (auto at = lines.find(from); at != std::string::npos) lines.replace(at, from.size(), to);
    out.push_back(lines);
  }
  for (const char* scene : {"intro", "worldIntro", "levelComplete", "worldComplete"})
    out.push_back("pref worldLevel " + std::to_string(world) + "\npref playScene " + scene +
                  "\nload Cutscenes\n");
  return out;
}

// Every screen of worlds 1 to 8 in turn, round again until `frames` frames have run: each
// screen opened, then 500 frames on it and a screenshot.
std::string longRunScript(int frames) {
  std::ostringstream s;
  int run = 0;
  for (int lap = 0; run < frames; ++lap)
    for (const std::string& lines : screenLaps(1 + lap % 8)) {
      if (run >= frames) break;
      s << lines << "frames 500\nscreenshot shot.png\n";
      run += 500;
    }
  return s.str();
}

void BM_HeadlessLongRunPeakMemory(benchmark::State& state) {
  const fs::path dir = scratch("longrun");
  std::ofstream(dir / "long_run.tw") << longRunScript(60000);
  std::vector<double> peak;
  double cachePeak = 0;
  std::string failure;
  for (auto _ : state) {
    fs::remove_all(dir / "data");
    SpawnOptions o{"", 0, {}, true, {}};
    o.onLine = [&](const std::string& line) {
      // The canvas's own figure, as the run logs it at the end.
      if (auto at = line.find("Art cache (software canvas): peak "); at != std::string::npos)
        cachePeak = std::strtod(line.c_str() + at + 34, nullptr);
      if (line.rfind("line ", 0) == 0) failure = line;
    };
    Run r =
        spawnAndMeasure({TW_GAME_BINARY, "--headless", "--seed", "7", "--no-replay", "--data-dir",
                         (dir / "data").string(), "--script", (dir / "long_run.tw").string()},
                        dir, o);
    if (!r.ok) {
      state.SkipWithError(("the long run's script failed: " + failure).c_str());
      break;
    }
    peak.push_back(r.maxRssMiB);
  }
  state.counters["peak_MiB"] = median(peak);
  state.counters["target_MiB"] = 64;
  state.counters["art_cache_peak_MiB"] = cachePeak;
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessLongRunPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowedSoakMemory(benchmark::State& state) {
  if (runAlone(state, "BM_WindowedSoakMemory")) return;
  const char* env = std::getenv("TW_SOAK_MINUTES");
  const int minutes = std::max(1, env ? std::atoi(env) : 30);
  tw::returnLargeBlocksAtOnce();  // as the windowed game does
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* win = SDL_CreateWindow("soak", 0, 0, 1280, 720, 0);
  SDL_Renderer* sdlr = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdlr) {
    state.SkipWithError(SDL_GetError());
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return;
  }
  std::vector<double> rss;  // one a game minute
  std::string failure;
  {
    tw::EngineConfig cfg;
    cfg.dataDir = scratch("soak") / "data";
    cfg.seed = 7;
    cfg.seeded = true;
    tw::Engine engine(cfg);
    registerGame(engine);
    engine.outputWidth = 1280;
    engine.outputHeight = 720;
    std::ostringstream answers;
    tw::Driver driver(engine, answers);
    tw::Renderer renderer(sdlr, engine.assets());
    engine.loadScreen("Start");
    int frame = 0;
    const int total = minutes * 3600;
    for (auto _ : state) {
      // Screen by screen, each in the next world (19 screens, 8 worlds: every pair comes
      // round), five seconds on each, drawn in the window.
      const std::size_t screens = screenLaps(1).size();
      for (std::size_t n = 0; frame < total && failure.empty(); ++n) {
        std::istringstream in(screenLaps(1 + int(n % 8))[n % screens]);
        for (std::string line; std::getline(in, line) && failure.empty();)
          if (std::string error; !driver.runLine(line, error)) failure = line + ": " + error;
        for (int i = 0; i < 300 && frame < total; ++i, ++frame) {
          SDL_Event ev;
          while (SDL_PollEvent(&ev)) {
          }
          engine.runFrame(1.0f / 60);
          renderer.draw(engine.scene(), *engine.mainCamera());
          SDL_RenderPresent(sdlr);
          if ((frame + 1) % 3600 == 0) rss.push_back(residentMiB());
        }
      }
    }
    fs::remove_all(cfg.dataDir.parent_path());
  }
  SDL_DestroyRenderer(sdlr);
  SDL_DestroyWindow(win);
  SDL_Quit();
  if (!failure.empty() || rss.empty()) {
    state.SkipWithError(("the soak stopped: " + failure).c_str());
    return;
  }
  // Settled after the first sixth: five minutes of thirty.
  const std::size_t settled = std::max<std::size_t>(1, rss.size() / 6) - 1;
  const double after = *std::max_element(rss.begin() + std::ptrdiff_t(settled), rss.end());
  state.counters["minutes"] = minutes;
  state.counters["settled_MiB"] = rss[settled];
  state.counters["end_MiB"] = rss.back();
  state.counters["growth_MiB"] = after - rss[settled];
  std::string label = "MiB by minute:";
  for (double r : rss) label += " " + std::to_string(int(r + 0.5));
  state.SetLabel(label);
}
BENCHMARK(BM_WindowedSoakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
