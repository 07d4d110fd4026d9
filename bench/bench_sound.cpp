// Start-up cost of making every clip; the budget is 100 ms in a release build.
#include <benchmark/benchmark.h>

#include "presentation/SoundSynth.h"

static void BM_SynthesizeSounds(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank = synthesizeSounds();
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_SynthesizeSounds)->Unit(benchmark::kMillisecond)->UseRealTime();
