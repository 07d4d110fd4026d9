// The mix as a player on a phone hears it: every effect clearly above the music once the
// speaker has lost everything below 150 Hz, impacts no quieter than what leads up to them,
// and nothing the game plays at once past -1 dBFS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/SoftMixer.h"
#include "presentation/AudioManager.h"
#include "presentation/Loudness.h"
#include "presentation/SoundSynth.h"

namespace {

const char* const kMusic[] = {"battleMusic", "bossMusic", "mapMusic", "overworldMusic",
                              "gambleMusic"};

bool isMusic(const std::string& name) {
  return std::ranges::any_of(kMusic, [&](const char* m) { return name == m; });
}

loudness::Figures figures(const tw::ClipPtr& clip) {
  return loudness::measure(
      clip->samples(), clip->channels,
      isMusic(clip->name) ? loudness::Window::Whole : loudness::Window::Loudest400ms);
}

TEST(MixLevels, EveryEffectIsSixDecibelsAboveTheLoudestMusicOnAPhone) {
  const SoundBank& bank = sharedSoundBank();
  double loudestMusic = -200;
  for (const char* m : kMusic) {
    const loudness::Figures f = figures(bank.get(m));
    EXPECT_NEAR(f.loudness, -24.0, 1.0) << m;  // one level for every track
    loudestMusic = std::max(loudestMusic, f.phoneLoudness);
  }
  int effects = 0;
  for (auto& [name, clip] : bank.clips) {
    if (isMusic(name)) continue;
    ++effects;
    const loudness::Figures f = figures(clip);
    EXPECT_GT(f.phoneLoudness - loudestMusic, 6.0) << name << " at " << f.phoneLoudness << " LUFS";
    EXPECT_LE(f.peakDb, -1.0) << name;
  }
  EXPECT_EQ(effects, 34);
}

TEST(MixLevels, ImpactsAreAtLeastAsLoudAsTheirBuildUps) {
  const SoundBank& bank = sharedSoundBank();
  const std::pair<const char*, const char*> pairs[] = {
      {"attackUpCharge", "attackUpCast"}, {"critCharge", "critHit"},
      {"fireCharge", "fireCast"},         {"healCharge", "healCast"},
      {"iceCharge", "iceCast"},           {"lightningCharge", "lightningCast"},
      {"reflectCharge", "reflectCast"},   {"rollUpCharge", "rollUpCast"},
      {"shieldCharge", "shieldCast"},     {"vampCharge", "vampCast"},
      {"startDiceAttack", "diceHit"}};
  for (auto [charge, cast] : pairs) {
    const auto a = figures(bank.get(charge)), b = figures(bank.get(cast));
    EXPECT_GE(b.phoneLoudness, a.phoneLoudness) << charge << " / " << cast;
    EXPECT_GE(b.loudness, a.loudness - 0.5) << charge << " / " << cast;
  }
}

TEST(MixLevels, LoudestEffectTwiceOverTheLoudestTrackStaysUnderMinusOneDbfs) {
  const SoundBank& bank = sharedSoundBank();
  auto loudest = [&](bool music) {
    tw::ClipPtr best;
    double lufs = -200;
    for (auto& [name, clip] : bank.clips) {
      if (isMusic(name) != music) continue;
      const double l = figures(clip).loudness;
      if (l > lufs) best = clip, lufs = l;
    }
    return best;
  };
  const tw::ClipPtr track = loudest(true), effect = loudest(false);
  ASSERT_TRUE(track && effect);

  // At full volume, the second copy 30 ms after the first, at a few places in the loop.
  for (int start : {1, 9000, 30000, 41000}) {
    tw::SoftMixer mixer;
    auto music = mixer.createSource();
    auto sfx = mixer.createSource();
    music->setClip(track);
    music->setLoop(true);
    music->play();
    std::vector<std::int16_t> out(std::size_t(44100) * 2);
    int peak = 0;
    auto run = [&](int frames) {
      mixer.render(out.data(), frames);
      for (int i = 0; i < frames * 2; ++i)
        peak = std::max(peak, std::abs(int(out[std::size_t(i)])));
    };
    run(start);
    sfx->playOneShot(effect);
    run(1323);
    sfx->playOneShot(effect);
    run(44100);
    EXPECT_LE(20 * std::log10(peak / 32768.0), -1.0)
        << effect->name << " x2 over " << track->name << " at " << start;
  }
}

}  // namespace
