#include "presentation/EffectCues.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/Loudness.h"
#include "presentation/SynthKit.h"

namespace synth {

struct Fx {
  std::vector<float> buf;
  explicit Fx(float seconds) : buf(std::size_t(frames(seconds)), 0.0f) {}
  int size() const { return int(buf.size()); }
  void tone(float at, float dur, const Tone& t) {
    const int a = frames(at);
    if (a >= size()) return;
    renderTone(buf.data() + a, std::min(frames(dur), size() - a), t);
  }
  void hiss(float at, float dur, const Hiss& h) {
    const int a = frames(at);
    if (a >= size()) return;
    renderHiss(buf.data() + a, std::min(frames(dur), size() - a), h);
  }
  // Soft saturation: rounds the peaks off so the sound is denser (louder for its peak) and
  // its low notes grow harmonics a phone speaker plays. 0 leaves it as it is.
  void drive(float k) {
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::abs(v));
    if (k <= 0 || peak <= 0) return;
    const float norm = 1.0f / std::tanh(k);
    for (float& v : buf) v = std::tanh(k * v / peak) * norm * peak;
  }
  // Feedback echo inside the clip, for a sense of space on bells and chimes.
  void echo(float delay, float feedback) {
    const int d = frames(delay);
    for (int i = d; i < size(); ++i) buf[std::size_t(i)] += feedback * buf[std::size_t(i - d)];
  }
};

namespace {

// Short woody knock: a few decaying inharmonic modes plus a tick of noise.
void knock(Fx& fx, float at, float hz, float gain, std::uint32_t seed, float length = 0.09f) {
  const float modes[3][3] = {{1.0f, 1.0f, 0.035f}, {2.32f, 0.5f, 0.018f}, {4.1f, 0.25f, 0.008f}};
  for (auto& m : modes) {
    fx.tone(at, length,
            Tone{.hz = hz * m[0],
                 .attack = 0.0005f,
                 .tau = m[2],
                 .release = 0.01f,
                 .gain = gain * m[1]});
  }
  fx.hiss(at, 0.03f,
          Hiss{.seed = seed,
               .mode = Hiss::High,
               .hz = 2000,
               .attack = 0.0005f,
               .tau = 0.006f,
               .release = 0.008f,
               .gain = gain * 1.1f});
}

// An impact as an ear expects one: a burst of broad noise (the crack) over a pitched body
// where a phone speaker plays it, falling a little in pitch.
void impact(Fx& fx, float at, float bodyHz, float bodyTau, float crackHz, float crackTau,
            float gain, std::uint32_t seed) {
  fx.tone(at, bodyTau * 5,
          Tone{.wave = tables().soft.data(),
               .hz = bodyHz,
               .fromHz = bodyHz * 1.5f,
               .glide = 0.015f,
               .attack = 0.0008f,
               .tau = bodyTau,
               .release = 0.02f,
               .gain = gain});
  fx.hiss(at, crackTau * 8,
          Hiss{.seed = seed,
               .mode = Hiss::Band,
               .hz = crackHz,
               .q = 0.5f,
               .attack = 0.0008f,
               .tau = crackTau * 1.5f,
               .release = 0.01f,
               .gain = gain * 1.5f});
  fx.hiss(at, crackTau * 3,
          Hiss{.seed = seed + 1000,
               .mode = Hiss::High,
               .hz = 3500,
               .lpHz = 12000,
               .attack = 0.0005f,
               .tau = crackTau * 0.6f,
               .release = 0.005f,
               .gain = gain * 0.9f});
}

// Low body hit with a falling pitch.
void thump(Fx& fx, float at, float fromHz, float hz, float tau, float gain, float length) {
  fx.tone(at, length,
          Tone{.hz = hz,
               .fromHz = fromHz,
               .glide = tau * 0.5f,
               .attack = 0.001f,
               .tau = tau,
               .release = 0.03f,
               .gain = gain});
}

// The weight of a hit where a phone speaker still plays it: a short round tone in the
// 200-600 Hz band, falling a little.
void body(Fx& fx, float at, float hz, float tau, float gain) {
  fx.tone(at, tau * 5,
          Tone{.wave = tables().soft.data(),
               .hz = hz,
               .fromHz = hz * 1.4f,
               .glide = 0.02f,
               .attack = 0.001f,
               .tau = tau,
               .release = 0.02f,
               .gain = gain});
}

// A bell or glass partial via FM; inharmonic ratios sound like glass or metal.
void bell(Fx& fx, float at, float hz, float ratio, float index, float tau, float gain,
          float length) {
  fx.tone(at, length,
          Tone{.hz = hz,
               .fmRatio = ratio,
               .fmIndex = index,
               .fmTau = tau * 0.6f,
               .attack = 0.001f,
               .tau = tau,
               .release = 0.05f,
               .gain = gain});
}

const Table& T(const Table Tables::*which) {
  return tables().*which;
}

const EffectRecipe kEffects[] = {
    {"attackUpCharge", 0.65f, 6.5f,
     [](Fx& fx) {
       // Rising growl that opens up as it climbs.
       for (float det : {1.0f, 1.007f}) {
         fx.tone(0, 0.65f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = 220 * det,
                      .fromHz = 110 * det,
                      .glide = 0.25f,
                      .lpHz = 300,
                      .lpToHz = 3500,
                      .attack = 0.45f,
                      .tau = 0,
                      .release = 0.12f,
                      .gain = 0.5f});
       }
     }},
    {"attackUpCast", 0.45f, 7.5f,
     [](Fx& fx) {
       // Power surging in: a punch, then a bright power chord climbing a fourth as its filter
       // opens, over a rising rush of air.
       impact(fx, 0, 200, 0.05f, 2000, 0.02f, 0.8f, 11);
       for (float m : {62.f, 69.f, 74.f}) {
         fx.tone(0.02f, 0.43f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m + 5),
                      .fromHz = mtof(m),
                      .glide = 0.08f,
                      .lpHz = 700,
                      .lpToHz = 6000,
                      .attack = 0.01f,
                      .tau = 0.35f,
                      .sustain = 0.3f,
                      .release = 0.12f,
                      .gain = 0.35f});
       }
       fx.hiss(0, 0.5f,
               Hiss{.seed = 111,
                    .mode = Hiss::Band,
                    .hz = 600,
                    .toHz = 6000,
                    .q = 0.9f,
                    .attack = 0.25f,
                    .tau = 0,
                    .release = 0.15f,
                    .gain = 0.6f});
       fx.drive(2.0f);
     }},
    {"critCharge", 0.55f, 6.5f,
     [](Fx& fx) {
       // Tension winding up: a growl climbing through an opening filter, ticks speeding up.
       fx.tone(0, 0.55f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = 600,
                    .fromHz = 150,
                    .glide = 0.25f,
                    .lpHz = 500,
                    .lpToHz = 3000,
                    .attack = 0.35f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.5f});
       float at = 0, gap = 0.12f;
       for (int k = 0; k < 9 && at < 0.5f; ++k) {
         knock(fx, at, 1800 + 150 * float(k), 0.35f + 0.05f * float(k), 60 + std::uint32_t(k),
               0.04f);
         at += gap;
         gap *= 0.78f;
       }
       fx.drive(1.5f);
     }},
    {"critHit", 1.1f, 9.0f,
     [](Fx& fx) {
       // A critical strike: a double blow, deeper and heavier than a die's, then a bright
       // metal ring and sparks flying off.
       impact(fx, 0, 240, 0.1f, 3200, 0.035f, 1.0f, 12);
       impact(fx, 0.065f, 180, 0.14f, 1800, 0.05f, 1.0f, 112);
       thump(fx, 0.065f, 130, 60, 0.1f, 0.25f, 0.4f);
       bell(fx, 0.07f, 1175, 1.41f, 2.5f, 0.6f, 0.5f, 1.03f);
       bell(fx, 0.07f, 1568, 2.76f, 1.5f, 0.5f, 0.3f, 1.03f);
       bell(fx, 0.2f, 2349, 1.41f, 1.0f, 0.45f, 0.2f, 0.8f);
       fx.hiss(0.08f, 0.9f,
               Hiss{.seed = 212,
                    .mode = Hiss::Band,
                    .hz = 7000,
                    .toHz = 3000,
                    .q = 1.5f,
                    .crackle = 120,
                    .attack = 0.005f,
                    .tau = 0.3f,
                    .gain = 0.9f});
       fx.drive(2.0f);
     }},
    {"fireCharge", 0.7f, 6.5f,
     [](Fx& fx) {
       // Kindling: a swelling rush with pops inside.
       fx.hiss(0, 0.7f,
               Hiss{.seed = 13,
                    .mode = Hiss::Low,
                    .hz = 500,
                    .toHz = 2500,
                    .attack = 0.55f,
                    .tau = 0,
                    .release = 0.12f,
                    .gain = 0.7f});
       fx.hiss(0, 0.7f,
               Hiss{.seed = 14,
                    .mode = Hiss::Band,
                    .hz = 3000,
                    .q = 1.5f,
                    .crackle = 60,
                    .attack = 0.4f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.6f});
       fx.drive(2.0f);
     }},
    {"fireCast", 0.6f, 7.5f,
     [](Fx& fx) {
       // Crackling whoosh falling away, with a low roar under it.
       fx.hiss(0, 0.65f,
               Hiss{.seed = 15,
                    .mode = Hiss::Band,
                    .hz = 3200,
                    .toHz = 400,
                    .q = 0.8f,
                    .attack = 0.03f,
                    .tau = 0.3f,
                    .release = 0.1f,
                    .gain = 1.0f});
       fx.hiss(0, 0.65f,
               Hiss{.seed = 16,
                    .mode = Hiss::Low,
                    .hz = 220,
                    .attack = 0.02f,
                    .tau = 0.35f,
                    .release = 0.1f,
                    .gain = 1.2f});
       fx.hiss(0, 0.65f,
               Hiss{.seed = 17,
                    .mode = Hiss::Band,
                    .hz = 2500,
                    .q = 1.2f,
                    .crackle = 140,
                    .attack = 0.005f,
                    .tau = 0.25f,
                    .release = 0.05f,
                    .gain = 0.6f});
       fx.drive(1.5f);
     }},
    {"healCharge", 0.6f, 6.5f,
     [](Fx& fx) {
       // Soft, shimmering swell.
       for (float m : {72.f, 79.f, 84.f}) {
         fx.tone(0, 0.6f,
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(m),
                      .fromHz = mtof(m - 0.5f),
                      .glide = 0.3f,
                      .tremHz = 7,
                      .tremDepth = 0.35f,
                      .attack = 0.4f,
                      .tau = 0,
                      .release = 0.15f,
                      .gain = 0.3f});
       }
     }},
    {"healCast", 0.9f, 7.0f,
     [](Fx& fx) {
       // Rising gentle arpeggio, F major.
       const float notes[] = {77, 81, 84, 89};
       for (int k = 0; k < 4; ++k) {
         fx.tone(0.1f * float(k), 0.9f - 0.1f * float(k),
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(notes[k]),
                      .vibHz = 5,
                      .vibDepth = 0.003f,
                      .attack = 0.02f,
                      .tau = 0.35f,
                      .release = 0.12f,
                      .gain = 0.4f});
       }
       fx.echo(0.12f, 0.25f);
     }},
    {"iceCharge", 0.6f, 6.5f,
     [](Fx& fx) {
       // Frost gathering: a hiss and ever denser glass pings.
       fx.hiss(0, 0.6f,
               Hiss{.seed = 18,
                    .mode = Hiss::High,
                    .hz = 6000,
                    .lpHz = 7000,
                    .attack = 0.45f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.25f});
       Noise rng(19);
       for (int k = 0; k < 9; ++k) {
         const float at = 0.5f * std::sqrt(float(k) / 9.0f);
         bell(fx, at, 2000 + 2500 * rng.uniform(), 3.5f, 0.8f, 0.08f, 0.25f, 0.15f);
       }
     }},
    {"iceCast", 1.0f, 7.0f,
     [](Fx& fx) {
       // Cracking frost, then falling glassy chimes.
       fx.hiss(0, 0.06f,
               Hiss{.seed = 20,
                    .mode = Hiss::High,
                    .hz = 5000,
                    .attack = 0.001f,
                    .tau = 0.02f,
                    .gain = 0.5f});
       const float notes[] = {100, 95, 92, 88, 83};
       for (int k = 0; k < 5; ++k) {
         bell(fx, 0.02f + 0.07f * float(k), mtof(notes[k]), 3.5f, 1.6f, 0.35f, 0.3f, 0.7f);
       }
       fx.echo(0.09f, 0.3f);
     }},
    {"lightningCharge", 0.5f, 6.5f,
     [](Fx& fx) {
       // Static building up.
       fx.hiss(0, 0.5f,
               Hiss{.seed = 21,
                    .mode = Hiss::High,
                    .hz = 2000,
                    .gateHz = 90,
                    .lpHz = 6500,
                    .attack = 0.4f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.6f});
       fx.hiss(0, 0.5f,
               Hiss{.seed = 22,
                    .mode = Hiss::Band,
                    .hz = 4000,
                    .q = 2,
                    .crackle = 120,
                    .lpHz = 6500,
                    .attack = 0.3f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.5f});
     }},
    {"lightningCast", 0.6f, 7.5f,
     [](Fx& fx) {
       // The zap: chopped bright noise, a falling buzz, and a short boom after.
       fx.hiss(0, 0.4f,
               Hiss{.seed = 23,
                    .mode = Hiss::High,
                    .hz = 1200,
                    .gateHz = 70,
                    .lpHz = 7000,
                    .attack = 0.001f,
                    .tau = 0.12f,
                    .gain = 1.0f});
       fx.tone(0, 0.3f,
               Tone{.wave = T(&Tables::square).data(),
                    .hz = 180,
                    .fromHz = 1800,
                    .glide = 0.06f,
                    .attack = 0.001f,
                    .tau = 0.1f,
                    .gain = 0.4f});
       thump(fx, 0.03f, 90, 40, 0.2f, 0.5f, 0.55f);
       body(fx, 0.03f, 180, 0.1f, 0.5f);
       fx.drive(2.0f);
     }},
    {"reflectCharge", 0.5f, 6.5f,
     [](Fx& fx) {
       // A mirror humming: high glassy partials shimmering in place, never climbing.
       for (auto [hz, gain] : {std::pair{1568.f, 0.35f}, {2093.f, 0.25f}, {3136.f, 0.12f}}) {
         fx.tone(0, 0.5f,
                 Tone{.hz = hz,
                      .fmRatio = 1.5f,
                      .fmIndex = 0.6f,
                      .tremHz = 6,
                      .tremDepth = 0.5f,
                      .attack = 0.3f,
                      .tau = 0,
                      .release = 0.1f,
                      .gain = gain});
       }
     }},
    {"reflectCast", 0.6f, 7.0f,
     [](Fx& fx) {
       // A metallic ping ricocheting away: three bounces, each quicker and higher.
       bell(fx, 0, 1320, 1.41f, 2.0f, 0.12f, 0.5f, 0.4f);
       bell(fx, 0.1f, 1760, 1.41f, 1.6f, 0.1f, 0.4f, 0.35f);
       bell(fx, 0.16f, 2349, 1.41f, 1.2f, 0.1f, 0.3f, 0.3f);
       fx.hiss(0, 0.25f,
               Hiss{.seed = 59,
                    .mode = Hiss::Band,
                    .hz = 1500,
                    .toHz = 5000,
                    .q = 2,
                    .lpHz = 7000,
                    .attack = 0.01f,
                    .tau = 0.08f,
                    .gain = 0.3f});
       fx.echo(0.1f, 0.3f);
     }},
    {"rollUpCharge", 0.4f, 6.5f,
     [](Fx& fx) {
       // Quick climbing blips.
       for (int k = 0; k < 6; ++k) {
         fx.tone(0.055f * float(k), 0.07f,
                 Tone{.wave = T(&Tables::square).data(),
                      .hz = mtof(72.f + 2.f * float(k)),
                      .lpHz = 3000,
                      .attack = 0.002f,
                      .tau = 0.03f,
                      .release = 0.01f,
                      .gain = 0.5f});
       }
     }},
    {"rollUpCast", 0.5f, 7.0f,
     [](Fx& fx) {
       // Upward sweep of arpeggiated blips ending in a sparkle.
       const float notes[] = {72, 76, 79, 84, 88, 91, 96};
       for (int k = 0; k < 7; ++k) {
         fx.tone(0.035f * float(k), 0.12f,
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(notes[k]),
                      .attack = 0.002f,
                      .tau = 0.05f,
                      .release = 0.02f,
                      .gain = 0.45f});
       }
       bell(fx, 0.25f, mtof(100), 3.0f, 1.0f, 0.12f, 0.2f, 0.25f);
       fx.echo(0.07f, 0.25f);
     }},
    {"shieldCharge", 0.5f, 6.5f,
     [](Fx& fx) {
       // A force field powering up: a bright buzzing pulse rising as it fills.
       fx.tone(0, 0.5f,
               Tone{.wave = T(&Tables::square).data(),
                    .hz = 330,
                    .fromHz = 196,
                    .glide = 0.2f,
                    .tremHz = 10,
                    .tremDepth = 0.6f,
                    .lpHz = 1200,
                    .lpToHz = 3500,
                    .attack = 0.3f,
                    .tau = 0,
                    .release = 0.08f,
                    .gain = 0.45f});
       fx.tone(0, 0.5f,
               Tone{.hz = 660,
                    .fromHz = 392,
                    .glide = 0.2f,
                    .fmRatio = 2.76f,
                    .fmIndex = 1.0f,
                    .attack = 0.35f,
                    .tau = 0,
                    .release = 0.08f,
                    .gain = 0.2f});
     }},
    {"shieldCast", 1.2f, 7.5f,
     [](Fx& fx) {
       // A shield raised: one solid, low metal clang that rings on, with a dull thud behind.
       bell(fx, 0, 262, 2.76f, 1.6f, 0.8f, 0.6f, 1.2f);
       bell(fx, 0, 393, 2.76f, 0.8f, 0.7f, 0.3f, 1.2f);
       bell(fx, 0, 524, 1.0f, 0.5f, 0.9f, 0.25f, 1.2f);
       impact(fx, 0, 160, 0.06f, 1200, 0.015f, 0.5f, 24);
       fx.drive(1.5f);
     }},
    {"vampCharge", 0.65f, 6.5f,
     [](Fx& fx) {
       // A slow heartbeat under a dark, sinking breath.
       for (float at : {0.0f, 0.32f}) {
         body(fx, at, 190, 0.05f, 0.8f);
         thump(fx, at, 110, 60, 0.06f, 0.4f, 0.2f);
         body(fx, at + 0.11f, 160, 0.05f, 0.6f);
         thump(fx, at + 0.11f, 100, 55, 0.06f, 0.3f, 0.2f);
       }
       fx.hiss(0, 0.65f,
               Hiss{.seed = 56,
                    .mode = Hiss::Band,
                    .hz = 900,
                    .toHz = 350,
                    .q = 3,
                    .attack = 0.2f,
                    .tau = 0,
                    .release = 0.15f,
                    .gain = 0.6f});
       fx.tone(0, 0.65f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = 98 * 0.75f,
                    .fromHz = 98,
                    .glide = 0.3f,
                    .lpHz = 600,
                    .lpToHz = 350,
                    .attack = 0.25f,
                    .tau = 0,
                    .release = 0.12f,
                    .gain = 0.3f});
       fx.drive(2.0f);
     }},
    {"vampCast", 0.7f, 8.0f,
     [](Fx& fx) {
       // A resonant slurp and a minor dyad.
       fx.hiss(0, 0.35f,
               Hiss{.seed = 25,
                    .mode = Hiss::Band,
                    .hz = 300,
                    .toHz = 1600,
                    .q = 5,
                    .attack = 0.05f,
                    .tau = 0,
                    .release = 0.05f,
                    .gain = 1.2f});
       fx.hiss(0.3f, 0.35f,
               Hiss{.seed = 26,
                    .mode = Hiss::Band,
                    .hz = 1600,
                    .toHz = 350,
                    .q = 5,
                    .attack = 0.02f,
                    .tau = 0.15f,
                    .gain = 1.2f});
       for (float m : {57.f, 60.f}) {
         fx.tone(0.05f, 0.65f,
                 Tone{.wave = T(&Tables::square).data(),
                      .hz = mtof(m),
                      .lpHz = 1500,
                      .attack = 0.03f,
                      .tau = 0.3f,
                      .gain = 0.3f});
       }
     }},
    {"ultimateCast", 1.2f, 9.0f,
     [](Fx& fx) {
       // The big one: power gathering in a quick rising swell, then the crack and a sub
       // drop, and a bright major chord ringing out, crowned by a high bell.
       fx.tone(0, 0.3f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = mtof(81),
                    .fromHz = mtof(57),
                    .glide = 0.12f,
                    .lpHz = 600,
                    .lpToHz = 5000,
                    .attack = 0.25f,
                    .tau = 0,
                    .release = 0.02f,
                    .gain = 0.35f});
       impact(fx, 0.28f, 220, 0.12f, 3000, 0.03f, 1.0f, 27);
       thump(fx, 0.28f, 120, 35, 0.4f, 0.4f, 0.92f);
       for (float m : {69.f, 73.f, 76.f, 81.f}) {
         fx.tone(0.3f, 0.9f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .vibHz = 5.5f,
                      .vibDepth = 0.004f,
                      .lpHz = 3000,
                      .lpToHz = 1200,
                      .attack = 0.02f,
                      .tau = 0.5f,
                      .sustain = 0.4f,
                      .release = 0.3f,
                      .gain = 0.3f});
       }
       bell(fx, 0.35f, mtof(93), 3.0f, 1.2f, 0.4f, 0.35f, 0.85f);
       bell(fx, 0.5f, mtof(100), 3.0f, 1.0f, 0.3f, 0.25f, 0.7f);
       fx.drive(2.0f);
     }},
    {"dieRolled", 0.55f, 6.5f,
     [](Fx& fx) {
       // A die tumbling: a run of knocks, irregular and fading.
       Noise rng(29);
       float at = 0;
       for (int k = 0; k < 7 && at < 0.45f; ++k) {
         knock(fx, at, 700 + 500 * rng.uniform(), 1.0f - 0.11f * float(k), 30 + std::uint32_t(k));
         at += 0.04f + 0.05f * rng.uniform();
       }
       fx.drive(2.0f);
     }},
    {"dieLand", 0.25f, 6.5f,
     [](Fx& fx) {
       // A die landing: a woody knock and one small bounce after it.
       impact(fx, 0, 520, 0.035f, 3000, 0.012f, 1.0f, 40);
       knock(fx, 0, 520, 0.6f, 140, 0.12f);
       knock(fx, 0.075f, 560, 0.5f, 41, 0.1f);
       fx.drive(4.0f);
     }},
    {"diceDestroyed", 0.55f, 7.0f,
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
    {"diceHit", 0.25f, 7.0f,
     [](Fx& fx) {
       // A die striking the foe: one sharp crack with a hard, punchy body.
       impact(fx, 0, 330, 0.09f, 2600, 0.03f, 1.0f, 44);
       thump(fx, 0, 140, 80, 0.05f, 0.2f, 0.2f);
       fx.drive(3.5f);
     }},
    {"chestLand", 0.55f, 7.0f,
     [](Fx& fx) {
       // A heavy box set down: a thud, the lid rattling, then coins settling inside.
       thump(fx, 0, 110, 55, 0.08f, 0.3f, 0.4f);
       impact(fx, 0, 210, 0.07f, 1500, 0.04f, 0.9f, 45);
       knock(fx, 0.0f, 360, 0.6f, 46, 0.12f);
       knock(fx, 0.06f, 420, 0.45f, 47, 0.1f);
       knock(fx, 0.1f, 400, 0.3f, 57, 0.1f);
       Noise rng(58);
       for (int k = 0; k < 6; ++k) {
         bell(fx, 0.13f + 0.05f * float(k) + 0.02f * rng.uniform(), 2600 + 1400 * rng.uniform(),
              2.76f, 1.0f, 0.05f, 0.2f - 0.025f * float(k), 0.12f);
       }
       fx.drive(2.5f);
     }},
    {"statAwareded", 0.6f, 7.0f,
     [](Fx& fx) {
       // A warm wooden "ding-dong" up a fifth, mellow rather than metallic.
       for (auto [at, m] : {std::pair{0.0f, 79.f}, {0.13f, 86.f}}) {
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
    {"itemFound", 1.0f, 7.0f,
     [](Fx& fx) {
       // Sparkly major arpeggio with glitter on top.
       const float notes[] = {84, 88, 91, 96, 100};
       for (int k = 0; k < 5; ++k) {
         bell(fx, 0.06f * float(k), mtof(notes[k]), 3.0f, 1.0f, 0.35f, 0.35f, 0.75f);
       }
       Noise rng(48);
       for (int k = 0; k < 8; ++k) {
         fx.tone(
             0.25f + 0.06f * float(k) + 0.02f * rng.uniform(), 0.1f,
             Tone{
                 .hz = 3000 + 3000 * rng.uniform(), .attack = 0.002f, .tau = 0.03f, .gain = 0.08f});
       }
       fx.echo(0.11f, 0.28f);
     }},
    {"rollPressed", 0.18f, 6.5f,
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
    {"victoryStomp", 1.0f, 8.5f,
     [](Fx& fx) {
       // One heavy stomp, then a bright major fanfare running up to a held top note.
       thump(fx, 0, 90, 45, 0.12f, 0.55f, 0.5f);
       body(fx, 0, 240, 0.08f, 0.9f);
       fx.hiss(0, 0.15f,
               Hiss{.seed = 52, .mode = Hiss::Low, .hz = 800, .tau = 0.05f, .gain = 0.6f});
       const float run[] = {72, 76, 79, 84};  // C E G C
       for (int k = 0; k < 4; ++k) {
         const float at = 0.14f + 0.08f * float(k);
         for (float m : {run[k], k == 3 ? run[k] - 5 : 0.0f}) {
           if (m == 0) continue;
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
       for (float m : {57.f, 64.f}) horn(0.32f, 0.2f, m, 0.25f);
       for (float m : {64.f, 69.f, 76.f}) horn(0.5f, 0.5f, m, 0.22f);
       fx.drive(2.0f);
     }},
    {"startDiceAttack", 0.35f, 6.5f,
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
  return kEffects;
}

int effectFrames(const EffectRecipe& r) {
  return frames(r.seconds);
}

std::vector<std::int16_t> renderEffect(const EffectRecipe& r) {
  Fx fx(r.seconds);
  r.make(fx);
  // Fades keep the edges silent whatever the recipe left there.
  const int n = fx.size();
  const int in = std::min(n, frames(0.002f)), out = std::min(n, frames(0.012f));
  for (int i = 0; i < in; ++i) fx.buf[std::size_t(i)] *= float(i) / float(in);
  for (int i = 0; i < out; ++i) fx.buf[std::size_t(n - 1 - i)] *= float(i) / float(out);
  // Levelled by how loud it is on a phone, not by its peak.
  const double now = loudness::loudnessOf(fx.buf, fx.buf, loudness::Window::Loudest400ms, true);
  const double want = kMusicPhoneLoudest + double(r.margin);
  const float gain = now > -150 ? float(std::pow(10.0, (want - now) / 20.0)) : 0.0f;
  return limitedPcm(fx.buf.data(), n, gain);
}

}  // namespace synth
