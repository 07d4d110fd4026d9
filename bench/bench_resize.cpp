// Memory across window resizes: the real "Gameplay" map in a window that is resized again and
// again through a phone's shapes (rotation, split screen) and a desktop's, a few frames at
// each. What one resize needs is allowed; more with every resize is not: `growth_MiB` is the
// resident memory after 8 rounds of the shapes over that after the first round (target: near
// 0), beside what as many frames at one size add.
// Runs in a process of its own. Opens a window: run on a desktop, under `xvfb-run -a`, or with
// SDL_VIDEODRIVER=offscreen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProcessRun.h"
#include "app/App.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/MemoryPolicy.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace {

constexpr int kShapes[][2] = {{1280, 720},  {2340, 1080}, {1080, 2340}, {1024, 768},
                              {1170, 1080}, {2560, 1080}, {800, 600},   {1920, 1080}};

void BM_WindowResizeMemory(benchmark::State& state) {
  if (twbench::runAlone(state, "BM_WindowResizeMemory")) return;
  tw::returnLargeBlocksAtOnce();  // as the windowed game does
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* win = SDL_CreateWindow("resize", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* sdlr = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  if (!sdlr) {
    state.SkipWithError(SDL_GetError());
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return;
  }
  double first = 0, last = 0, still0 = 0, still1 = 0;
  {
    tw::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "tw-bench-resize";
    std::filesystem::remove_all(cfg.dataDir);
    cfg.silentAudio = true;
    cfg.seeded = true;
    tw::Engine engine(cfg);
    registerGame(engine);
    engine.loadScreen("Gameplay");
    tw::Renderer renderer(sdlr, engine.assets());
    auto frame = [&] {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
      }
      SDL_GetRendererOutputSize(sdlr, &engine.outputWidth, &engine.outputHeight);
      engine.runFrame(1.0f / 60);
      renderer.draw(engine.scene(), *engine.mainCamera());
      SDL_RenderPresent(sdlr);
    };
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlr, &info);
    state.SetLabel(info.name ? info.name : "");
    const int frames = 3 * 8 * int(std::size(kShapes));
    for (auto _ : state) {
      // The map settles first (its art decoded, its clouds and islands made), then runs as
      // many frames at one size as the resizes will take, then one round of every shape.
      for (int i = 0; i < 300; ++i) frame();
      still0 = twbench::residentMiB();
      for (int i = 0; i < frames; ++i) frame();
      still1 = twbench::residentMiB();
      for (int round = 0; round <= 8; ++round) {
        for (const auto& shape : kShapes) {
          SDL_SetWindowSize(win, shape[0], shape[1]);
          for (int i = 0; i < 3; ++i) frame();
        }
        if (round == 0) first = twbench::residentMiB();
      }
      last = twbench::residentMiB();
    }
  }
  state.counters["first_round_MiB"] = first;
  state.counters["after_8_rounds_MiB"] = last;
  state.counters["growth_MiB"] = last - first;
  state.counters["same_frames_one_size_growth_MiB"] = still1 - still0;
  SDL_DestroyRenderer(sdlr);
  SDL_DestroyWindow(win);
  SDL_Quit();
}
BENCHMARK(BM_WindowResizeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
