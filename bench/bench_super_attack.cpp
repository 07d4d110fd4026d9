// The super attack's frames on the software canvas: a fight in the snowfields, the meter
// filled and the attack cast, every frame of its effect drawn (the dim over the whole field,
// the aura, the turning sigil and blast, the banner, the golden dice and the particles).
// `worst_ms` is the costliest frame of a second cast, `worst_first_cast_ms` of the first (its
// art decoded ahead once the fight was set up); beside them the map's frame at the same
// size (`map_ms`) and the ratio (`x_map`), and the fight's settled frame (`battle_ms`). Targets: 4
// ms at 1280x720, 2x the map at 1920x1080.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "DrawClock.h"
#include "app/App.h"
#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "map/NodeBehavior.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/headless/SoftwareFrames.h"

namespace {

using twbench::cpuMs;
using twbench::medianOf;

std::unique_ptr<tw::Engine> game(int w, int h) {
  tw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "tw-bench-super";
  std::filesystem::remove_all(cfg.dataDir);
  cfg.silentAudio = true;
  cfg.seeded = true;
  cfg.seed = 7;
  auto e = std::make_unique<tw::Engine>(cfg);
  e->outputWidth = w;
  e->outputHeight = h;
  registerGame(*e);
  e->prefs().setInt(keys::worldLevel, 4);
  e->prefs().setInt(keys::firstTimeRun, 1);
  e->loadScreen("Gameplay");
  for (int i = 0; i < 60; ++i) e->runFrame(1.0f / 60);
  return e;
}

GameLoop* loop(tw::Engine& e) {
  tw::GameObject* o = e.scene().find("Game Loop");
  return o ? o->getComponent<GameLoop>() : nullptr;
}

// The map's frame at this size: the median of 120 drawn frames.
double mapFrameMs(int w, int h) {
  auto e = game(w, h);
  tw::SoftwareFrames frames(e->assets(), w, h);
  frames.draw(e->scene(), *e->mainCamera());
  std::vector<double> ms;
  for (int i = 0; i < 120; ++i) {
    e->runFrame(1.0f / 60);
    const double t0 = cpuMs();
    frames.draw(e->scene(), *e->mainCamera());
    ms.push_back(cpuMs() - t0);
  }
  return medianOf(ms);
}

// Each drawn frame of one cast, from the tap to the effect's end.
std::vector<double> castFrames(tw::Engine& e, tw::SoftwareFrames& frames, BattleBarManager& b) {
  b.phase = "player";
  b.updateUltimateBar(b.ultimatePointsMax);
  b.castUltimate();
  std::vector<double> ms;
  for (int i = 0; i < 60 * 4; ++i) {
    e.runFrame(1.0f / 60);
    const double t0 = cpuMs();
    frames.draw(e.scene(), *e.mainCamera());
    ms.push_back(cpuMs() - t0);
  }
  for (int i = 0; i < 120; ++i) e.runFrame(1.0f / 60);  // the round after it settles
  return ms;
}

// The fight's own frame once it has settled, for comparison.
double settledMs(tw::Engine& e, tw::SoftwareFrames& frames) {
  std::vector<double> ms;
  for (int i = 0; i < 60; ++i) {
    e.runFrame(1.0f / 60);
    const double t0 = cpuMs();
    frames.draw(e.scene(), *e.mainCamera());
    ms.push_back(cpuMs() - t0);
  }
  return medianOf(ms);
}

// The costliest frame of the cast: each frame's median over the runs (the same picture every
// run), so that a moment the shared machine took from one run does not count as the frame's.
double worstOf(const std::vector<std::vector<double>>& runs) {
  double worst = 0;
  for (std::size_t i = 0; !runs.empty() && i < runs[0].size(); ++i) {
    std::vector<double> at;
    for (const auto& r : runs) at.push_back(r[i]);
    worst = std::max(worst, medianOf(at));
  }
  return worst;
}

void BM_SuperAttackWorstFrame(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  std::vector<std::vector<double>> worst, firstCast;
  std::vector<double> settled;
  for (auto _ : state) {
    auto e = game(w, h);
    GameLoop* g = loop(*e);
    tw::GameObject* node = e->scene().find("Node 1");
    auto* n = node ? node->getComponent<NodeBehavior>() : nullptr;
    if (!g || !n) {
      state.SkipWithError("no map");
      return;
    }
    // Walked to, as a tap would: the fight's art is decoded on the canvas's worker while the
    // hero walks, which 1.5 s of a window's frames give it; the super attack's is named when
    // the fight is set up, and the rounds that fill the meter give the worker its time.
    tw::SoftwareFrames frames(e->assets(), w, h);
    frames.draw(e->scene(), *e->mainCamera());
    n->nodeVisited();
    frames.draw(e->scene(), *e->mainCamera());
    frames.canvas().finishAhead();
    for (int i = 0; i < 180; ++i) e->runFrame(1.0f / 60);
    auto* b = e->scene().find("BattleBar")->getComponent<BattleBarManager>();
    frames.draw(e->scene(), *e->mainCamera());
    frames.canvas().finishAhead();
    firstCast.push_back(castFrames(*e, frames, *b));
    worst.push_back(castFrames(*e, frames, *b));
    settled.push_back(settledMs(*e, frames));
  }
  const double map = mapFrameMs(w, h);
  state.counters["worst_ms"] = worstOf(worst);
  state.counters["worst_first_cast_ms"] = worstOf(firstCast);
  state.counters["map_ms"] = map;
  state.counters["battle_ms"] = medianOf(settled);
  state.counters["x_map"] = map > 0 ? worstOf(worst) / map : 0;
}
BENCHMARK(BM_SuperAttackWorstFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
