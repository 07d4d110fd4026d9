// Renders every clip of the game and prints its figures, so the mix can be checked after any
// change: length, peak, loudness, loudness on a phone (below 150 Hz cut), where the energy
// sits, and each effect's margin over the loudest music on a phone. Then the game's worst
// case played at once: the loudest effect twice, 30 ms apart, over the loudest track.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ClipMeasure.h"
#include "presentation/SoundSynth.h"

namespace {

const char* const kMusic[] = {"battleMusic", "bossMusic", "mapMusic", "overworldMusic",
                              "gambleMusic"};

bool isMusic(const std::string& name) {
  return std::ranges::any_of(kMusic, [&](const char* m) { return name == m; });
}

std::span<const std::int16_t> pcm(const tw::ClipPtr& clip) {
  return clip->samples();
}

}  // namespace

int main() {
  const SoundBank bank = makeSoundBank();
  struct Row {
    std::string name;
    mixcheck::ClipFigures f;
  };
  std::vector<Row> music, effects;
  for (auto& [name, clip] : bank.clips) {
    const bool m = isMusic(name);
    Row row{name, mixcheck::measure(pcm(clip),
                                    m ? mixcheck::Window::Whole : mixcheck::Window::Loudest400ms)};
    (m ? music : effects).push_back(row);
  }
  double loudestMusic = -200, loudestMusicFull = -200;
  std::string loudestTrack;
  for (const Row& r : music) {
    if (r.f.phoneLoudness > loudestMusic) {
      loudestMusic = r.f.phoneLoudness;
    }
    if (r.f.loudness > loudestMusicFull) {
      loudestMusicFull = r.f.loudness;
      loudestTrack = r.name;
    }
  }
  std::printf("%-16s %7s %7s %7s %7s %6s %6s %6s %7s\n", "clip", "seconds", "peak", "LUFS", "phone",
              "<150", ">8k", "jump", "margin");
  auto print = [&](const Row& r, bool margin) {
    std::printf("%-16s %7.3f %7.1f %7.1f %7.1f %5.0f%% %5.0f%% %6.2f", r.name.c_str(), r.f.seconds,
                r.f.peakDb, r.f.loudness, r.f.phoneLoudness, 100 * r.f.below150, 100 * r.f.above8k,
                r.f.maxJump);
    if (margin) std::printf(" %7.1f", r.f.phoneLoudness - loudestMusic);
    std::printf("\n");
  };
  for (const Row& r : music) print(r, false);
  double worstMargin = 1e9, worstPeak = -200;
  std::string worstName, loudestEffect;
  double loudestEffectLufs = -200;
  for (const Row& r : effects) {
    print(r, true);
    if (r.f.phoneLoudness - loudestMusic < worstMargin) {
      worstMargin = r.f.phoneLoudness - loudestMusic;
      worstName = r.name;
    }
    worstPeak = std::max(worstPeak, r.f.peakDb);
    if (r.f.loudness > loudestEffectLufs) {
      loudestEffectLufs = r.f.loudness;
      loudestEffect = r.name;
    }
  }
  for (const Row& r : music) worstPeak = std::max(worstPeak, r.f.peakDb);
  std::printf("smallest margin over the music on a phone: %.1f dB (%s)\n", worstMargin,
              worstName.c_str());
  std::printf("highest clip peak: %.1f dBFS\n", worstPeak);

  // Worst case at once, as a plain sum of the clips at full volume.
  const auto track = pcm(bank.get(loudestTrack));
  const auto fx = pcm(bank.get(loudestEffect));
  const std::size_t trackFrames = track.size() / 2, fxFrames = fx.size() / 2;
  const std::size_t apart = std::size_t(0.03 * 44100);
  std::mt19937 rng(7);
  int clipped = 0;
  double peak = 0;
  const int tries = 200;
  for (int t = 0; t < tries; ++t) {
    const std::size_t at = rng() % trackFrames;
    double p = 0;
    for (std::size_t i = 0; i < fxFrames + apart; ++i) {
      for (int ch = 0; ch < 2; ++ch) {
        double s = track[((at + i) % trackFrames) * 2 + ch];
        if (i < fxFrames) s += fx[i * 2 + ch];
        if (i >= apart) s += fx[(i - apart) * 2 + ch];
        p = std::max(p, std::abs(s) / 32768.0);
      }
    }
    peak = std::max(peak, p);
    if (p >= 1.0) ++clipped;
  }
  std::printf(
      "worst case %s x2 over %s: summed peak %.1f dBFS, over full scale in %d%% of %d "
      "placements\n",
      loudestEffect.c_str(), loudestTrack.c_str(), 20 * std::log10(peak), clipped * 100 / tries,
      tries);
  return 0;
}
