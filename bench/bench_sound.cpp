// What sound costs. Synthesis CPU time is summed over every thread of the process; the floor
// beside it writes the same number of samples from a plain sine table, the least any
// synthesiser must do. Start-up cost is what the first screen pays for sound: the bank and
// the audio player on a silent device, where nothing may be synthesised at all.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "presentation/AudioManager.h"
#include "presentation/MusicTracks.h"
#include "presentation/SoundSynth.h"

namespace {

std::size_t totalSamples() {
  std::size_t n = 0;
  for (auto& [name, clip] : makeSoundBank().clips) n += clip->frames() * 2;
  return n;
}

}  // namespace

static void BM_SynthesiseEveryClip(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank = makeSoundBank();
    for (const tw::ClipPtr& clip : bank.inPlayOrder()) benchmark::DoNotOptimize(clip->samples());
  }
  state.counters["samples"] = double(totalSamples());
}
BENCHMARK(BM_SynthesiseEveryClip)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

static void BM_SynthesisFloor_SineIntoSamples(benchmark::State& state) {
  const std::size_t n = totalSamples();
  std::vector<float> table(2048);
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::sin(float(i) * 0.00306796f);
  for (auto _ : state) {
    std::vector<std::int16_t> out(n);
    std::uint32_t ph = 0;
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = std::int16_t(table[ph >> 21] * 20000.0f);
      ph += 42949673u;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_SynthesisFloor_SineIntoSamples)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The path to the first frame: no clip may be made here.
static void BM_StartUpSoundCost_SilentDevice(benchmark::State& state) {
  auto device = tw::makeSilentAudioDevice();
  std::size_t made = 0;
  for (auto _ : state) {
    SoundBank bank = makeSoundBank();
    AudioManager am;
    am.setUp(*device, bank);
    device->prepare(bank.inPlayOrder());
    for (auto& [name, clip] : bank.clips) made += clip->made();
  }
  state.counters["clipsMade"] = double(made);
}
BENCHMARK(BM_StartUpSoundCost_SilentDevice)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A music track streamed as the mixer plays it: one block of the size the mixer asks for,
// taken in turn all round the loop, for every track. A block plays for 46 ms.
static void BM_MusicBlock2048(benchmark::State& state) {
  std::vector<std::int16_t> out(2048 * 2);
  std::size_t i = 0;
  for (auto _ : state) {
    for (const synth::MusicTrack& t : synth::musicTracks()) {
      t.renderBlock(int(i * 2048 % std::size_t(t.frames)), 2048, out.data());
      benchmark::DoNotOptimize(out.data());
    }
    ++i;
  }
  state.counters["tracks"] = double(synth::musicTracks().size());
}
BENCHMARK(BM_MusicBlock2048)->Unit(benchmark::kMillisecond)->Iterations(400);
