// The synthesiser's signal kit: wavetable oscillators with glide, vibrato and FM, filtered
// noise, envelopes, and the limited conversion of a float sound into 16-bit samples. The effect
// cues and the music tracks are built from these pieces.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kIncPerHz = 4294967296.0f / float(kRate);  // phase units per Hz
constexpr float kMaxHz = 18000.0f;

inline int frames(float seconds) {
  return std::max(0, int(std::lround(seconds * kRate)));
}
inline float mtof(float midi) {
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
  Tables();
};

// Built on first use, shared by every thread.
const Tables& tables();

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
inline float onePoleCoeff(float hz) {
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

// Adds the voice, n frames long, into out; or only its frames [from, to) into
// out[0, to - from), the same samples without room for the rest of it.
void renderTone(float* out, int n, const Tone& t, int from = 0, int to = -1);

// Filtered noise, optionally as sparse crackle impulses or chopped by a random gate.
struct Hiss {
  std::uint32_t seed = 1;
  enum Mode { Low, Band, High } mode = Band;
  float hz = 1000, toHz = 0, q = 0.7f;  // cutoff sweeps geometrically over the sound
  float crackle = 0;                    // impulses per second instead of plain noise
  float gateHz = 0;                     // random on/off chopping rate (ramped, not clicked)
  float lpHz = 0;                       // a further four-pole low-pass (0 = off)
  float attack = 0.002f, tau = 0.1f, sustain = 0, release = 0.02f;
  float gain = 1;
};

// Adds the noise, n frames long, into out (or its frames [from, to), as renderTone).
void renderHiss(float* out, int n, const Hiss& h, int from = 0, int to = -1);

// Every clip's ceiling: -2.2 dBTP, so a clip alone leaves the mix's limiter (at -1) idle.
constexpr float kClipCeiling = 0.776f;

// 16-bit mono of a mono sound times gain, through a true-peak limiter at kClipCeiling.
// The mixer plays one channel on both sides, so the clip holds it once.
std::vector<std::int16_t> limitedPcm(const float* mono, int n, float gain);

}  // namespace synth
