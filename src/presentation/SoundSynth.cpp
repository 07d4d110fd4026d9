// Small software synthesizer: table oscillators with glide, vibrato and FM, filtered noise,
// simple envelopes. Effects render in mono; music renders in stereo into circular buffers so
// every loop wraps onto its own start without a seam. Repeating material (drum bars, the
// accompaniment of a chord) is rendered once and tiled, which keeps start-up fast.
#include "presentation/SoundSynth.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kIncPerHz = 4294967296.0f / float(kRate);  // phase units per Hz
constexpr float kMaxHz = 18000.0f;

int frames(float seconds) {
  return std::max(0, int(std::lround(seconds * kRate)));
}
float mtof(float midi) {
  return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

// ---- wavetables -------------------------------------------------------------------------

constexpr int kTableBits = 11;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFracBits = 32 - kTableBits;
constexpr float kFracScale = 1.0f / float(1u << kFracBits);

using Table = std::array<float, kTableSize + 1>;  // one guard entry for interpolation

struct Tables {
  Table sine{}, saw{}, square{}, soft{}, reed{};
  Tables() {
    for (int i = 0; i <= kTableSize; ++i) sine[i] = std::sin(2.0f * kPi * float(i) / kTableSize);
    // Band-limited shapes summed from the sine table; few enough harmonics that the
    // highest notes we play stay well below Nyquist.
    auto build = [&](Table& t, std::initializer_list<std::pair<int, float>> partials) {
      float peak = 0;
      for (int i = 0; i < kTableSize; ++i) {
        float v = 0;
        for (auto [h, a] : partials) v += a * sine[(i * h) & (kTableSize - 1)];
        t[i] = v;
        peak = std::max(peak, std::abs(v));
      }
      for (int i = 0; i < kTableSize; ++i) t[i] /= peak;
      t[kTableSize] = t[0];
    };
    build(saw, {{1, 1.f},
                {2, 1 / 2.f},
                {3, 1 / 3.f},
                {4, 1 / 4.f},
                {5, 1 / 5.f},
                {6, 1 / 6.f},
                {7, 1 / 7.f},
                {8, 1 / 8.f},
                {9, 1 / 10.f},
                {10, 1 / 12.f},
                {11, 1 / 14.f},
                {12, 1 / 17.f}});
    build(square,
          {{1, 1.f}, {3, 1 / 3.f}, {5, 1 / 5.f}, {7, 1 / 7.f}, {9, 1 / 10.f}, {11, 1 / 14.f}});
    build(soft, {{1, 1.f}, {2, 0.25f}, {3, 0.1f}, {4, 0.04f}});
    build(reed, {{1, 1.f}, {2, 0.5f}, {3, 0.6f}, {4, 0.2f}, {5, 0.3f}, {6, 0.1f}, {7, 0.12f}});
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

inline float lookup(const float* t, std::uint32_t ph) {
  const std::uint32_t i = ph >> kFracBits;
  const float f = float(std::int32_t(ph & ((1u << kFracBits) - 1))) * kFracScale;
  return t[i] + (t[i + 1] - t[i]) * f;
}
inline std::uint32_t incFor(float hz) {
  return std::uint32_t(std::clamp(hz, 0.0f, kMaxHz) * kIncPerHz);
}

// ---- building blocks ----------------------------------------------------------------------

struct Noise {
  std::uint32_t s;
  explicit Noise(std::uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  std::uint32_t bits() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float next() { return float(std::int32_t(bits())) * (1.0f / 2147483648.0f); }  // -1..1
  float uniform() { return float(bits() >> 8) * (1.0f / 16777216.0f); }          // 0..1
};

// Linear attack, exponential fall toward the sustain level, linear release at the end.
// Evaluated at block edges and ramped in between: cheap, and smooth at 16-sample steps.
struct Env {
  int attackN, releaseStart;
  float attackInv, fallPerFrame, sustain, relInv;
  Env(float attack, float tau, float sus, float release, int n)
      : attackN(std::max(1, frames(attack))),
        releaseStart(n - std::max(1, frames(release))),
        attackInv(1.0f / float(attackN)),
        fallPerFrame(tau > 0 ? -1.0f / (tau * kRate) : 0.0f),
        sustain(tau > 0 ? sus : 1.0f),
        relInv(1.0f / float(std::max(1, frames(release)))) {}
  float at(int i) const {
    float v = i < attackN ? float(i) * attackInv : 1.0f;
    if (i > attackN && fallPerFrame < 0) {
      v *= sustain + (1.0f - sustain) * std::exp(fallPerFrame * float(i - attackN));
    }
    if (i >= releaseStart) v *= std::max(0.0f, 1.0f - float(i - releaseStart) * relInv);
    return v;
  }
};

constexpr int kBlock = 16;  // control rate: pitch, envelope and cutoff move per block

// Zero-delay state-variable filter; stable under fast cutoff sweeps.
struct Svf {
  float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
  void set(float hz, float q) {
    const float g = std::tan(kPi * std::clamp(hz, 20.0f, kMaxHz) / kRate);
    k = 1.0f / q;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low-pass; band-pass (unity peak) and high-pass through the references.
  float run(float x, float& bp, float& hp) {
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    bp = v1 * k;
    hp = x - k * v1 - v2;
    return v2;
  }
};

float onePoleCoeff(float hz) {
  return 1.0f - std::exp(-2.0f * kPi * std::clamp(hz, 10.0f, kMaxHz) / kRate);
}

// A pitched voice. Everything optional defaults to off.
struct Tone {
  const float* wave = nullptr;      // table; null = sine
  float hz = 440;                   // target pitch
  float fromHz = 0;                 // >0: starts here and glides exponentially to hz
  float glide = 0.05f;              // glide time constant
  float fmRatio = 0, fmIndex = 0;   // sine modulator, index in radians
  float fmTau = 0;                  // index decay time constant (0 = constant)
  float vibHz = 0, vibDepth = 0;    // vibrato, depth as a pitch fraction
  float tremHz = 0, tremDepth = 0;  // tremolo depth 0..1
  float lpHz = 0, lpToHz = 0;       // two-pole low-pass sweeping over the note (0 = off)
  float attack = 0.002f, tau = 0.2f, sustain = 0, release = 0.02f;
  float gain = 1;
};

// The audio-rate inner loop, one instance per feature set so the per-sample path has no dead
// branches.
template <bool kFm, bool kLp>
void toneBlocks(float* out, int n, const Tone& t, const float* wave) {
  const float* sine = tables().sine.data();
  const Env env(t.attack, t.tau, t.sustain, t.release, n);
  float diff = t.fromHz > 0 ? t.fromHz - t.hz : 0.0f;
  const float glideMul = t.glide > 0 ? std::exp(-float(kBlock) / (t.glide * kRate)) : 0.0f;
  std::uint32_t ph = 0, mph = 0, vph = 0, tph = 0;
  const std::uint32_t vinc = incFor(t.vibHz) * kBlock, tinc = incFor(t.tremHz) * kBlock;
  float index = t.fmIndex / (2.0f * kPi) * 4294967296.0f;
  const float indexMul = t.fmTau > 0 ? std::exp(-float(kBlock) / (t.fmTau * kRate)) : 1.0f;
  float a = kLp ? onePoleCoeff(t.lpHz) : 0.0f;
  const float aMul =
      kLp && t.lpToHz > 0 ? std::pow(onePoleCoeff(t.lpToHz) / a, float(kBlock) / float(n)) : 1.0f;
  float z1 = 0, z2 = 0;
  auto gainAt = [&](int i, std::uint32_t tphase) {
    float g = env.at(i) * t.gain;
    if (t.tremDepth > 0) g *= 1.0f - t.tremDepth * 0.5f * (1.0f + lookup(sine, tphase));
    return g;
  };
  float g0 = gainAt(0, tph);
  for (int b = 0; b < n; b += kBlock) {
    const int m = std::min(kBlock, n - b);
    float hz = t.hz + diff;
    diff *= glideMul;
    if (t.vibDepth > 0) {
      hz *= 1.0f + t.vibDepth * lookup(sine, vph);
      vph += vinc;
    }
    const std::uint32_t inc = incFor(hz);
    const std::uint32_t minc = kFm ? incFor(hz * t.fmRatio) : 0;
    tph += tinc;
    const float g1 = gainAt(b + m, tph);
    float g = g0;
    const float step = (g1 - g0) / float(m);
    for (int i = 0; i < m; ++i) {
      float y;
      if constexpr (kFm) {
        const float mod = lookup(sine, mph);
        mph += minc;
        y = lookup(wave, ph + std::uint32_t(std::int64_t(mod * index)));
      } else {
        y = lookup(wave, ph);
      }
      ph += inc;
      if constexpr (kLp) {
        z1 += a * (y - z1);
        z2 += a * (z1 - z2);
        y = z2;
      }
      out[b + i] += y * g;
      g += step;
    }
    g0 = g1;
    if constexpr (kFm) index *= indexMul;
    if constexpr (kLp) a *= aMul;
  }
}

void renderTone(float* out, int n, const Tone& t) {
  if (n <= 0) return;
  const float* wave = t.wave ? t.wave : tables().sine.data();
  const bool fm = t.fmRatio > 0 && t.fmIndex > 0, lp = t.lpHz > 0;
  if (fm && lp) {
    toneBlocks<true, true>(out, n, t, wave);
  } else if (fm) {
    toneBlocks<true, false>(out, n, t, wave);
  } else if (lp) {
    toneBlocks<false, true>(out, n, t, wave);
  } else {
    toneBlocks<false, false>(out, n, t, wave);
  }
}

// Filtered noise, optionally as sparse crackle impulses or chopped by a random gate.
struct Hiss {
  std::uint32_t seed = 1;
  enum Mode { Low, Band, High } mode = Band;
  float hz = 1000, toHz = 0, q = 0.7f;  // cutoff sweeps geometrically over the sound
  float crackle = 0;                    // impulses per second instead of plain noise
  float gateHz = 0;                     // random on/off chopping rate
  float attack = 0.002f, tau = 0.1f, sustain = 0, release = 0.02f;
  float gain = 1;
};

void renderHiss(float* out, int n, const Hiss& h) {
  if (n <= 0) return;
  Noise rng(h.seed);
  const Env env(h.attack, h.tau, h.sustain, h.release, n);
  Svf f;
  float hz = h.hz;
  const float hzMul = h.toHz > 0 ? std::pow(h.toHz / h.hz, float(kBlock) / float(n)) : 1.0f;
  f.set(hz, h.q);
  const float p = h.crackle / kRate;
  const int gateLen = h.gateHz > 0 ? std::max(1, int(kRate / h.gateHz)) : 0;
  float gate = 1;
  float g0 = env.at(0) * h.gain;
  for (int b = 0; b < n; b += kBlock) {
    const int m = std::min(kBlock, n - b);
    if (hzMul != 1.0f) {
      hz *= hzMul;
      f.set(hz, h.q);
    }
    const float g1 = env.at(b + m) * h.gain;
    const float step = (g1 - g0) / float(m);
    float g = g0;
    for (int i = b; i < b + m; ++i) {
      if (gateLen && i % gateLen == 0) gate = rng.uniform() < 0.55f ? 1.0f : 0.08f;
      float x;
      if (h.crackle > 0) {
        x = rng.uniform() < p ? rng.next() * 6.0f : 0.0f;
      } else {
        x = rng.next();
      }
      float bp, hp;
      const float lp = f.run(x, bp, hp);
      const float y = h.mode == Hiss::Low ? lp : h.mode == Hiss::Band ? bp : hp;
      out[i] += y * gate * g;
      g += step;
    }
    g0 = g1;
  }
}

// ---- effects -------------------------------------------------------------------------------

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
  // Feedback echo inside the clip, for a sense of space on bells and chimes.
  void echo(float delay, float feedback) {
    const int d = frames(delay);
    for (int i = d; i < size(); ++i) buf[std::size_t(i)] += feedback * buf[std::size_t(i - d)];
  }
};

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
  fx.hiss(at, 0.02f,
          Hiss{.seed = seed,
               .mode = Hiss::High,
               .hz = 2500,
               .attack = 0.0005f,
               .tau = 0.003f,
               .release = 0.005f,
               .gain = gain * 0.6f});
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

struct EffectRecipe {
  const char* name;
  float seconds;
  float level;  // output peak relative to full scale
  void (*make)(Fx&);
};

const Table& T(const Table Tables::*which) {
  return tables().*which;
}

const EffectRecipe kEffects[] = {
    {"attackUpCharge", 0.65f, 0.8f,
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
    {"attackUpCast", 0.55f, 0.85f,
     [](Fx& fx) {
       // Power-chord stab over a punch.
       for (float m : {45.f, 52.f, 57.f}) {
         fx.tone(0, 0.55f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .fromHz = mtof(m - 1.5f),
                      .glide = 0.02f,
                      .lpHz = 3500,
                      .lpToHz = 700,
                      .attack = 0.004f,
                      .tau = 0.22f,
                      .release = 0.1f,
                      .gain = 0.35f});
       }
       thump(fx, 0, 160, 55, 0.09f, 0.9f, 0.3f);
       fx.hiss(0, 0.08f,
               Hiss{.seed = 11, .mode = Hiss::High, .hz = 3000, .tau = 0.02f, .gain = 0.4f});
     }},
    {"critCharge", 0.5f, 0.75f,
     [](Fx& fx) {
       // Climbing, fluttering tone: tension before the hit.
       fx.tone(0, 0.5f,
               Tone{.wave = T(&Tables::square).data(),
                    .hz = 1200,
                    .fromHz = 400,
                    .glide = 0.2f,
                    .tremHz = 24,
                    .tremDepth = 0.7f,
                    .lpHz = 2500,
                    .attack = 0.3f,
                    .tau = 0,
                    .release = 0.08f,
                    .gain = 0.6f});
     }},
    {"critHit", 0.5f, 0.9f,
     [](Fx& fx) {
       thump(fx, 0, 150, 45, 0.12f, 1.0f, 0.5f);
       fx.hiss(
           0, 0.2f,
           Hiss{
               .seed = 12, .mode = Hiss::Low, .hz = 4000, .toHz = 600, .tau = 0.05f, .gain = 0.8f});
       bell(fx, 0.005f, 700, 1.41f, 3.0f, 0.18f, 0.35f, 0.45f);
     }},
    {"fireCharge", 0.7f, 0.75f,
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
     }},
    {"fireCast", 0.85f, 0.85f,
     [](Fx& fx) {
       // Crackling whoosh falling away, with a low roar under it.
       fx.hiss(0, 0.85f,
               Hiss{.seed = 15,
                    .mode = Hiss::Band,
                    .hz = 3200,
                    .toHz = 400,
                    .q = 0.8f,
                    .attack = 0.03f,
                    .tau = 0.3f,
                    .release = 0.1f,
                    .gain = 1.0f});
       fx.hiss(0, 0.85f,
               Hiss{.seed = 16,
                    .mode = Hiss::Low,
                    .hz = 220,
                    .attack = 0.02f,
                    .tau = 0.35f,
                    .release = 0.1f,
                    .gain = 1.2f});
       fx.hiss(0, 0.7f,
               Hiss{.seed = 17,
                    .mode = Hiss::Band,
                    .hz = 2500,
                    .q = 1.2f,
                    .crackle = 140,
                    .attack = 0.005f,
                    .tau = 0.25f,
                    .gain = 0.6f});
     }},
    {"healCharge", 0.6f, 0.65f,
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
    {"healCast", 0.9f, 0.7f,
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
    {"iceCharge", 0.6f, 0.6f,
     [](Fx& fx) {
       // Frost gathering: a hiss and ever denser glass pings.
       fx.hiss(0, 0.6f,
               Hiss{.seed = 18,
                    .mode = Hiss::High,
                    .hz = 6000,
                    .attack = 0.45f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.25f});
       Noise rng(19);
       for (int k = 0; k < 9; ++k) {
         const float at = 0.5f * std::sqrt(float(k) / 9.0f);
         bell(fx, at, 2000 + 2500 * rng.uniform(), 3.5f, 1.2f, 0.08f, 0.25f, 0.15f);
       }
     }},
    {"iceCast", 1.0f, 0.75f,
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
    {"lightningCharge", 0.5f, 0.7f,
     [](Fx& fx) {
       // Static building up.
       fx.hiss(0, 0.5f,
               Hiss{.seed = 21,
                    .mode = Hiss::High,
                    .hz = 2000,
                    .gateHz = 90,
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
                    .attack = 0.3f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.5f});
     }},
    {"lightningCast", 0.6f, 0.9f,
     [](Fx& fx) {
       // The zap: chopped bright noise, a falling buzz, and a short boom after.
       fx.hiss(0, 0.4f,
               Hiss{.seed = 23,
                    .mode = Hiss::High,
                    .hz = 1200,
                    .gateHz = 70,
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
       thump(fx, 0.03f, 90, 40, 0.2f, 0.6f, 0.55f);
     }},
    {"reflectCharge", 0.5f, 0.6f,
     [](Fx& fx) {
       // Two close tones beating against each other as they rise.
       for (float hz : {600.f, 607.f}) {
         fx.tone(0, 0.5f,
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = hz * 2,
                      .fromHz = hz,
                      .glide = 0.25f,
                      .attack = 0.35f,
                      .tau = 0,
                      .release = 0.1f,
                      .gain = 0.45f});
       }
     }},
    {"reflectCast", 0.6f, 0.75f,
     [](Fx& fx) {
       // Metallic ping bouncing back higher.
       bell(fx, 0, 1320, 1.41f, 2.0f, 0.18f, 0.5f, 0.5f);
       bell(fx, 0.12f, 1760, 1.41f, 1.6f, 0.16f, 0.4f, 0.45f);
       fx.echo(0.1f, 0.3f);
     }},
    {"rollUpCharge", 0.4f, 0.6f,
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
    {"rollUpCast", 0.5f, 0.65f,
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
    {"shieldCharge", 0.5f, 0.7f,
     [](Fx& fx) {
       // Low hum powering up.
       fx.tone(0, 0.5f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = 120,
                    .fromHz = 80,
                    .glide = 0.2f,
                    .lpHz = 350,
                    .lpToHz = 900,
                    .attack = 0.35f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.7f});
       fx.tone(0, 0.5f,
               Tone{.hz = 240,
                    .fromHz = 160,
                    .glide = 0.2f,
                    .attack = 0.35f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.3f});
     }},
    {"shieldCast", 0.7f, 0.85f,
     [](Fx& fx) {
       // Solid metal clang with weight behind it.
       bell(fx, 0, 330, 2.76f, 4.0f, 0.3f, 0.55f, 0.7f);
       bell(fx, 0, 495, 2.76f, 2.0f, 0.2f, 0.25f, 0.6f);
       thump(fx, 0, 130, 70, 0.08f, 0.8f, 0.3f);
       fx.hiss(
           0, 0.05f,
           Hiss{.seed = 24, .mode = Hiss::Band, .hz = 2500, .q = 1, .tau = 0.01f, .gain = 0.5f});
     }},
    {"vampCharge", 0.6f, 0.7f,
     [](Fx& fx) {
       // Dark, rubbing low tones sinking.
       for (float hz : {110.f, 116.5f}) {
         fx.tone(0, 0.6f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = hz * 0.75f,
                      .fromHz = hz,
                      .glide = 0.3f,
                      .lpHz = 700,
                      .lpToHz = 400,
                      .attack = 0.3f,
                      .tau = 0,
                      .release = 0.12f,
                      .gain = 0.5f});
       }
     }},
    {"vampCast", 0.7f, 0.8f,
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
    {"ultimateCast", 1.2f, 0.9f,
     [](Fx& fx) {
       // The big one: crack, sub drop, sweeping rush and a bright chord.
       fx.hiss(0, 0.05f,
               Hiss{.seed = 27, .mode = Hiss::High, .hz = 3000, .tau = 0.015f, .gain = 0.7f});
       thump(fx, 0, 120, 35, 0.4f, 1.0f, 1.2f);
       fx.hiss(0, 1.0f,
               Hiss{.seed = 28,
                    .mode = Hiss::Band,
                    .hz = 4000,
                    .toHz = 300,
                    .q = 0.7f,
                    .attack = 0.02f,
                    .tau = 0.35f,
                    .gain = 0.9f});
       for (float m : {69.f, 73.f, 76.f, 81.f}) {
         fx.tone(0.04f, 1.16f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .vibHz = 5.5f,
                      .vibDepth = 0.004f,
                      .lpHz = 800,
                      .lpToHz = 4000,
                      .attack = 0.08f,
                      .tau = 0.5f,
                      .sustain = 0.2f,
                      .release = 0.3f,
                      .gain = 0.22f});
       }
       bell(fx, 0.1f, mtof(93), 3.0f, 1.2f, 0.4f, 0.2f, 0.9f);
     }},
    {"dieRolled", 0.55f, 0.75f,
     [](Fx& fx) {
       // A die tumbling: a run of knocks, irregular and fading.
       Noise rng(29);
       float at = 0;
       for (int k = 0; k < 7 && at < 0.45f; ++k) {
         knock(fx, at, 700 + 500 * rng.uniform(), 1.0f - 0.11f * float(k), 30 + std::uint32_t(k));
         at += 0.04f + 0.05f * rng.uniform();
       }
     }},
    {"dieLand", 0.14f, 0.8f, [](Fx& fx) { knock(fx, 0, 820, 1.0f, 40, 0.13f); }},
    {"diceDestroyed", 0.55f, 0.85f,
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
       thump(fx, 0, 140, 80, 0.07f, 0.6f, 0.25f);
     }},
    {"diceHit", 0.28f, 0.85f,
     [](Fx& fx) {
       thump(fx, 0, 170, 60, 0.06f, 0.9f, 0.28f);
       knock(fx, 0, 1100, 0.7f, 43, 0.1f);
       fx.hiss(0, 0.06f,
               Hiss{.seed = 44, .mode = Hiss::Low, .hz = 2500, .tau = 0.015f, .gain = 0.6f});
     }},
    {"chestLand", 0.45f, 0.85f,
     [](Fx& fx) {
       // Heavy box settling: thud, a rattle of the lid, the latch ticking.
       thump(fx, 0, 110, 55, 0.1f, 1.0f, 0.45f);
       fx.hiss(0, 0.12f,
               Hiss{.seed = 45, .mode = Hiss::Low, .hz = 600, .tau = 0.05f, .gain = 0.9f});
       knock(fx, 0.0f, 480, 0.6f, 46, 0.12f);
       knock(fx, 0.07f, 560, 0.4f, 47, 0.1f);
       bell(fx, 0.09f, 2400, 2.1f, 1.0f, 0.03f, 0.15f, 0.08f);
     }},
    {"statAwareded", 0.55f, 0.7f,
     [](Fx& fx) {
       // Bright two-note ding, up a fifth.
       bell(fx, 0, mtof(88), 2.0f, 1.2f, 0.22f, 0.5f, 0.5f);
       bell(fx, 0.09f, mtof(95), 2.0f, 1.2f, 0.25f, 0.5f, 0.46f);
       fx.tone(0.09f, 0.46f, Tone{.hz = mtof(107), .attack = 0.005f, .tau = 0.15f, .gain = 0.1f});
     }},
    {"itemFound", 1.0f, 0.75f,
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
    {"rollPressed", 0.18f, 0.6f,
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
     }},
    {"buttonPressed", 0.07f, 0.45f,
     [](Fx& fx) {
       // Soft click: rounded, short, not harsh.
       fx.tone(0, 0.07f,
               Tone{.hz = 900,
                    .fromHz = 1500,
                    .glide = 0.01f,
                    .attack = 0.001f,
                    .tau = 0.012f,
                    .release = 0.01f,
                    .gain = 0.8f});
       fx.hiss(0, 0.02f,
               Hiss{.seed = 50,
                    .mode = Hiss::High,
                    .hz = 3000,
                    .attack = 0.0005f,
                    .tau = 0.003f,
                    .release = 0.005f,
                    .gain = 0.2f});
     }},
    {"nodeMovement", 0.16f, 0.55f,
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
     }},
    {"victoryStomp", 1.0f, 0.85f,
     [](Fx& fx) {
       // A heavy stomp, then a warm major chord.
       thump(fx, 0, 90, 40, 0.15f, 1.0f, 0.7f);
       fx.hiss(0, 0.15f,
               Hiss{.seed = 52, .mode = Hiss::Low, .hz = 800, .tau = 0.05f, .gain = 0.8f});
       for (float m : {60.f, 64.f, 67.f, 72.f}) {
         fx.tone(0.03f, 0.97f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .vibHz = 5,
                      .vibDepth = 0.003f,
                      .lpHz = 2200,
                      .lpToHz = 900,
                      .attack = 0.01f,
                      .tau = 0.5f,
                      .sustain = 0.1f,
                      .release = 0.25f,
                      .gain = 0.2f});
       }
     }},
    {"fightStarted", 1.0f, 0.85f,
     [](Fx& fx) {
       // Two drum hits and a brass call.
       for (float at : {0.0f, 0.13f}) {
         thump(fx, at, 110, 78, 0.25f, 0.9f, 0.5f);
         fx.hiss(at, 0.1f,
                 Hiss{.seed = 53, .mode = Hiss::Low, .hz = 1200, .tau = 0.03f, .gain = 0.5f});
       }
       for (float m : {57.f, 64.f, 69.f}) {
         fx.tone(0.26f, 0.74f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .fromHz = mtof(m - 1),
                      .glide = 0.03f,
                      .vibHz = 5.5f,
                      .vibDepth = 0.004f,
                      .lpHz = 900,
                      .lpToHz = 2500,
                      .attack = 0.06f,
                      .tau = 0.45f,
                      .sustain = 0.3f,
                      .release = 0.2f,
                      .gain = 0.25f});
       }
     }},
    {"startDiceAttack", 0.35f, 0.75f,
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
     }},
};

// ---- clip output ---------------------------------------------------------------------------

tw::ClipPtr makeClip(std::string name, const float* left, const float* right, int n, float level) {
  float peak = 0;
  for (int i = 0; i < n; ++i)
    peak = std::max(peak, std::max(std::abs(left[i]), std::abs(right[i])));
  const float g = peak > 0 ? level * 32767.0f / peak : 0.0f;
  auto clip = std::make_shared<tw::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kRate;
  clip->channels = 2;
  clip->samples.resize(std::size_t(n) * 2);
  auto* out = clip->samples.data();
  // Round by truncating a positive offset value; level < 1 keeps it inside int16.
  auto toPcm = [g](float x) { return std::int16_t(int(x * g + 32768.5f) - 32768); };
  for (int i = 0; i < n; ++i) {
    out[2 * i] = toPcm(left[i]);
    out[2 * i + 1] = toPcm(right[i]);
  }
  return clip;
}

tw::ClipPtr renderEffect(const EffectRecipe& r) {
  Fx fx(r.seconds);
  r.make(fx);
  // Fades keep the edges silent whatever the recipe left there.
  const int n = fx.size();
  const int in = std::min(n, frames(0.002f)), out = std::min(n, frames(0.012f));
  for (int i = 0; i < in; ++i) fx.buf[std::size_t(i)] *= float(i) / float(in);
  for (int i = 0; i < out; ++i) fx.buf[std::size_t(n - 1 - i)] *= float(i) / float(out);
  return makeClip(r.name, fx.buf.data(), fx.buf.data(), n, r.level);
}

// ---- music ---------------------------------------------------------------------------------

// Stereo buffer. A looping mix wraps writes past its end onto its start.
struct Mix {
  int n;
  bool wrap;
  std::vector<float> l, r;
  Mix(int frames, bool loops)
      : n(frames), wrap(loops), l(std::size_t(frames)), r(std::size_t(frames)) {}

  void add(const float* src, int count, int at, float gl, float gr) {
    add2(src, src, count, at, gl, gr);
  }
  void add2(const float* sl, const float* sr, int count, int at, float gl, float gr) {
    if (wrap) {
      at %= n;
      while (count > 0) {
        const int m = std::min(count, n - at);
        addRun(sl, sr, m, at, gl, gr);
        sl += m;
        sr += m;
        count -= m;
        at = 0;
      }
    } else if (at < n) {
      addRun(sl, sr, std::min(count, n - at), at, gl, gr);
    }
  }
  void addMix(const Mix& o, int at, float gain = 1) {
    add2(o.l.data(), o.r.data(), o.n, at, gain, gain);
  }

 private:
  void addRun(const float* sl, const float* sr, int m, int at, float gl, float gr) {
    float* dl = l.data() + at;
    float* dr = r.data() + at;
    for (int i = 0; i < m; ++i) {
      dl[i] += sl[i] * gl;
      dr[i] += sr[i] * gr;
    }
  }
};

struct Grid {
  int beat;         // frames per beat
  int beatsPerBar;  // meter
  int bars;
  int bar() const { return beat * beatsPerBar; }
  int length() const { return bar() * bars; }
  int at(float beats) const { return int(std::lround(double(beats) * beat)); }
  float seconds(float beats) const { return beats * float(beat) / kRate; }
};

// A zeroed per-thread work buffer for one voice; reused so notes cost no allocation.
float* scratch(int n, int slot = 0) {
  thread_local std::vector<float> bufs[2];
  auto& buf = bufs[slot];
  if (buf.size() < std::size_t(n)) buf.resize(std::size_t(n));
  std::fill_n(buf.begin(), n, 0.0f);
  return buf.data();
}

// Renders a voice and mixes it, panned (-1 left .. 1 right), at a beat position.
void place(Mix& m, const Grid& g, float beat, float seconds, float pan, const auto& voice,
           auto render) {
  const int n = frames(seconds);
  float* buf = scratch(n);
  render(buf, n, voice);
  const float angle = (pan + 1) * 0.25f * kPi;
  m.add(buf, n, g.at(beat), std::cos(angle) * 1.41421f, std::sin(angle) * 1.41421f);
}
void note(Mix& m, const Grid& g, float beat, float seconds, float pan, const Tone& t) {
  place(m, g, beat, seconds, pan, t, renderTone);
}
void noise(Mix& m, const Grid& g, float beat, float seconds, float pan, const Hiss& h) {
  place(m, g, beat, seconds, pan, h, renderHiss);
}

// Melody note: beat position, length in beats, MIDI pitch.
struct N {
  float at, len, pitch;
};

// A melody line with a quiet ping-pong echo on either side.
void melody(Mix& m, const Grid& g, std::initializer_list<N> line, Tone t, float tailSeconds,
            float echoBeats = 0.75f) {
  for (const N& nt : line) {
    t.hz = mtof(nt.pitch);
    const float secs = g.seconds(nt.len) + tailSeconds;
    const int n = frames(secs);
    float* buf = scratch(n);
    t.release = std::min(tailSeconds, secs * 0.5f);
    renderTone(buf, n, t);
    const int at = g.at(nt.at);
    m.add(buf, n, at, 1.0f, 1.0f);
    if (echoBeats > 0) {
      m.add(buf, n, at + g.at(echoBeats), 0.32f, 0.08f);
      m.add(buf, n, at + g.at(2 * echoBeats), 0.04f, 0.16f);
    }
  }
}

// Drums.
void kick(Mix& m, const Grid& g, float beat, float gain, float low = 48) {
  note(m, g, beat, 0.35f, 0,
       Tone{.hz = low,
            .fromHz = 150,
            .glide = 0.025f,
            .attack = 0.001f,
            .tau = 0.12f,
            .release = 0.05f,
            .gain = gain});
  noise(m, g, beat, 0.02f, 0,
        Hiss{.seed = 61,
             .mode = Hiss::Low,
             .hz = 3000,
             .attack = 0.0005f,
             .tau = 0.003f,
             .release = 0.005f,
             .gain = gain * 0.5f});
}
void snare(Mix& m, const Grid& g, float beat, float gain, std::uint32_t seed = 62) {
  note(m, g, beat, 0.15f, 0,
       Tone{.hz = 180,
            .fromHz = 230,
            .glide = 0.01f,
            .attack = 0.001f,
            .tau = 0.05f,
            .gain = gain * 0.6f});
  noise(m, g, beat, 0.22f, 0.1f,
        Hiss{.seed = seed,
             .mode = Hiss::High,
             .hz = 1500,
             .attack = 0.001f,
             .tau = 0.07f,
             .gain = gain});
}
void hat(Mix& m, const Grid& g, float beat, float gain, float tau = 0.025f,
         std::uint32_t seed = 63) {
  noise(m, g, beat, tau * 4 + 0.02f, 0.35f,
        Hiss{.seed = seed,
             .mode = Hiss::High,
             .hz = 7500,
             .attack = 0.0005f,
             .tau = tau,
             .gain = gain});
}
void tom(Mix& m, const Grid& g, float beat, float hz, float gain, float pan) {
  note(m, g, beat, 0.5f, pan,
       Tone{.hz = hz,
            .fromHz = hz * 1.5f,
            .glide = 0.04f,
            .attack = 0.001f,
            .tau = 0.18f,
            .gain = gain});
}

// A sustained chord: each note twice, slightly detuned, one copy per side. One envelope and
// one filter per side for the whole chord keep this cheap, as pads are the longest voices.
void pad(Mix& m, const Grid& g, float beat, float seconds, std::initializer_list<float> chord,
         const float* wave, float lpHz, float gain, float attack = 0.08f) {
  constexpr int kMaxNotes = 4;
  const int n = frames(seconds);
  float* outL = scratch(n, 0);
  float* outR = scratch(n, 1);
  const Env env(attack, 0, 1, 0.3f, n);
  std::uint32_t ph[2][kMaxNotes] = {}, inc[2][kMaxNotes] = {};
  int count = 0;
  for (float p : chord) {
    if (count == kMaxNotes) break;
    inc[0][count] = incFor(mtof(p) * 0.9975f);
    inc[1][count] = incFor(mtof(p) * 1.0025f);
    ph[1][count] = std::uint32_t(count + 1) * 0x51ed2700u;  // spread the start phases
    ++count;
  }
  const bool lp = lpHz > 0;
  const float a = lp ? onePoleCoeff(lpHz) : 1.0f;
  float* outs[2] = {outL, outR};
  for (int side = 0; side < 2; ++side) {
    float* out = outs[side];
    float z1 = 0, z2 = 0;
    float g0 = env.at(0) * gain;
    for (int b = 0; b < n; b += kBlock) {
      const int len = std::min(kBlock, n - b);
      const float g1 = env.at(b + len) * gain;
      const float step = (g1 - g0) / float(len);
      float gg = g0;
      for (int i = b; i < b + len; ++i) {
        float y = 0;
        for (int k = 0; k < count; ++k) {
          y += lookup(wave, ph[side][k]);
          ph[side][k] += inc[side][k];
        }
        if (lp) {
          z1 += a * (y - z1);
          z2 += a * (z1 - z2);
          y = z2;
        }
        out[i] = y * gg;
        gg += step;
      }
      g0 = g1;
    }
  }
  // Mostly apart, a little of each side in the other so it does not sound hollow.
  const int at = g.at(beat);
  m.add2(outL, outR, n, at, 0.85f, 0.85f);
  m.add2(outR, outL, n, at, 0.3f, 0.3f);
}

// Plucked string or synth pluck: bright attack closing quickly.
Tone pluck(float pitch, float gain, float bright = 4000, float tau = 0.18f) {
  return Tone{.wave = tables().saw.data(),
              .hz = mtof(pitch),
              .lpHz = bright,
              .lpToHz = bright * 0.15f,
              .attack = 0.002f,
              .tau = tau,
              .release = 0.04f,
              .gain = gain};
}

struct Chord {
  float bass;
  std::array<float, 3> tones;
};

// The fight tracks share this grid: 120 bpm, 4/4, eight bars in A minor.
const Grid kFightGrid{kRate / 2, 4, 8};
const Chord kAm{45, {57, 60, 64}}, kF{41, {53, 57, 60}}, kC{48, {55, 60, 64}}, kG{43, {55, 59, 62}},
    kE{40, {56, 59, 64}};
const Chord* const kFightChords[8] = {&kAm, &kF, &kC, &kG, &kAm, &kF, &kG, &kE};

// Lays one part per distinct chord along the grid, rendering each only once into a single
// reused buffer.
template <class Make>
void perChord(Mix& track, const Grid& g, const Chord* const* chords, float tailSeconds, Make make) {
  Mix part(g.bar() + frames(tailSeconds), false);
  std::vector<const Chord*> done;
  for (int b = 0; b < g.bars; ++b) {
    const Chord* c = chords[b];
    if (std::find(done.begin(), done.end(), c) != done.end()) continue;
    done.push_back(c);
    std::fill(part.l.begin(), part.l.end(), 0.0f);
    std::fill(part.r.begin(), part.r.end(), 0.0f);
    make(part, *c);
    for (int k = b; k < g.bars; ++k)
      if (chords[k] == c) track.addMix(part, k * g.bar());
  }
}

// One drum bar rendered once and repeated along the whole loop.
template <class Make>
void drumLoop(Mix& track, const Grid& g, Make make) {
  Mix bar(g.bar(), true);
  make(bar);
  for (int b = 0; b < g.bars; ++b) track.addMix(bar, b * g.bar());
}

Mix battleTrack() {
  const Grid& g = kFightGrid;
  Mix t(g.length(), true);
  drumLoop(t, g, [&](Mix& m) {
    for (float b : {0.f, 1.5f, 2.f, 2.75f}) kick(m, g, b, 1.0f);
    for (float b : {1.f, 3.f}) snare(m, g, b, 0.7f);
    for (int k = 0; k < 8; ++k) hat(m, g, 0.5f * float(k), k % 2 ? 0.22f : 0.12f);
  });
  // Fill into the loop point.
  for (float b : {31.f, 31.25f, 31.5f, 31.75f}) snare(t, g, b, 0.35f + 0.1f * (b - 31) * 4, 64);
  perChord(t, g, kFightChords, 0.4f, [&](Mix& m, const Chord& c) {
    // Driving eighth-note bass with octave kicks on the offbeats.
    for (int k = 0; k < 8; ++k) {
      note(m, g, 0.5f * float(k), 0.26f, 0,
           pluck(c.bass + (k % 2 ? 12.f : 0.f), 0.55f, 1800, 0.12f));
    }
    pad(m, g, 0, g.seconds(4), {c.tones[0], c.tones[1], c.tones[2]}, tables().saw.data(), 1400,
        0.07f);
  });
  melody(t, g, {{0, 1, 69},     {1, .5, 72}, {1.5, .5, 76}, {2, 1.5, 81},   {3.5, .5, 79},
                {4, 1, 77},     {5, .5, 76}, {5.5, .5, 72}, {6, 2, 69},     {8, .5, 67},
                {8.5, .5, 72},  {9, 1, 76},  {10, 1, 79},   {11, 1, 76},    {12, 1.5, 74},
                {13.5, .5, 71}, {14, 2, 67}, {16, .5, 69},  {16.5, .5, 72}, {17, .5, 76},
                {17.5, .5, 81}, {18, 1, 84}, {19, .5, 83},  {19.5, .5, 81}, {20, 1, 81},
                {21, 1, 77},    {22, 1, 72}, {23, 1, 77},   {24, 1.5, 79},  {25.5, .5, 74},
                {26, 1, 71},    {27, 1, 74}, {28, 2, 76},   {30, 1, 80},    {31, 1, 83}},
         Tone{.wave = tables().square.data(),
              .vibHz = 5.5f,
              .vibDepth = 0.004f,
              .lpHz = 3200,
              .attack = 0.01f,
              .tau = 0.6f,
              .sustain = 0.5f,
              .gain = 0.16f},
         0.08f);
  return t;
}

Mix bossTrack() {
  const Grid& g = kFightGrid;
  Mix t(g.length(), true);
  drumLoop(t, g, [&](Mix& m) {
    // Half-time and heavy: deep kicks, one big snare, toms rolling into the next bar.
    for (float b : {0.f, 0.75f, 1.5f, 3.5f}) kick(m, g, b, 1.1f, 40);
    snare(m, g, 2, 0.9f, 65);
    tom(m, g, 3.f, 110, 0.5f, -0.4f);
    tom(m, g, 3.25f, 90, 0.5f, 0.0f);
    tom(m, g, 3.75f, 72, 0.55f, 0.4f);
    for (int k = 0; k < 4; ++k) hat(m, g, float(k) + 0.5f, 0.1f, 0.05f, 66);
  });
  perChord(t, g, kFightChords, 0.5f, [&](Mix& m, const Chord& c) {
    // A low drone an octave under the pulse, and dark, close chords.
    note(m, g, 0, g.seconds(4) + 0.2f, 0,
         Tone{.wave = tables().saw.data(),
              .hz = mtof(c.bass - 12),
              .lpHz = 260,
              .attack = 0.02f,
              .tau = 0,
              .release = 0.2f,
              .gain = 0.6f});
    for (int k = 0; k < 8; ++k)
      note(m, g, 0.5f * float(k), 0.2f, 0, pluck(c.bass, 0.35f, 900, 0.09f));
    pad(m, g, 0, g.seconds(4), {c.tones[0] - 12, c.tones[1] - 12, c.tones[2] - 12},
        tables().reed.data(), 700, 0.08f, 0.15f);
    // A tolling bell on the chord root.
    note(m, g, 0, 1.6f, -0.3f,
         Tone{.hz = mtof(c.bass + 24),
              .fmRatio = 1.4f,
              .fmIndex = 2.5f,
              .fmTau = 0.5f,
              .attack = 0.002f,
              .tau = 0.7f,
              .release = 0.3f,
              .gain = 0.12f});
  });
  melody(t, g,
         {{0, 2, 57},
          {2, 1.5, 64},
          {3.5, .5, 65},
          {4, 2, 64},
          {6, 2, 60},
          {8, 2, 55},
          {10, 1, 60},
          {11, 1, 64},
          {12, 2, 62},
          {14, 2, 59},
          {16, 2, 57},
          {18, 1, 64},
          {19, 1, 65},
          {20, 2, 69},
          {22, 2, 65},
          {24, 2, 67},
          {26, 2, 62},
          {28, 2, 64},
          {30, 2, 56}},
         Tone{.wave = tables().saw.data(),
              .vibHz = 4.5f,
              .vibDepth = 0.005f,
              .lpHz = 500,
              .lpToHz = 1400,
              .attack = 0.06f,
              .tau = 0,
              .gain = 0.22f},
         0.15f, 0);
  return t;
}

Mix mapTrack() {
  const Grid& g = kFightGrid;
  Mix t(g.length(), true);
  drumLoop(t, g, [&](Mix& m) {
    // Light kit: soft kick, rim on the backbeat, shaker eighths.
    for (float b : {0.f, 2.f, 2.5f}) kick(m, g, b, 0.55f, 55);
    for (float b : {1.f, 3.f}) {
      note(m, g, b, 0.06f, -0.2f,
           Tone{.hz = 1700, .attack = 0.0005f, .tau = 0.012f, .release = 0.01f, .gain = 0.3f});
    }
    for (int k = 0; k < 8; ++k) {
      noise(m, g, 0.5f * float(k), 0.1f, 0.4f,
            Hiss{.seed = 67,
                 .mode = Hiss::Band,
                 .hz = 6500,
                 .q = 1.2f,
                 .attack = 0.012f,
                 .tau = 0.03f,
                 .gain = k % 2 ? 0.25f : 0.15f});
    }
  });
  perChord(t, g, kFightChords, 0.4f, [&](Mix& m, const Chord& c) {
    // Round bass on 1 and 3, plucked arpeggio running up and down the chord.
    for (float b : {0.f, 2.f}) {
      note(m, g, b, 0.9f, 0,
           Tone{.wave = tables().soft.data(),
                .hz = mtof(c.bass),
                .attack = 0.005f,
                .tau = 0.35f,
                .release = 0.08f,
                .gain = 0.6f});
    }
    const float up[8] = {c.tones[0], c.tones[1], c.tones[2],      c.tones[0] + 12,
                         c.tones[2], c.tones[1], c.tones[0] + 12, c.tones[1] + 12};
    for (int k = 0; k < 8; ++k) {
      note(m, g, 0.5f * float(k), 0.35f, k % 2 ? 0.35f : -0.35f,
           pluck(up[k] + 12, 0.22f, 3500, 0.15f));
    }
  });
  melody(t, g,
         {{0, 1.5, 76}, {1.5, .5, 74}, {2, 1, 72},  {3, 1, 76},    {4, 1.5, 77},   {5.5, .5, 76},
          {6, 2, 72},   {8, 1, 76},    {9, 1, 79},  {10, 1, 76},   {11, 1, 72},    {12, 3, 74},
          {15, 1, 71},  {16, 1, 72},   {17, 1, 76}, {18, 1.5, 81}, {19.5, .5, 79}, {20, 1, 77},
          {21, 1, 81},  {22, 1, 79},   {23, 1, 77}, {24, 1.5, 74}, {25.5, .5, 76}, {26, 2, 79},
          {28, 2, 76},  {30, 1, 71},   {31, 1, 68}},
         Tone{.wave = tables().soft.data(),
              .vibHz = 5,
              .vibDepth = 0.005f,
              .attack = 0.04f,
              .tau = 0.8f,
              .sustain = 0.6f,
              .gain = 0.2f},
         0.1f);
  return t;
}

Mix overworldTrack() {
  // 90 bpm waltz in F major: harp, soft pad, flute.
  const Grid g{kRate * 2 / 3, 3, 8};
  const Chord F{41, {53, 57, 60}}, Dm{38, {53, 57, 62}}, Bb{46, {53, 58, 62}}, C{48, {52, 55, 60}},
      Am{45, {52, 57, 60}};
  const Chord* const chords[8] = {&F, &Dm, &Bb, &C, &F, &Am, &Bb, &C};
  Mix t(g.length(), true);
  perChord(t, g, chords, 0.6f, [&](Mix& m, const Chord& c) {
    note(m, g, 0, 1.6f, 0,
         Tone{.wave = tables().soft.data(),
              .hz = mtof(c.bass),
              .attack = 0.01f,
              .tau = 0.6f,
              .release = 0.2f,
              .gain = 0.5f});
    const float harp[6] = {c.tones[0] + 12, c.tones[1] + 12, c.tones[2] + 12,
                           c.tones[0] + 24, c.tones[2] + 12, c.tones[1] + 12};
    for (int k = 0; k < 6; ++k) {
      note(m, g, 0.5f * float(k), 0.9f, -0.6f + 0.24f * float(k),
           Tone{.hz = mtof(harp[k]),
                .fmRatio = 2,
                .fmIndex = 1.2f,
                .fmTau = 0.08f,
                .attack = 0.002f,
                .tau = 0.35f,
                .release = 0.1f,
                .gain = 0.16f});
    }
    pad(m, g, 0, g.seconds(3), {c.tones[0], c.tones[1], c.tones[2]}, tables().soft.data(), 0, 0.05f,
        0.3f);
  });
  melody(t, g, {{0, 1, 72},   {1, 1, 69},    {2, 1, 72},  {3, 2, 74},  {5, 1, 77},
                {6, 1.5, 77}, {7.5, .5, 74}, {8, 1, 70},  {9, 2, 72},  {11, 1, 67},
                {12, 1, 69},  {13, 1, 72},   {14, 1, 77}, {15, 2, 76}, {17, 1, 72},
                {18, 1, 74},  {19, 1, 77},   {20, 1, 74}, {21, 2, 72}, {23, 1, 67}},
         Tone{.wave = tables().soft.data(),
              .vibHz = 5,
              .vibDepth = 0.006f,
              .attack = 0.06f,
              .tau = 1.0f,
              .sustain = 0.6f,
              .gain = 0.18f},
         0.15f, 1.0f);
  return t;
}

Mix gambleTrack() {
  // 100 bpm swing in C: ii-V-I-VI turnaround, walking bass, ride, marimba riff.
  const Grid g{kRate * 3 / 5, 4, 4};
  Mix t(g.length(), true);
  constexpr float kSwing = 2.0f / 3.0f;
  drumLoop(t, g, [&](Mix& m) {
    for (float b : {0.f, 1.f, 1 + kSwing, 2.f, 3.f, 3 + kSwing}) {
      noise(m, g, b, 0.35f, 0.4f,
            Hiss{.seed = 68,
                 .mode = Hiss::High,
                 .hz = 6000,
                 .attack = 0.0005f,
                 .tau = 0.09f,
                 .gain = 0.16f});
      note(m, g, b, 0.3f, 0.4f,
           Tone{.hz = 3100,
                .fmRatio = 1.47f,
                .fmIndex = 1.5f,
                .attack = 0.0005f,
                .tau = 0.12f,
                .gain = 0.03f});
    }
    for (float b : {1.f, 3.f}) hat(m, g, b, 0.12f, 0.02f, 69);
    kick(m, g, 0, 0.4f, 55);
    kick(m, g, 2 + kSwing, 0.3f, 55);
  });
  const float walk[16] = {38, 41, 45, 48, 43, 47, 50, 47, 36, 40, 43, 45, 45, 49, 52, 51};
  for (int k = 0; k < 16; ++k) {
    note(t, g, float(k), 0.65f, 0,
         Tone{.wave = tables().soft.data(),
              .hz = mtof(walk[k]),
              .lpHz = 900,
              .attack = 0.004f,
              .tau = 0.3f,
              .release = 0.08f,
              .gain = 0.65f});
  }
  const std::array<float, 3> comp[4] = {{53, 57, 60}, {53, 59, 62}, {52, 55, 59}, {55, 61, 64}};
  for (int b = 0; b < 4; ++b) {
    for (float at : {1.f, 2 + kSwing}) {
      for (float p : comp[b]) {
        note(t, g, float(b * 4) + at, 0.5f, -0.3f,
             Tone{.hz = mtof(p),
                  .fmRatio = 1,
                  .fmIndex = 1.2f,
                  .fmTau = 0.15f,
                  .attack = 0.003f,
                  .tau = 0.25f,
                  .release = 0.05f,
                  .gain = 0.09f});
      }
    }
  }
  melody(t, g,
         {{0, .6, 69},           {kSwing, .3, 74},     {1, .6, 77},          {2, .6, 76},
          {2 + kSwing, .3, 74},  {3, 1, 72},           {4, .6, 71},          {4 + kSwing, .3, 74},
          {5, .6, 77},           {6, .6, 79},          {6 + kSwing, .3, 77}, {7, 1, 74},
          {8, .6, 76},           {8 + kSwing, .3, 79}, {9, .6, 83},          {10, .6, 84},
          {10 + kSwing, .3, 83}, {11, 1, 79},          {12, .6, 73},         {12 + kSwing, .3, 76},
          {13, .6, 79},          {14, 1, 81},          {15, .6, 76},         {15 + kSwing, .3, 73}},
         Tone{.fmRatio = 4,
              .fmIndex = 0.8f,
              .fmTau = 0.03f,
              .attack = 0.001f,
              .tau = 0.22f,
              .gain = 0.25f},
         0.2f, 1.0f - kSwing + 0.5f);
  return t;
}

tw::ClipPtr musicClip(const char* name, const Mix& m) {
  return makeClip(name, m.l.data(), m.r.data(), m.n, 0.55f);
}

}  // namespace

tw::ClipPtr SoundBank::get(const std::string& name) const {
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  spdlog::warn("SoundBank: no clip named '{}'", name);
  return nullptr;
}

SoundBank synthesizeSounds() {
  // The loops are independent of each other and of the effects, so they render side by side;
  // where no thread can be started, std::async runs them here instead.
  struct Track {
    const char* name;
    Mix (*make)();
  };
  const Track tracks[] = {{"battleMusic", battleTrack},
                          {"bossMusic", bossTrack},
                          {"mapMusic", mapTrack},
                          {"overworldMusic", overworldTrack},
                          {"gambleMusic", gambleTrack}};
  std::vector<std::future<tw::ClipPtr>> music;
  for (const Track& t : tracks) {
    music.push_back(std::async(std::launch::async | std::launch::deferred,
                               [t] { return musicClip(t.name, t.make()); }));
  }
  // The effects in two halves: one on another thread, one here.
  constexpr std::size_t kCount = std::size(kEffects), kHalf = kCount / 2;
  auto renderRange = [](std::size_t from, std::size_t to) {
    std::vector<tw::ClipPtr> out;
    for (std::size_t i = from; i < to; ++i) out.push_back(renderEffect(kEffects[i]));
    return out;
  };
  auto firstHalf = std::async(std::launch::async | std::launch::deferred, renderRange, 0, kHalf);
  std::vector<tw::ClipPtr> effects = renderRange(kHalf, kCount);
  std::vector<tw::ClipPtr> first = firstHalf.get();
  effects.insert(effects.begin(), first.begin(), first.end());

  SoundBank bank;
  for (const tw::ClipPtr& clip : effects) bank.clips[clip->name] = clip;
  for (std::size_t i = 0; i < music.size(); ++i) bank.clips[tracks[i].name] = music[i].get();
  return bank;
}
