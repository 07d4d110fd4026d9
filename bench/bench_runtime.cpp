// Update cost of the runtime: a scene of 500 objects each with a sprite, a running tween and
// an animator. The render of the real frame is in bench_frame.cpp.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {

std::unique_ptr<tw::Engine> makeEngine() {
  tw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "tw-bench-runtime";
  cfg.silentAudio = true;
  cfg.seeded = true;
  return std::make_unique<tw::Engine>(cfg);
}

void populate(tw::Engine& e, int n) {
  auto* cam = e.scene().createObject("Camera");
  cam->transform().localPosition = {0, 0, -10};
  cam->addComponent<tw::Camera>();
  const char* sprites[] = {"ui/gem", "ui/tap_spark", "ui/white_circle", "ui/soft_particle"};
  for (int i = 0; i < n; ++i) {
    auto* o = e.scene().createObject("Thing " + std::to_string(i));
    // The integer division picks the row before the cast, 25 objects to a row: object 499 is in
    // column 24, row 19, at about (2.68, 1.45).
    o->transform().localPosition = {-2.6f + float(i % 25) * 0.22f, -1.4f + float(i / 25) * 0.15f,
                                    0};
    o->transform().localScale = {0.5f, 0.5f, 1};
    // 4 and 7 share no factor, so sprite and sorting order pair up in all 28 ways before
    // repeating.
    o->addComponent<tw::SpriteRenderer>(sprites[i % 4])->sortingOrder = i % 7;
    auto* a = o->addComponent<tw::Animator>();
    tw::AnimClip c{"bob", 1.0f, true, {}, {{0.5f, [] {}}}};
    // The last key equals the first, so the rotation meets itself where the clip starts over.
    c.tracks.push_back(
        {"", tw::AnimProperty::Rotation, {{0, -10}, {0.5f, 10}, {1, -10}}, {}, false});
    a->addClip(std::move(c));
    tw::TweenOptions opt;
    opt.ease = tw::Ease::InOutSine;
    // At 1/60 a frame, a length of 1000 spans about 60,000 frames, after which the tween has no
    // more scaling to do.
    e.scene().tweens().scale(*o, {0.6f, 0.6f, 1}, 1000.0f, opt);
  }
  // Runs one frame here so that first-frame work stays out of the caller's timed loop.
  e.runFrame(1.0f / 60);
}

void BM_Update500(benchmark::State& s) {
  auto e = makeEngine();
  populate(*e, 500);
  for (auto _ : s) e->runFrame(1.0f / 60);
}
BENCHMARK(BM_Update500)->Unit(benchmark::kMicrosecond);

}  // namespace
