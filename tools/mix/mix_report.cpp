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

#include "platform/SoftMixer.h"
#include "presentation/EffectCues.h"
#include "presentation/Loudness.h"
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

// A 16-bit WAV file of the clip (its own channels), to listen to or to measure with other tools.
void writeWav(const std::string& path, const tw::AudioClip& clip) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return;
  }
  const auto& pcm = clip.samples();
  const std::uint32_t data = std::uint32_t(pcm.size() * 2), rate = std::uint32_t(clip.sampleRate);
  const std::uint16_t channels = std::uint16_t(clip.channels), bits = 16, block = channels * 2;
  const std::uint32_t bytesPerSecond = rate * block, riff = 36 + data, fmtSize = 16;
  const std::uint16_t pcmFormat = 1;
  std::fwrite("RIFF", 1, 4, f);
  std::fwrite(&riff, 4, 1, f);
  std::fwrite("WAVEfmt ", 1, 8, f);
  std::fwrite(&fmtSize, 4, 1, f);
  std::fwrite(&pcmFormat, 2, 1, f);
  std::fwrite(&channels, 2, 1, f);
  std::fwrite(&rate, 4, 1, f);
  std::fwrite(&bytesPerSecond, 4, 1, f);
  std::fwrite(&block, 2, 1, f);
  std::fwrite(&bits, 2, 1, f);
  std::fwrite("data", 1, 4, f);
  std::fwrite(&data, 4, 1, f);
  std::fwrite(pcm.data(), 2, pcm.size(), f);
  std::fclose(f);
}

}  // namespace

// tw_mix_report [DIR]: the figures; with DIR, every clip also as DIR/<name>.wav.
int main(int argc, char** argv) {
  const SoundBank bank = makeSoundBank();
  if (argc > 1) {
    for (auto& [name, clip] : bank.clips)
      writeWav(std::string(argv[1]) + "/" + name + ".wav", *clip);
  }
  struct Row {
    std::string name;
    loudness::Figures f;
  };
  std::vector<Row> music, effects;
  for (auto& [name, clip] : bank.clips) {
    const bool m = isMusic(name);
    Row row{name, loudness::measure(pcm(clip), clip->channels,
                                    m ? loudness::Window::Whole : loudness::Window::Loudest400ms)};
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
    if (margin) {
      std::printf(" %7.1f", r.f.phoneLoudness - loudestMusic);
      // Short of its level: the limiter had to hold its peaks down.
      for (const synth::EffectRecipe& e : synth::effectRecipes()) {
        if (r.name == e.name && e.loudness - r.f.phoneLoudness > 0.5)
          std::printf("  (%.1f dB short)", e.loudness - r.f.phoneLoudness);
      }
    }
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
  // A one-channel clip is heard the same on both sides.
  const std::size_t tch = std::size_t(bank.get(loudestTrack)->channels == 1 ? 1 : 2);
  const std::size_t fch = std::size_t(bank.get(loudestEffect)->channels == 1 ? 1 : 2);
  const std::size_t trackFrames = track.size() / tch, fxFrames = fx.size() / fch;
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
        double s = track[((at + i) % trackFrames) * tch + std::size_t(ch) % tch];
        if (i < fxFrames) s += fx[i * fch + std::size_t(ch) % fch];
        if (i >= apart) s += fx[(i - apart) * fch + std::size_t(ch) % fch];
        p = std::max(p, std::abs(s) / 32768.0);
      }
    }
    peak = std::max(peak, p);
    if (p >= 1.0) ++clipped;
  }
  std::printf(
      "worst case %s x2 over %s, plain sum: peak %.1f dBFS, over full scale in %d%% of "
      "%d placements\n",
      loudestEffect.c_str(), loudestTrack.c_str(), 20 * std::log10(peak), clipped * 100 / tries,
      tries);

  // The same through the game's mixer, at full volume, at a few places in the track.
  double mixed = 0;
  for (int t = 0; t < 20; ++t) {
    tw::SoftMixer mixer;
    auto music = mixer.createSource();
    music->setClip(bank.get(loudestTrack));
    music->setLoop(true);
    music->play();
    auto sfx = mixer.createSource();
    std::vector<std::int16_t> out(std::size_t(44100) * 2);
    auto run = [&](int frames) {
      mixer.render(out.data(), frames);
      for (int i = 0; i < 2 * frames; ++i)
        mixed = std::max(mixed, std::abs(out[std::size_t(i)]) / 32768.0);
    };
    run(int(rng() % 44100) + 2000);
    sfx->playOneShot(bank.get(loudestEffect));
    run(int(apart));
    sfx->playOneShot(bank.get(loudestEffect));
    run(44100);
  }
  std::printf("worst case through the mixer: peak %.2f dBFS\n", 20 * std::log10(mixed));
  return 0;
}
