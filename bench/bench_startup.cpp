// Whole-process figures of the game beside a minimal SDL program measured in the same run
// (tw_startup_floor: video, audio, a window and a renderer, one presented frame):
//   - start-up phases from process start, each beside the floor's and as a ratio to it: video,
//     audio, window and renderer, the first presented frame (target 1.2x) and the first
//     "Gameplay" frame when the game opens on it (target 1.5x);
//   - peak memory of the windowed game on "Gameplay" against the floor's peak, without sound
//     and with a sound device that plays;
//   - peak memory of a headless run that screenshots every screen.
// Each memory figure is the spawned program's own (through tw_peak), whatever ran before.
// Needs a display (run under xvfb-run on a machine without one).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using namespace twbench;

// `ownPeak`: the peak measured through tw_peak (the memory benchmarks; the start-up ones
// start the program directly, as a player's launcher does).
Run floorRun(const fs::path& dir, const std::vector<std::string>& env = {}, bool ownPeak = false) {
  return spawnAndMeasure({TW_FLOOR_BINARY}, dir, SpawnOptions{"first_frame", 0, env, ownPeak, {}});
}

Run gameRun(const fs::path& dir, const std::string& screen, const std::string& until, int holdMs,
            const std::vector<std::string>& env = {}, bool ownPeak = false) {
  fs::remove_all(dir / "data");
  return spawnAndMeasure(
      {TW_GAME_BINARY, "--screen", screen, "--data-dir", (dir / "data").string()}, dir,
      SpawnOptions{until, holdMs, env, ownPeak, {}});
}

// Start to each phase, the game beside the floor; runs alternate so both see the same load.
void startup(benchmark::State& state, const std::string& screen, const std::string& firstPhase,
             double target) {
  const fs::path dir = scratch();
  std::map<std::string, std::vector<double>> game, floor;
  for (auto _ : state) {
    Run f = floorRun(dir);
    Run g = gameRun(dir, screen, firstPhase, 0);
    if (!f.ok || !g.ok) {
      state.SkipWithError("a run did not reach its first frame (is there a display?)");
      break;
    }
    for (auto& [k, v] : f.phases) floor[k].push_back(v);
    for (auto& [k, v] : g.phases) game[k].push_back(v);
  }
  // Each phase beside the floor's same phase and their ratio; the engine (database, screens,
  // the first screen's scene, art and text) has no floor: it is built beside the window.
  auto report = [&](const std::string& name, const std::string& mine, const std::string& theirs) {
    const double g = median(game[mine]), f = median(floor[theirs]);
    state.counters[name + "_ms"] = g;
    state.counters[name + "_floor_ms"] = f;
    state.counters[name + "_x"] = f > 0 ? g / f : 0;
  };
  report("video", "video", "video");
  report("audio", "audio", "audio");
  report("window", "window", "window");
  report("first", firstPhase, "first_frame");
  state.counters["first_target_x"] = target;
  state.counters["engine_ms"] = median(game["engine"]);
  fs::remove_all(dir);
}

void BM_StartupFirstFrame(benchmark::State& state) {
  startup(state, "Start", "first frame", 1.2);
}
BENCHMARK(BM_StartupFirstFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_StartupFirstGameplayFrame(benchmark::State& state) {
  startup(state, "Gameplay", "first \"Gameplay\" frame", 1.5);
}
BENCHMARK(BM_StartupFirstGameplayFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

// Peak memory of three seconds on the map, against the floor's peak (target: floor +
// `target` MiB), both run with `env`.
void windowedPeak(benchmark::State& state, const std::vector<std::string>& env, double target) {
  const fs::path dir = scratch();
  std::vector<double> game, floor;
  for (auto _ : state) {
    floor.push_back(floorRun(dir, env, true).maxRssMiB);
    game.push_back(gameRun(dir, "Gameplay", "first \"Gameplay\" frame", 3000, env, true).maxRssMiB);
  }
  state.counters["peak_MiB"] = median(game);
  state.counters["peak_floor_MiB"] = median(floor);
  state.counters["over_floor_MiB"] = median(game) - median(floor);
  state.counters["over_target_MiB"] = target;
  fs::remove_all(dir);
}

// As the machine is: without a sound card both play silently.
void BM_WindowedPeakMemory(benchmark::State& state) {
  windowedPeak(state, {}, 40);
}
BENCHMARK(BM_WindowedPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// With a sound device that plays (SDL's dummy driver) for both: the game then holds its effect
// clips and the music tracks it plays.
void BM_WindowedPeakMemoryPlayingSound(benchmark::State& state) {
  windowedPeak(state, {"SDL_AUDIODRIVER=dummy"}, 32);
}
BENCHMARK(BM_WindowedPeakMemoryPlayingSound)->Iterations(3)->Unit(benchmark::kMillisecond);

// Peak memory of a headless run that screenshots every screen (target: 64 MiB).
void BM_HeadlessScreenshotsPeakMemory(benchmark::State& state) {
  const fs::path dir = scratch();
  std::vector<double> peak;
  for (auto _ : state) {
    fs::remove_all(dir / "data");
    Run r = spawnAndMeasure({TW_GAME_BINARY, "--headless", "--seed", "7", "--data-dir",
                             (dir / "data").string(), "--script", TW_SCREENS_SCRIPT},
                            dir, SpawnOptions{"", 0, {}, true, {}});
    peak.push_back(r.maxRssMiB);
  }
  state.counters["peak_MiB"] = median(peak);
  state.counters["target_MiB"] = 64;
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessScreenshotsPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
