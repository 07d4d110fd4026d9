/*
 * Builds the list of sound-effect recipes and turns a recipe into 16-bit samples. effectRecipes
 * joins the spell recipes with the table kept here; an entry carries a name, a length in seconds,
 * a loudness margin and a function that adds its sounds to an Fx buffer. renderEffect creates that
 * buffer, runs the function, fades both ends, measures the result and scales it to the target. The
 * gains inside a recipe therefore set the balance between its sounds, while the margin sets the
 * final level.
 */
#include "presentation/EffectCues.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/EffectKit.h"
#include "presentation/Loudness.h"
#include "presentation/SynthKit.h"

namespace synth {

namespace {

// The names are spelled as the clips in AudioManager's cue list, statAwareded included; setUp
// finds clips by exact spelling. The second number is the margin in decibels over
// kMusicPhoneLoudest: fightStarted with 8.0 aims 1.8 dB above dieRolled with 6.2, about 1.23 times
// the amplitude.
const EffectRecipe kOthers[] = {
    {"dieRolled", 0.55f, 6.2f,
     [](Fx& fx) {
       // A die tumbling: a run of knocks, irregular and fading.
       Noise rng(29);
       float at = 0;
       // Two limits end the run: at most seven knocks, and none starting at 0.45 s or later, which
       // leaves the last one over 0.1 s of the 0.55 s clip. The level falls by 0.11 a knock,
       // reaching 0.34 on a seventh.
       for (int k = 0; k < 7 && at < 0.45f; ++k) {
         knock(fx, at, 700 + 500 * rng.uniform(), 1.0f - 0.11f * float(k), 30 + std::uint32_t(k));
         at += 0.04f + 0.05f * rng.uniform();
       }
       fx.drive(2.0f);
     }},
    {"dieLand", 0.25f, 6.2f,
     [](Fx& fx) {
       // A die landing: a woody knock and one small bounce after it.
       impact(fx, 0, 520, 0.035f, 3000, 0.012f, 1.0f, 40);
       knock(fx, 0, 520, 0.6f, 140, 0.12f);
       knock(fx, 0.075f, 560, 0.5f, 41, 0.1f);
       fx.drive(4.0f);
     }},
    {"diceDestroyed", 0.55f, 6.6f,
     [](Fx& fx) {
       // Crunch: falling noise, debris crackle, a low body.
       fx.hiss(0, 0.45f,
               Hiss{.seed = 41,
                    .mode = Hiss::Low,
                    .hz = 4500,
                    .toHz = 300,
                    .attack = 0.001f,
                    .tau = 0.12f,
                    .gain = 1.0f});
       fx.hiss(0.02f, 0.5f,
               Hiss{.seed = 42,
                    .mode = Hiss::Band,
                    .hz = 1800,
                    .q = 2,
                    .crackle = 90,
                    .attack = 0.001f,
                    .tau = 0.15f,
                    .gain = 0.8f});
       thump(fx, 0, 140, 80, 0.07f, 0.3f, 0.25f);
       impact(fx, 0, 250, 0.06f, 2000, 0.03f, 0.8f, 141);
       fx.drive(3.5f);
     }},
    {"diceHit", 0.25f, 6.4f,
     [](Fx& fx) {
       // A die striking the foe: one sharp crack with a hard, punchy body.
       impact(fx, 0, 330, 0.09f, 2600, 0.03f, 1.0f, 44);
       thump(fx, 0, 140, 80, 0.05f, 0.2f, 0.2f);
       fx.drive(3.5f);
     }},
    {"chestLand", 0.55f, 6.6f,
     [](Fx& fx) {
       // A heavy box set down: a thud, the lid rattling, then coins settling inside.
       thump(fx, 0, 110, 55, 0.08f, 0.3f, 0.4f);
       impact(fx, 0, 210, 0.07f, 1500, 0.04f, 0.9f, 45);
       knock(fx, 0.0f, 360, 0.6f, 46, 0.12f);
       knock(fx, 0.06f, 420, 0.45f, 47, 0.1f);
       knock(fx, 0.1f, 400, 0.3f, 57, 0.1f);
       Noise rng(58);
       // The coins are spaced 50 ms apart from 0.13 s, and the random shift keeps the rattle from
       // sounding regular.
       for (int k = 0; k < 6; ++k) {
         bell(fx, 0.13f + 0.05f * float(k) + 0.02f * rng.uniform(), 2600 + 1400 * rng.uniform(),
              2.76f, 1.0f, 0.05f, 0.2f - 0.025f * float(k), 0.12f);
       }
       fx.drive(2.5f);
     }},
    {"statAwareded", 0.6f, 6.6f,
     [](Fx& fx) {
       // A warm wooden "ding-dong" up a fifth, mellow rather than metallic.
       for (auto [at, m] : {std::pair{0.0f, 79.f}, {0.13f, 86.f}}) {
         // Note 79 to 86 is seven semitones, the fifth. The length 0.6 - at ends both notes with
         // the clip: the first lasts 0.6 s, the second 0.47 s, so they overlap.
         fx.tone(at, 0.6f - at,
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(m),
                      .fmRatio = 1,
                      .fmIndex = 0.8f,
                      .fmTau = 0.05f,
                      .attack = 0.002f,
                      .tau = 0.28f,
                      .release = 0.1f,
                      .gain = 0.5f});
         fx.tone(at, 0.3f, Tone{.hz = mtof(m + 12), .attack = 0.002f, .tau = 0.08f, .gain = 0.12f});
       }
     }},
    {"itemFound", 1.0f, 6.6f,
     [](Fx& fx) {
       // Sparkly major arpeggio with glitter on top.
       const float notes[] = {84, 88, 91, 96, 100};
       for (int k = 0; k < 5; ++k) {
         bell(fx, 0.06f * float(k), mtof(notes[k]), 3.0f, 1.0f, 0.35f, 0.35f, 0.75f);
       }
       Noise rng(48);
       for (int k = 0; k < 8; ++k) {
         // Before the random shift, the glitter begins at 0.25 s, just after the arpeggio's last
         // note at 0.06 * 4 = 0.24 s.
         fx.tone(
             0.25f + 0.06f * float(k) + 0.02f * rng.uniform(), 0.1f,
             Tone{
                 .hz = 3000 + 3000 * rng.uniform(), .attack = 0.002f, .tau = 0.03f, .gain = 0.08f});
       }
       fx.echo(0.11f, 0.28f);
     }},
    {"rollPressed", 0.18f, 6.2f,
     [](Fx& fx) {
       // Quick flick: a tiny whoosh and a click.
       fx.hiss(0, 0.18f,
               Hiss{.seed = 49,
                    .mode = Hiss::Band,
                    .hz = 800,
                    .toHz = 3000,
                    .q = 1,
                    .attack = 0.01f,
                    .tau = 0.05f,
                    .gain = 0.8f});
       fx.tone(0, 0.05f, Tone{.hz = 1100, .attack = 0.001f, .tau = 0.012f, .gain = 0.5f});
       fx.drive(3.0f);
     }},
    {"buttonPressed", 0.14f, 6.5f,
     [](Fx& fx) {
       // A soft rounded pop: one quick upward blip, no knock.
       fx.tone(0, 0.14f,
               Tone{.wave = T(&Tables::soft).data(),
                    .hz = 1400,
                    .fromHz = 900,
                    .glide = 0.012f,
                    .attack = 0.002f,
                    .tau = 0.05f,
                    .release = 0.02f,
                    .gain = 0.9f});
       // Both ends of the glide are twice those above, so this stays an octave over the main blip,
       // and its halved tau makes it die away first.
       fx.tone(0, 0.14f,
               Tone{.hz = 2800,
                    .fromHz = 1800,
                    .glide = 0.012f,
                    .attack = 0.002f,
                    .tau = 0.025f,
                    .gain = 0.2f});
       fx.drive(2.0f);
     }},
    {"nodeMovement", 0.16f, 6.5f,
     [](Fx& fx) {
       // A light hop between map nodes.
       fx.tone(0, 0.16f,
               Tone{.hz = 700,
                    .fromHz = 500,
                    .glide = 0.03f,
                    .fmRatio = 2,
                    .fmIndex = 0.6f,
                    .fmTau = 0.03f,
                    .attack = 0.003f,
                    .tau = 0.045f,
                    .release = 0.02f,
                    .gain = 0.7f});
       fx.hiss(0, 0.04f,
               Hiss{.seed = 51,
                    .mode = Hiss::Low,
                    .hz = 1500,
                    .attack = 0.001f,
                    .tau = 0.01f,
                    .gain = 0.3f});
       fx.drive(2.5f);
     }},
    {"victoryStomp", 1.0f, 7.5f,
     [](Fx& fx) {
       // One heavy stomp, then a bright major fanfare running up to a held top note.
       thump(fx, 0, 90, 45, 0.12f, 0.55f, 0.5f);
       body(fx, 0, 240, 0.08f, 0.9f);
       fx.hiss(0, 0.15f,
               Hiss{.seed = 52, .mode = Hiss::Low, .hz = 800, .tau = 0.05f, .gain = 0.6f});
       const float run[] = {72, 76, 79, 84};  // C E G C
       for (int k = 0; k < 4; ++k) {
         const float at = 0.14f + 0.08f * float(k);
         // The second value is a lower voice for the last note only: 84 - 5 = 79, a fourth below.
         // For the other notes it is 0, which means no note and is skipped.
         for (float m : {run[k], k == 3 ? run[k] - 5 : 0.0f}) {
           if (m == 0) continue;
           // The first three notes last 0.2 s but start 0.08 s apart, so they overlap; the last
           // starts at 0.38 s and is held 0.62 s to the clip's end.
           fx.tone(at, k == 3 ? 1.0f - at : 0.2f,
                   Tone{.wave = T(&Tables::square).data(),
                        .hz = mtof(m),
                        .vibHz = 5,
                        .vibDepth = 0.004f,
                        .lpHz = 3000,
                        .lpToHz = 1500,
                        .attack = 0.01f,
                        .tau = 0.3f,
                        .sustain = 0.4f,
                        .release = 0.15f,
                        .gain = 0.25f});
         }
       }
       fx.drive(2.0f);
     }},
    {"fightStarted", 1.0f, 8.0f,
     [](Fx& fx) {
       // Battle drums, two beats, then a minor horn call leaping up to a held fifth.
       for (float at : {0.0f, 0.16f}) {
         thump(fx, at, 120, 70, 0.12f, 0.5f, 0.4f);
         body(fx, at, 200, 0.07f, 0.9f);
         fx.hiss(at, 0.08f,
                 Hiss{.seed = 53, .mode = Hiss::Low, .hz = 1500, .tau = 0.02f, .gain = 0.5f});
       }
       auto horn = [&](float at, float len, float m, float gain) {
         fx.tone(at, len,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .fromHz = mtof(m - 1),
                      .glide = 0.03f,
                      .vibHz = 5.5f,
                      .vibDepth = 0.004f,
                      .lpHz = 900,
                      .lpToHz = 2500,
                      .attack = 0.04f,
                      .tau = 0.45f,
                      .sustain = 0.3f,
                      .release = 0.12f,
                      .gain = gain});
       };
       // This call comes 0.16 s after the second drum beat, keeping the drums' spacing; the held
       // notes start at 0.5 s and last to the end of the 1 s clip.
       for (float m : {57.f, 64.f}) horn(0.32f, 0.2f, m, 0.25f);
       for (float m : {64.f, 69.f, 76.f}) horn(0.5f, 0.5f, m, 0.22f);
       fx.drive(2.0f);
     }},
    {"startDiceAttack", 0.35f, 6.2f,
     [](Fx& fx) {
       // Wind-up whoosh that snaps.
       fx.hiss(0, 0.24f,
               Hiss{.seed = 54,
                    .mode = Hiss::Band,
                    .hz = 500,
                    .toHz = 4000,
                    .q = 1.2f,
                    .attack = 0.18f,
                    .tau = 0,
                    .release = 0.03f,
                    .gain = 0.9f});
       // The snap starts 20 ms before the whoosh ends at 0.24 s, so no gap opens, and 0.22 + 0.13
       // reaches the clip's end at 0.35 s.
       fx.tone(0.22f, 0.13f,
               Tone{.hz = 2000,
                    .fromHz = 2600,
                    .glide = 0.01f,
                    .attack = 0.001f,
                    .tau = 0.015f,
                    .gain = 0.6f});
       knock(fx, 0.22f, 1300, 0.4f, 55, 0.1f);
       fx.drive(2.0f);
     }},
};

}  // namespace

std::span<const EffectRecipe> effectRecipes() {
  // Built on the first call and kept for the process, so the returned span stays valid. The copy
  // takes its two iterators from separate calls, so spellRecipes() has to give the same storage
  // each time.
  static const std::vector<EffectRecipe> all = [] {
    std::vector<EffectRecipe> v(spellRecipes().begin(), spellRecipes().end());
    v.insert(v.end(), std::begin(kOthers), std::end(kOthers));
    return v;
  }();
  return all;
}

int effectFrames(const EffectRecipe& r) {
  return frames(r.seconds);
}

std::vector<std::int16_t> renderEffect(const EffectRecipe& r) {
  Fx fx(r.seconds);
  r.make(fx);
  // Fades keep the edges silent whatever the recipe left there.
  const int n = fx.size();
  // Limiting both lengths to n keeps the loops inside the buffer when a clip is shorter than a
  // fade. The factor is 0 at i = 0, so the very first and last samples become zero and the clip
  // neither starts nor stops with a click.
  const int in = std::min(n, frames(0.002f)), out = std::min(n, frames(0.012f));
  for (int i = 0; i < in; ++i) fx.buf[std::size_t(i)] *= float(i) / float(in);
  for (int i = 0; i < out; ++i) fx.buf[std::size_t(n - 1 - i)] *= float(i) / float(out);
  // Levelled by how loud it is on a phone, not by its peak.
  const double now = loudness::loudnessOf(fx.buf, fx.buf, loudness::Window::Loudest400ms, true);
  const double want = kMusicPhoneLoudest + double(r.margin);
  // Turns decibels into an amplitude factor: 6 dB short of the target gives 10^(6/20), about 2. A
  // buffer at -150 or below counts as silence and gets 0, since its distance from the target would
  // otherwise become a huge gain.
  const float gain = now > -150 ? float(std::pow(10.0, (want - now) / 20.0)) : 0.0f;
  return limitedPcm(fx.buf.data(), n, gain);
}

}  // namespace synth
