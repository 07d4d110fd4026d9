// The first frame of each screen against its second, on the software canvas (headless, as a
// window without a GPU draws): every frame drawn as a player gets there (the splash to the
// title, the title to the map, a node walked to, a button tapped), so that art prepared ahead
// during the walk, the swirl or the screen before counts as it would in play. Each screen runs
// in a process of its own (forked), so no figure depends on what an earlier one decoded.
//
// `…WindowSoftware_…` draws the same through SDL's software renderer, as a window without a
// GPU does (the canvas streamed to the window's texture).
//
// Figures: `first_ms`, `second_ms` and `x_second` (target at most 2), each the median over
// runs, the draw's wall time (what the player waits for: a first frame that meets much
// undecoded art decodes it on several threads); `first_cpu_ms` and `x_second_cpu` the same in
// this thread's CPU time; `first_converted` is how many images the first frame
// had to decode itself; `ahead_ms_max` the most a frame before it spent preparing art.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DrawClock.h"
#include "app/App.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "map/NodeBehavior.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/headless/SoftwareFrames.h"

namespace {

using twbench::cpuMs;
using twbench::medianOf;

constexpr int kW = 1280, kH = 720;
constexpr int kRuns = 5;

struct Figures {
  double first = 0, second = 0, converted = 0, aheadMax = 0, firstCpu = 0, secondCpu = 0;
};

// A game whose every frame is drawn, with the draw's cost of the frames since `mark()`.
struct DrawnGame {
  std::unique_ptr<tw::Engine> engine;
  std::unique_ptr<tw::SoftwareFrames> frames;
  std::unique_ptr<tw::Driver> driver;
  std::ostringstream out;
  std::vector<double> ms, cpu;
  std::vector<std::uint64_t> converted;
  std::vector<std::string> screens;
  std::vector<std::string> modes;
  std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();

  // Set: drawn as a window without a GPU draws, through SDL's software renderer.
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<tw::Renderer> window;

  DrawnGame(const std::string& first, const std::function<void(tw::Engine&)>& prepare,
            bool inWindow) {
    tw::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() /
                  ("tw-bench-first-frame-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cfg.dataDir);
    cfg.silentAudio = true;
    cfg.seeded = true;
    cfg.seed = 7;
    engine = std::make_unique<tw::Engine>(cfg);
    engine->outputWidth = kW;
    engine->outputHeight = kH;
    registerGame(*engine);
    if (prepare) prepare(*engine);
    frames = std::make_unique<tw::SoftwareFrames>(engine->assets(), kW, kH);
    if (inWindow) {
      target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = SDL_CreateSoftwareRenderer(target);
      window = std::make_unique<tw::Renderer>(sdl, engine->assets());
    }
    driver = std::make_unique<tw::Driver>(*engine, out, kW, kH);
    // Frames at the window's pace: what is decoded ahead has the wall time a player gives it.
    engine->afterFrame = [this] {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
      const tw::SoftwareCanvas* canvas =
          window && window->softwareCanvas() ? window->softwareCanvas() : &frames->canvas();
      const std::uint64_t c0 = canvas->artConverted();
      const double t0 = cpuMs();
      const auto w0 = std::chrono::steady_clock::now();
      if (window) {
        window->draw(engine->scene(), *engine->mainCamera());
        SDL_RenderPresent(sdl);
      } else {
        frames->draw(engine->scene(), *engine->mainCamera());
      }
      cpu.push_back(cpuMs() - t0);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
      converted.push_back(canvas->artConverted() - c0);
      screens.push_back(engine->currentScreen());
      GameLoop* g = game();
      modes.push_back(g ? g->modes().top() : "");
    };
    engine->loadScreen(first);
  }
  ~DrawnGame() {
    engine->afterFrame = nullptr;
    std::error_code ec;
    auto dir = engine->config().dataDir;
    window.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (target) SDL_FreeSurface(target);
    driver.reset();
    frames.reset();
    engine.reset();
    std::filesystem::remove_all(dir, ec);
  }
  GameLoop* game() {
    tw::GameObject* o = engine->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  void run(const std::string& line) {
    std::string error;
    if (!driver->runLine(line, error))
      std::fprintf(stderr, "%s: %s\n", line.c_str(), error.c_str());
  }
  std::size_t mark() const { return ms.size(); }
  // The first frame at or after `from` that satisfies `is`, and the one after it.
  Figures after(std::size_t from, const std::function<bool(std::size_t)>& is) const {
    Figures f;
    for (std::size_t i = from; i + 1 < ms.size(); ++i) {
      if (!is(i)) {
        f.aheadMax = std::max(f.aheadMax, ms[i]);
        continue;
      }
      f.first = ms[i];
      f.second = ms[i + 1];
      f.firstCpu = cpu[i];
      f.secondCpu = cpu[i + 1];
      f.converted = double(converted[i]);
      return f;
    }
    f.aheadMax = 0;
    return f;
  }
};

void continuedRun(tw::Engine& e) {
  e.prefs().setInt(keys::firstTimeRun, 1);
  e.prefs().setInt(keys::worldLevel, 1);
}

// A run past the guides that hold the items button back.
void guidedRun(tw::Engine& e) {
  continuedRun(e);
  e.prefs().setInt(keys::gambleTutorialFinished, 1);
  e.prefs().setInt(keys::InventoryTutorialFinished, 1);
  e.prefs().setInt(keys::wipeData, 1);  // a hero already made, past the first boss
  e.prefs().setInt(keys::beatFirstBoss, 1);
}

// One screen's measurement, in the forked child.
Figures measure(const std::string& screen, bool w) {
  if (screen == "title") {
    DrawnGame g("Splash", nullptr, w);
    g.run("wait 4");
    return g.after(0, [&](std::size_t i) { return g.screens[i] == "Title"; });
  }
  if (screen == "cutscene") {
    DrawnGame g("Title", nullptr, w);
    g.run("wait 1");
    const std::size_t from = g.mark();
    g.run("tapat 0 0");
    g.run("wait 1");
    return g.after(from, [&](std::size_t i) { return g.screens[i] == "Cutscenes"; });
  }
  if (screen == "map") {
    DrawnGame g("Title", continuedRun, w);
    g.run("wait 1");
    const std::size_t from = g.mark();
    g.run("tapat 0 0");
    g.run("wait 1");
    return g.after(from, [&](std::size_t i) { return g.screens[i] == "Gameplay"; });
  }
  DrawnGame g("Gameplay", screen == "inventory" ? guidedRun : continuedRun, w);
  g.run("wait 2");
  const std::size_t from = g.mark();
  if (screen == "inventory") {
    // The button's own call: the first map's guide holds taps for the node it points at.
    if (GameLoop* loop = g.game()) loop->inventoryButtonPressed();
    g.run("wait 1");
    return g.after(from, [&](std::size_t i) { return g.modes[i] == "inventory"; });
  }
  // A node of the kind, walked to as a tap on it would.
  const std::string kind = screen == "battle" ? "enemy" : screen;
  NodeBehavior* node = nullptr;
  for (tw::GameObject* o : g.engine->scene().findAllWithTag("Node"))
    if (auto* n = o->getComponent<NodeBehavior>(); n && !n->isBoss && n->nodeType != "start") {
      if (n->nodeType == kind) {
        node = n;
        break;
      }
      if (!node) node = n;
    }
  if (!node) return {};
  node->nodeType = kind;
  node->revealed = true;
  node->nodeVisited();
  g.run("wait 2");
  return g.after(from, [&](std::size_t i) { return g.modes[i] == screen; });
}

// Runs `measure(screen)` in a child process and reads its figures back.
Figures forked(const std::string& screen, bool w) {
  int fd[2];
  if (pipe(fd) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    Figures f = measure(screen, w);
    const double v[6] = {f.first, f.second, f.converted, f.aheadMax, f.firstCpu, f.secondCpu};
    [[maybe_unused]] auto n = write(fd[1], v, sizeof v);
    close(fd[1]);
    _exit(0);
  }
  close(fd[1]);
  double v[6] = {};
  std::size_t got = 0;
  while (got < sizeof v) {
    ssize_t n = read(fd[0], reinterpret_cast<char*>(v) + got, sizeof v - got);
    if (n <= 0) break;
    got += std::size_t(n);
  }
  close(fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (got < sizeof v) return {};
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

void BM_FirstFrame(benchmark::State& state, const std::string& screen, bool w) {
  std::vector<double> first, second, ratio, converted, ahead, firstCpu, ratioCpu;
  for (auto _ : state) {
    for (int i = 0; i < kRuns; ++i) {
      Figures f = forked(screen, w);
      first.push_back(f.first);
      second.push_back(f.second);
      ratio.push_back(f.second > 0 ? f.first / f.second : 0);
      converted.push_back(f.converted);
      ahead.push_back(f.aheadMax);
      firstCpu.push_back(f.firstCpu);
      ratioCpu.push_back(f.secondCpu > 0 ? f.firstCpu / f.secondCpu : 0);
    }
  }
  state.counters["first_ms"] = medianOf(first);
  state.counters["second_ms"] = medianOf(second);
  state.counters["x_second"] = medianOf(ratio);
  state.counters["first_converted"] = medianOf(converted);
  state.counters["ahead_ms_max"] = medianOf(ahead);
  state.counters["first_cpu_ms"] = medianOf(firstCpu);
  state.counters["x_second_cpu"] = medianOf(ratioCpu);
  state.counters["target_x"] = 2;
}

#define TW_FIRST_FRAME(name)                                                     \
  void BM_FirstFrame_##name(benchmark::State& s) {                               \
    BM_FirstFrame(s, #name, false);                                              \
  }                                                                              \
  BENCHMARK(BM_FirstFrame_##name)->Unit(benchmark::kMillisecond)->Iterations(1); \
  void BM_FirstFrameWindowSoftware_##name(benchmark::State& s) {                 \
    BM_FirstFrame(s, #name, true);                                               \
  }                                                                              \
  BENCHMARK(BM_FirstFrameWindowSoftware_##name)->Unit(benchmark::kMillisecond)->Iterations(1)

TW_FIRST_FRAME(title);
TW_FIRST_FRAME(map);
TW_FIRST_FRAME(battle);
TW_FIRST_FRAME(gamble);
TW_FIRST_FRAME(shop);
TW_FIRST_FRAME(inventory);
TW_FIRST_FRAME(cutscene);

}  // namespace
