// The mix as a player on a phone hears it: every effect clearly above the loudest moment of
// the loudest music once the speaker has lost everything below 150 Hz, every clip under
// -2 dBTP, impacts no quieter than what leads up to them, the cues a player must tell apart
// far apart, hits with a noisy crack, and the fight's rounds through the real mixer never
// past -1 dBTP with the limiter idle most of the time, and no louder than 3 dB over the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/SoftMixer.h"
#include "presentation/AudioManager.h"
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

loudness::Figures figures(const tw::ClipPtr& clip) {
  return loudness::measure(
      clip->samples(), clip->channels,
      isMusic(clip->name) ? loudness::Window::Whole : loudness::Window::Loudest400ms);
}

TEST(MixLevels, EveryEffectIsSixDecibelsOverTheLoudestMusicAndUnderMinusTwoDbtp) {
  const SoundBank& bank = sharedSoundBank();
  double loudestMusic = -200;
  for (const synth::MusicTrack& t : synth::musicTracks()) {
    const loudness::Figures f = figures(bank.get(t.name));
    loudestMusic = std::max(loudestMusic, f.phoneLoudest);
    EXPECT_LE(f.truePeakDb, -2.0) << t.name;
    // Tracks are levelled by their loudest moment, none past the level the effects are set
    // over; the map's, heard alone the longest, right at it.
    EXPECT_LE(f.phoneLoudest, synth::kMusicPhoneLoudest + 0.05) << t.name;
    if (t.name == std::string("mapMusic")) {
      EXPECT_NEAR(f.phoneLoudest, synth::kMusicPhoneLoudest, 0.1) << t.name;
    }
  }
  int effects = 0;
  for (auto& [name, clip] : bank.clips) {
    if (isMusic(name)) continue;
    ++effects;
    const loudness::Figures f = figures(clip);
    EXPECT_GE(f.phoneLoudest - loudestMusic, 6.0) << name << " at " << f.phoneLoudest << " LUFS";
    EXPECT_LE(f.truePeakDb, -2.0) << name;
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
      {"startDiceAttack", "diceHit"},     {"diceHit", "critHit"}};
  for (auto [charge, cast] : pairs) {
    const auto a = figures(bank.get(charge)), b = figures(bank.get(cast));
    EXPECT_GE(b.phoneLoudness, a.phoneLoudness) << charge << " / " << cast;
    EXPECT_GE(b.loudness, a.loudness - 0.5) << charge << " / " << cast;
  }
}

TEST(MixLevels, CuesAPlayerMustTellApartAreAtLeastAsFarApartAsTheMedianPair) {
  const SoundBank& bank = sharedSoundBank();
  std::vector<std::string> names;
  for (auto& [name, clip] : bank.clips)
    if (!isMusic(name)) names.push_back(name);
  std::vector<double> all;
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      all.push_back(
          measures::logMelDistance(bank.get(names[i])->samples(), bank.get(names[j])->samples()));
  const double median = mixrounds::percentile(all, 50);
  const std::pair<const char*, const char*> apart[] = {
      {"critHit", "diceHit"}, {"attackUpCast", "shieldCast"}, {"fireCast", "ultimateCast"}};
  for (auto [a, b] : apart) {
    EXPECT_GE(measures::logMelDistance(bank.get(a)->samples(), bank.get(b)->samples()), median)
        << a << " / " << b;
  }
  // The measure itself: a clip is no distance from itself, and far from silence.
  const auto& hit = bank.get("diceHit")->samples();
  EXPECT_EQ(measures::logMelDistance(hit, hit), 0.0);
  EXPECT_GT(measures::logMelDistance(hit, std::vector<std::int16_t>(hit.size(), 0)), median);
}

TEST(MixLevels, HitsHaveANoisyCrackOverTheirBody) {
  const SoundBank& bank = sharedSoundBank();
  for (const char* hit :
       {"diceHit", "critHit", "dieLand", "dieRolled", "diceDestroyed", "chestLand"}) {
    EXPECT_GE(measures::flatness(bank.get(hit)->samples()), 0.05) << hit;
  }
  // The measure: a pure tone is near 0, noise near 1.
  std::vector<std::int16_t> tone(44100), noise(44100);
  std::uint32_t s = 1;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = std::int16_t(10000 * std::sin(0.1 * double(i)));
    s = s * 1664525u + 1013904223u;
    noise[i] = std::int16_t(int(s >> 20) - 2048);
  }
  EXPECT_LT(measures::flatness(tone), 0.01);
  EXPECT_GT(measures::flatness(noise), 0.5);
}

TEST(MixLevels, FightRoundsThroughTheMixerNeverPassMinusOneDbtpAndRarelyWakeTheLimiter) {
  const mixrounds::Figures f = mixrounds::play(sharedSoundBank(), mixrounds::Kind::Round, 1000, 1);
  ASSERT_EQ(f.truePeakDb.size(), 1000u);
  EXPECT_EQ(mixrounds::shareAbove(f.truePeakDb, -1.0), 0.0);
  EXPECT_LE(mixrounds::percentile(f.reductionDb, 50), 0.5);
  EXPECT_GE(f.loudness, -18.0);
  EXPECT_LE(f.loudness, -15.0);
  // Leaving the map for a fight is no jump in level.
  const double map = figures(sharedSoundBank().get("mapMusic")).loudness;
  EXPECT_LE(f.loudness - map, 3.0) << "fight " << f.loudness << ", map " << map << " LUFS";
  // Bursts pile cues up: the limiter works, and still holds the ceiling.
  const mixrounds::Figures b = mixrounds::play(sharedSoundBank(), mixrounds::Kind::Burst, 200, 2);
  EXPECT_EQ(mixrounds::shareAbove(b.truePeakDb, -1.0), 0.0);
  EXPECT_GT(mixrounds::percentile(b.reductionDb, 50), 0.5);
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
