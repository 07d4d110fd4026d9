// Renders every clip of the game and prints its figures, so the mix can be checked after any
// change: length, sample and true peak, loudness, loudness on a phone (below 150 Hz cut),
// where the energy sits, how noisy it is, and each effect's margin over the music as a
// listener hears it: the effect's loudest 400 ms against the loudest 400 ms of the loudest
// track, both on a phone. Then the cue pairs a player must tell apart, and with --mix N the
// game's mixer and limiter playing N fight rounds and N bursts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/SoftMixer.h"
#include "presentation/EffectCues.h"
#include "presentation/Loudness.h"
#include "presentation/MixRounds.h"
#include "presentation/MusicTracks.h"
#include "presentation/SoundMeasures.h"
#include "presentation/SoundSynth.h"

namespace {

bool isMusic(const std::string& name) {
  return std::ranges::any_of(synth::musicTracks(),
                             [&](const synth::MusicTrack& t) { return name == t.name; });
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

void printMix(const SoundBank& bank, mixrounds::Kind kind, int n) {
  const mixrounds::Figures f = mixrounds::play(bank, kind, n, 1);
  const char* what = kind == mixrounds::Kind::Round ? "rounds" : "bursts";
  using mixrounds::percentile, mixrounds::shareAbove;
  std::printf("%d %s through the mixer (seed 1):\n", n, what);
  std::printf(
      "  true peak out: median %.2f, p95 %.2f, max %.2f dBTP; above -1 dBTP %.1f%%, "
      "above 0 %.1f%%\n",
      percentile(f.truePeakDb, 50), percentile(f.truePeakDb, 95), percentile(f.truePeakDb, 100),
      100 * shareAbove(f.truePeakDb, -1), 100 * shareAbove(f.truePeakDb, 0));
  std::printf(
      "  plain sum before the limiter: median %.2f, p95 %.2f dBTP; past its ceiling in "
      "%.1f%%\n",
      percentile(f.inputPeakDb, 50), percentile(f.inputPeakDb, 95),
      100 * shareAbove(f.inputPeakDb, 20 * std::log10(double(tw::AudioLimiter::kCeiling))));
  std::printf("  limiter gain reduction: median %.2f, p95 %.2f, max %.2f dB\n",
              percentile(f.reductionDb, 50), percentile(f.reductionDb, 95),
              percentile(f.reductionDb, 100));
  std::printf("  loudness of the fight (first %d %s, integrated): %.1f LUFS, %.1f on a phone\n",
              std::min(n, 100), what, f.loudness, f.phoneLoudness);
  if (kind != mixrounds::Kind::Round) return;
  // The screens with music alone, against the fight a player walks into from them.
  for (const char* track : {"mapMusic", "overworldMusic", "gambleMusic"}) {
    const tw::ClipPtr clip = bank.get(track);
    const loudness::Figures m =
        loudness::measure(clip->samples(), clip->channels, loudness::Window::Whole);
    std::printf("  %s alone: %.1f LUFS (%.1f dB under the fight), %.1f on a phone (%.1f under)\n",
                track, m.loudness, f.loudness - m.loudness, m.phoneLoudness,
                f.phoneLoudness - m.phoneLoudness);
  }
}

}  // namespace

// tw_mix_report [--mix N] [DIR]: the figures; with DIR, every clip also as DIR/<name>.wav;
// with --mix N, N fight rounds and N bursts through the mixer.
int main(int argc, char** argv) {
  int mix = 0;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--mix" && i + 1 < argc) {
      mix = std::max(1, std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] != '-') {
      dir = a;
    } else {
      std::fprintf(stderr, "usage: tw_mix_report [--mix N] [DIR]\n");
      return 2;
    }
  }
  const SoundBank bank = makeSoundBank();
  if (!dir.empty()) {
    for (auto& [name, clip] : bank.clips) writeWav(dir + "/" + name + ".wav", *clip);
  }
  struct Row {
    std::string name;
    loudness::Figures f;
    double flat;
  };
  std::vector<Row> music, effects;
  for (auto& [name, clip] : bank.clips) {
    const bool m = isMusic(name);
    Row row{name,
            loudness::measure(clip->samples(), clip->channels,
                              m ? loudness::Window::Whole : loudness::Window::Loudest400ms),
            m ? 0.0 : measures::flatness(clip->samples())};
    (m ? music : effects).push_back(row);
  }
  double loudestMusic = -200;
  std::string loudestTrack;
  for (const Row& r : music) {
    if (r.f.phoneLoudest > loudestMusic) {
      loudestMusic = r.f.phoneLoudest;
      loudestTrack = r.name;
    }
  }
  std::printf(
      "Music: LUFS and phone over the whole loop, loudest = phone over its loudest 400 ms\n");
  std::printf("%-16s %7s %6s %6s %6s %6s %7s %5s %5s\n", "track", "seconds", "peak", "dBTP", "LUFS",
              "phone", "loudest", "<150", ">5k");
  for (const Row& r : music) {
    const tw::ClipPtr c = bank.get(r.name);
    std::printf("%-16s %7.2f %6.1f %6.1f %6.1f %6.1f %7.1f %4.0f%% %4.1f%%\n", r.name.c_str(),
                r.f.seconds, r.f.peakDb, r.f.truePeakDb, r.f.loudness, r.f.phoneLoudness,
                r.f.phoneLoudest, 100 * r.f.below150, 100 * r.f.above5k);
  }
  std::printf(
      "\nEffects: LUFS and phone over the loudest 400 ms; margin over %s's loudest "
      "400 ms on a phone (%.1f)\n",
      loudestTrack.c_str(), loudestMusic);
  std::printf("%-16s %7s %6s %6s %6s %6s %5s %5s %6s %6s\n", "clip", "seconds", "peak", "dBTP",
              "LUFS", "phone", "<150", ">8k", "flat", "margin");
  double worstMargin = 1e9, worstPeak = -200;
  std::string worstName, worstPeakName;
  for (const Row& r : effects) {
    const double margin = r.f.phoneLoudest - loudestMusic;
    std::printf("%-16s %7.3f %6.1f %6.1f %6.1f %6.1f %4.0f%% %4.0f%% %6.3f %6.1f", r.name.c_str(),
                r.f.seconds, r.f.peakDb, r.f.truePeakDb, r.f.loudness, r.f.phoneLoudest,
                100 * r.f.below150, 100 * r.f.above8k, r.flat, margin);
    // Short of its level: the clip's limiter had to hold its peaks down.
    for (const synth::EffectRecipe& e : synth::effectRecipes()) {
      const double want = synth::kMusicPhoneLoudest + double(e.margin);
      if (r.name == e.name && want - r.f.phoneLoudest > 0.3)
        std::printf("  (%.1f dB short)", want - r.f.phoneLoudest);
    }
    std::printf("\n");
    if (margin < worstMargin) worstMargin = margin, worstName = r.name;
    if (r.f.truePeakDb > worstPeak) worstPeak = r.f.truePeakDb, worstPeakName = r.name;
  }
  for (const Row& r : music)
    if (r.f.truePeakDb > worstPeak) worstPeak = r.f.truePeakDb, worstPeakName = r.name;
  std::printf("smallest margin over the music on a phone: %.1f dB (%s)\n", worstMargin,
              worstName.c_str());
  std::printf("highest clip true peak: %.2f dBTP (%s)\n", worstPeak, worstPeakName.c_str());

  // Distances between every two effects, and the pairs a player must tell apart.
  std::vector<double> all;
  for (std::size_t i = 0; i < effects.size(); ++i)
    for (std::size_t j = i + 1; j < effects.size(); ++j)
      all.push_back(measures::logMelDistance(bank.get(effects[i].name)->samples(),
                                             bank.get(effects[j].name)->samples()));
  const double median = mixrounds::percentile(all, 50);
  std::printf("\nlog-mel distance over %zu pairs: median %.1f dB, smallest %.1f\n", all.size(),
              median, mixrounds::percentile(all, 0));
  for (auto [a, b] : {std::pair{"critHit", "diceHit"},
                      {"attackUpCast", "shieldCast"},
                      {"fireCast", "ultimateCast"}}) {
    const double d = measures::logMelDistance(bank.get(a)->samples(), bank.get(b)->samples());
    const auto rank = std::ranges::count_if(all, [&](double x) { return x < d; });
    std::printf("  %s / %s: %.1f dB (%zd pairs closer)\n", a, b, d, rank);
  }

  if (mix > 0) {
    std::printf("\n");
    printMix(bank, mixrounds::Kind::Round, mix);
    printMix(bank, mixrounds::Kind::Burst, mix);
  }
  return 0;
}
