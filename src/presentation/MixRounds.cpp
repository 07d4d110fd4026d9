/*
 * Plays randomly scripted fight moments through one audio manager and one mixer, and collects
 * peak, limiter and loudness figures from the output. Each pass draws a script of timed cues,
 * renders it in 10 ms steps while firing the cues that fall due, then measures the result. The
 * mixer and the random generator live across all rounds, so sound still ringing runs into the next
 * round and every draw shifts those after it. The percentile and share helpers condense the
 * per-round lists.
 */
#include "presentation/MixRounds.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/SoftMixer.h"
#include "platform/TruePeak.h"
#include "presentation/AudioManager.h"
#include "presentation/Loudness.h"

namespace mixrounds {

namespace {

using Cue = void (AudioManager::*)();

// The spells a fight casts, each as the game plays it (a charge or a cast).
const Cue kSpells[] = {&AudioManager::playCritCharge,    &AudioManager::playVampCharge,
                       &AudioManager::playLightningCast, &AudioManager::playIceCast,
                       &AudioManager::playFireCast,      &AudioManager::playHealCast,
                       &AudioManager::playShieldCast,    &AudioManager::playReflectCast,
                       &AudioManager::playAttackUpCast,  &AudioManager::playRollUpCast};
// Everything a fight may play at once.
const Cue kFightCues[] = {&AudioManager::playRollPressed,     &AudioManager::playDieLand,
                          &AudioManager::playStartDiceAttack, &AudioManager::playDiceHit,
                          &AudioManager::playCritHit,         &AudioManager::playCritCharge,
                          &AudioManager::playVampCharge,      &AudioManager::playLightningCast,
                          &AudioManager::playIceCast,         &AudioManager::playFireCast,
                          &AudioManager::playHealCast,        &AudioManager::playShieldCast,
                          &AudioManager::playReflectCast,     &AudioManager::playUltimateCast,
                          &AudioManager::playVictoryStomp,    &AudioManager::playChestLand,
                          &AudioManager::playFightStarted,    &AudioManager::playAttackUpCast};

// A cue and its time in seconds, counted from the end of the pause that opens the round.
struct Timed {
  double at;
  Cue cue;
};

// Returns the cues and sets length to the seconds to render after the pause, which leaves room for
// the last cues to ring.
std::vector<Timed> roundScript(std::mt19937& rng, Kind kind, double& length) {
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Timed> s;
  if (kind == Kind::Burst) {
    // Three to six cues, duplicates possible, all started within 150 ms.
    const int n = 3 + int(rng() % 4);
    for (int k = 0; k < n; ++k)
      s.push_back({0.15 * u(rng), kFightCues[rng() % std::size(kFightCues)]});
    length = 1.4;
    return s;
  }
  s.push_back({0, &AudioManager::playRollPressed});
  const int dice = 1 + int(rng() % 5);
  // Dice land 60 to 160 ms apart, so a fifth one comes before 1.09 s, ahead of the earliest spell
  // at 1.1 s.
  double at = 0.45;
  for (int k = 0; k < dice; ++k) {
    s.push_back({at, &AudioManager::playDieLand});
    at += 0.06 + 0.1 * u(rng);
  }
  if (u(rng) < 0.45) s.push_back({1.1 + 0.2 * u(rng), kSpells[rng() % std::size(kSpells)]});
  s.push_back({1.6, &AudioManager::playStartDiceAttack});
  // One first strike in four is critical; the second strike is always a plain hit.
  s.push_back({1.9, u(rng) < 0.25 ? &AudioManager::playCritHit : &AudioManager::playDiceHit});
  s.push_back({2.5, &AudioManager::playStartDiceAttack});
  s.push_back({2.8, &AudioManager::playDiceHit});
  if (u(rng) < 0.08) {
    s.push_back({3.1, &AudioManager::playUltimateCast});
    s.push_back({3.3, &AudioManager::playVictoryStomp});
  }
  // The second strike at 2.8 s gets 1.4 s to ring, a stomp at 3.3 s gets 0.9 s.
  length = 4.2;
  return s;
}

}  // namespace

Figures play(const SoundBank& bank, Kind kind, int count, std::uint32_t seed) {
  constexpr int kRate = 44100, kStep = kRate / 100;  // cues land on 10 ms steps
  constexpr int kLoudnessRounds = 100;
  std::mt19937 rng(seed);
  tw::SoftMixer mixer(kRate);
  AudioManager am;
  // The manager is tied to the mixer and bank before any music or cue is started.
  am.setUp(mixer, bank);
  Figures f;
  std::vector<std::int16_t> out;
  std::vector<float> l, r, allL, allR;
  for (int round = 0; round < count; ++round) {
    // The boss's fight for a stretch now and then (its cross-fade left to settle, unheard).
    if (round % 100 == 0) {
      (round / 100) % 2 ? am.playbossMusic() : am.playBattleMusic();
      // One stereo second is rendered and then overwritten by the round's own buffer, so it enters
      // no figure.
      out.resize(std::size_t(kRate) * 2);
      mixer.render(out.data(), kRate);
    }
    // The result is dropped on purpose: with the reading taken after the steps it brackets the
    // round, keeping the settling second out.
    mixer.takeLimiterReading();
    double length = 0;
    const std::vector<Timed> script = roundScript(rng, kind, length);
    // A round begins with the player's pause before the roll (music alone), so rounds land
    // all over the loop.
    const int pause = kind == Kind::Round ? 100 + int(rng() % 200) : int(rng() % 150);
    // The pause is in 10 ms steps: 1 to 2.99 s for a round, up to 1.49 s for a burst. A round with
    // a pause of 100 has 100 + 420 = 520 steps, or 229320 frames.
    const int steps = pause + int(length * 100);
    out.assign(std::size_t(steps) * kStep * 2, 0);
    // Due cues fire before their step is rendered, so they can sound from its first frame. A cue
    // at 0.45 s fires 45 steps after the pause.
    for (int step = 0; step < steps; ++step) {
      for (const Timed& t : script)
        if (pause + int(std::lround(t.at * 100)) == step) (am.*t.cue)();
      mixer.render(out.data() + std::size_t(step) * kStep * 2, kStep);
    }
    const tw::AudioLimiter::Reading reading = mixer.takeLimiterReading();
    l.resize(out.size() / 2);
    r.resize(out.size() / 2);
    for (std::size_t i = 0; i < l.size(); ++i) {
      l[i] = float(out[2 * i]) / 32768.0f;
      r[i] = float(out[2 * i + 1]) / 32768.0f;
    }
    // The three lists grow together, so one index means the same round in each.
    f.truePeakDb.push_back(std::max(tw::truePeakDb(l), tw::truePeakDb(r)));
    f.reductionDb.push_back(reading.reductionDb);
    f.inputPeakDb.push_back(reading.inputPeakDb);
    // Capping the kept audio bounds memory on long runs. The first 100 rounds all fall in the
    // battle music's stretch, so the loudness figures hold no boss music.
    if (round < kLoudnessRounds) {
      allL.insert(allL.end(), l.begin(), l.end());
      allR.insert(allR.end(), r.begin(), r.end());
    }
  }
  f.loudness = loudness::loudnessOf(allL, allR, loudness::Window::Whole, false);
  f.phoneLoudness = loudness::loudnessOf(allL, allR, loudness::Window::Whole, true);
  return f;
}

// Takes its list by value because it sorts it; the caller's order stays intact.
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // A fractional rank blends its two neighbours: for 10, 20, 30, 40 and p = 50, at is 1.5 and the
  // result is 25. At p = 100, hi is held to the last index.
  const double at = std::clamp(p, 0.0, 100.0) / 100 * double(values.size() - 1);
  const std::size_t lo = std::size_t(at), hi = std::min(values.size() - 1, lo + 1);
  return values[lo] + (values[hi] - values[lo]) * (at - double(lo));
}

double shareAbove(const std::vector<double>& values, double level) {
  if (values.empty()) return 0;
  // A value equal to the level is not counted.
  return double(std::count_if(values.begin(), values.end(), [&](double v) { return v > level; })) /
         double(values.size());
}

}  // namespace mixrounds
