// Software render of the real "Gameplay" frame at 1280x720: the map with its backdrop, colour
// grade, islands and clouds as the game builds them, advanced by real frames so the layers
// move. Also the same frame with 200 moving tinted sprites over it, and the windowed software
// path (SDL's software renderer around the same canvas).
//
// Each prints its median (thread CPU time, and wall time) beside the floor it is compared with:
// one plain copy of the whole frame (the least any frame can cost), and its target.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "DrawClock.h"
#include "app/App.h"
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
constexpr double kTargetMs = 4.0, kTargetMovingMs = 6.0;

std::unique_ptr<tw::Engine> gameplay(int world = 1) {
  tw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "tw-bench-frame";
  std::filesystem::remove_all(cfg.dataDir);
  cfg.silentAudio = true;
  cfg.seeded = true;
  cfg.seed = 7;
  auto e = std::make_unique<tw::Engine>(cfg);
  e->outputWidth = kW;
  e->outputHeight = kH;
  registerGame(*e);
  e->prefs().setInt(keys::worldLevel, world);
  e->loadScreen("Gameplay");
  for (int i = 0; i < 60; ++i) e->runFrame(1.0f / 60);  // map built, grade set
  return e;
}

// 200 sprites of the game's own art, tinted, each moving on its own circle every frame.
struct Movers {
  std::vector<tw::GameObject*> objects;
  void add(tw::Engine& e) {
    const char* art[] = {"ui/gem", "ui/white_circle", "ui/tap_spark", "ui/soft_particle"};
    for (int i = 0; i < 200; ++i) {
      auto* o = e.scene().createObject("Mover " + std::to_string(i));
      auto* s = o->addComponent<tw::SpriteRenderer>(art[i % 4]);
      s->sortingLayer = "Effects";
      s->size = {0.3f, 0.3f};
      s->color = {std::uint8_t(120 + i % 136), std::uint8_t(255 - i % 100), 200, 230};
      objects.push_back(o);
    }
  }
  void move(double t) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      float k = float(i);
      objects[i]->transform().localPosition = {std::sin(float(t) * 1.3f + k) * 2.6f,
                                               std::cos(float(t) * 0.9f + k * 0.7f) * 1.4f, 0};
      objects[i]->transform().localRotation = float(t) * 40 + k;
    }
  }
};

// One plain copy of a whole frame: the floor.
double copyFloorMs() {
  std::vector<std::uint32_t> a(std::size_t(kW) * kH, 0xff102030u), b(a.size());
  std::vector<double> ms;
  for (int i = 0; i < 200; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return medianOf(ms);
}

// Thread CPU time: the figure that holds on a machine other work shares.
template <typename Draw>
void timeFrames(benchmark::State& state, tw::Engine& e, Movers* movers, double target, Draw draw) {
  std::vector<double> ms, cpu;
  double t = 0;
  for (auto _ : state) {
    e.runFrame(1.0f / 60);
    t += 1.0 / 60;
    if (movers) movers->move(t);
    auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpuMs();
    draw();
    cpu.push_back(cpuMs() - c0);
    double d =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ms.push_back(d);
    state.SetIterationTime(d / 1000.0);
  }
  const double median = medianOf(cpu), floor = copyFloorMs();
  state.counters["median_ms"] = median;
  state.counters["median_wall_ms"] = medianOf(ms);
  state.counters["floor_copy_ms"] = floor;
  state.counters["x_floor"] = floor > 0 ? median / floor : 0;
  state.counters["target_ms"] = target;
}

void BM_GameplayFrame(benchmark::State& state) {
  auto e = gameplay();
  tw::SoftwareFrames frames(e->assets(), kW, kH);
  frames.draw(e->scene(), *e->mainCamera());
  timeFrames(state, *e, nullptr, kTargetMs, [&] { frames.draw(e->scene(), *e->mainCamera()); });
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

void BM_GameplayFrame200Moving(benchmark::State& state) {
  auto e = gameplay();
  Movers movers;
  movers.add(*e);
  tw::SoftwareFrames frames(e->assets(), kW, kH);
  frames.draw(e->scene(), *e->mainCamera());
  timeFrames(state, *e, &movers, kTargetMovingMs,
             [&] { frames.draw(e->scene(), *e->mainCamera()); });
}
BENCHMARK(BM_GameplayFrame200Moving)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

// The battle's frame: a fight opened from the first map's enemy node in the snowfields, as the
// map opens it (backdrop, snow, both fighters, the hand and the battle's HUD), once its opening
// effects are over; and the same with 200 moving sprites over it.
std::unique_ptr<tw::Engine> battle() {
  auto e = gameplay(4);
  auto* game = e->scene().find("Game Loop")->getComponent<GameLoop>();
  tw::GameObject* node = e->scene().find("Node 1");
  if (auto* n = node ? node->getComponent<NodeBehavior>() : nullptr) game->battleStart(n);
  for (int i = 0; i < 180; ++i) e->runFrame(1.0f / 60);
  return e;
}

void BM_BattleFrame(benchmark::State& state) {
  auto e = battle();
  tw::SoftwareFrames frames(e->assets(), kW, kH);
  frames.draw(e->scene(), *e->mainCamera());
  timeFrames(state, *e, nullptr, kTargetMs, [&] { frames.draw(e->scene(), *e->mainCamera()); });
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// The backdrop composed afresh every frame: what the first frame of a fight (or a reroll)
// costs before the cached layer is reused.
void BM_BattleFrameUncached(benchmark::State& state) {
  auto e = battle();
  tw::SoftwareFrames frames(e->assets(), kW, kH);
  frames.canvas().setBackgroundCache(false);
  frames.draw(e->scene(), *e->mainCamera());
  timeFrames(state, *e, nullptr, kTargetMs, [&] { frames.draw(e->scene(), *e->mainCamera()); });
}
BENCHMARK(BM_BattleFrameUncached)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

void BM_BattleFrame200Moving(benchmark::State& state) {
  auto e = battle();
  Movers movers;
  movers.add(*e);
  tw::SoftwareFrames frames(e->assets(), kW, kH);
  frames.draw(e->scene(), *e->mainCamera());
  timeFrames(state, *e, &movers, kTargetMovingMs,
             [&] { frames.draw(e->scene(), *e->mainCamera()); });
}
BENCHMARK(BM_BattleFrame200Moving)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// A window without a GPU: SDL's software renderer, the same frame presented through it.
void BM_GameplayFrameWindowSoftware(benchmark::State& state) {
  auto e = gameplay();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(target);
  {
    tw::Renderer r(sw, e->assets());
    r.draw(e->scene(), *e->mainCamera());
    timeFrames(state, *e, nullptr, kTargetMs, [&] {
      r.draw(e->scene(), *e->mainCamera());
      SDL_RenderPresent(sw);
    });
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_GameplayFrameWindowSoftware)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

void BM_GameplayFrame200MovingWindowSoftware(benchmark::State& state) {
  auto e = gameplay();
  Movers movers;
  movers.add(*e);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(target);
  {
    tw::Renderer r(sw, e->assets());
    r.draw(e->scene(), *e->mainCamera());
    timeFrames(state, *e, &movers, kTargetMovingMs, [&] {
      r.draw(e->scene(), *e->mainCamera());
      SDL_RenderPresent(sw);
    });
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_GameplayFrame200MovingWindowSoftware)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

// A driver screenshot of the map: the run's one kept canvas, and a cold one made for it.
void screenshots(benchmark::State& state, bool kept) {
  auto e = gameplay();
  const auto file = std::filesystem::temp_directory_path() / "tw-bench-shot.png";
  tw::SoftwareFrames frames(e->assets(), kW, kH);
  std::vector<double> ms;
  for (auto _ : state) {
    e->runFrame(1.0f / 60);
    auto t0 = std::chrono::steady_clock::now();
    if (kept)
      frames.screenshot(e->scene(), *e->mainCamera(), file);
    else
      tw::writeScreenshot(e->scene(), *e->mainCamera(), e->assets(), kW, kH, file);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_ms"] = medianOf(ms);
  state.counters["floor_copy_ms"] = copyFloorMs();
  std::filesystem::remove(file);
}
void BM_GameplayScreenshot(benchmark::State& state) {
  screenshots(state, true);
}
BENCHMARK(BM_GameplayScreenshot)->Unit(benchmark::kMillisecond)->Iterations(30);
void BM_GameplayScreenshotCold(benchmark::State& state) {
  screenshots(state, false);
}
BENCHMARK(BM_GameplayScreenshotCold)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
