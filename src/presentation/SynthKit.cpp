/*
 * Renders pitched tones and filtered noise into float buffers and turns a finished sound into
 * 16-bit samples. Both renderers work in blocks of kBlock frames: pitch, cutoff and gain are
 * worked out per block, the samples go into a scratch block, and keep() adds the wanted part to
 * the caller's buffer. Because they add, voices can be layered, and the buffer must already hold
 * silence or earlier sound. Phase, filter memory and random state last for one call, so a partial
 * range is still computed from frame 0.
 */
#include "presentation/SynthKit.h"

#include <initializer_list>
#include <utility>

#include "platform/AudioLimiter.h"

namespace synth {

Tables::Tables() {
  // One entry past the end, so lookup() can read t[i + 1] at the last index. The sine must be
  // filled first because build() sums the other shapes from it.
  for (int i = 0; i <= kTableSize; ++i) sine[i] = std::sin(2.0f * kPi * float(i) / kTableSize);
  // Band-limited shapes summed from the sine table; few enough harmonics that the
  // highest notes we play stay well below Nyquist.
  auto build = [&](Table& t, std::initializer_list<std::pair<int, float>> partials) {
    float peak = 0;
    for (int i = 0; i < kTableSize; ++i) {
      float v = 0;
      // Harmonic h steps through the sine h times as fast and the mask wraps it: i = 1500, h = 3
      // reads entry 4500 & 2047 = 404.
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

const Tables& tables() {
  static const Tables t;
  return t;
}
namespace {

// The audio-rate inner loop, one instance per feature set so the per-sample path has no dead
// branches.
// Adds block b's samples (blk, m of them) that fall in [from, to) into out, which starts at
// `from`.
inline void keep(float* out, const float* blk, int b, int m, int from, int to) {
  // Positions are absolute frames of the sound. With b = 32, m = 16, from = 40 and a later `to`,
  // blk[8..15] lands in out[0..7]. A block wholly before `from` adds nothing.
  const int s = std::max(b, from), e = std::min(b + m, to);
  for (int j = s; j < e; ++j) out[j - from] += blk[j - b];
}

template <bool kFm, bool kLp>
void toneBlocks(float* out, int n, const Tone& t, const float* wave, int from, int to) {
  const float* sine = tables().sine.data();
  const Env env(t.attack, t.tau, t.sustain, t.release, n);
  // Pitch is t.hz plus a shrinking offset: 660 to 440 starts at +220 and has about +81 left after
  // t.glide seconds. With glide 0 the first block still sounds at fromHz.
  float diff = t.fromHz > 0 ? t.fromHz - t.hz : 0.0f;
  const float glideMul = t.glide > 0 ? std::exp(-float(kBlock) / (t.glide * kRate)) : 0.0f;
  std::uint32_t ph = 0, mph = 0, vph = 0, tph = 0;
  const std::uint32_t vinc = incFor(t.vibHz) * kBlock, tinc = incFor(t.tremHz) * kBlock;
  // Radians become phase units, 2^32 to a cycle, so the modulation can be added straight to ph and
  // wraps in either direction.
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
  float blk[kBlock];
  // Starts at 0 even for a later `from`, because phase, glide and filter memory depend on the
  // earlier blocks. Block length is measured against n, not `to`, so a partial render keeps the
  // same block edges and samples.
  for (int b = 0; b < to; b += kBlock) {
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
    // The gain at this block's end becomes the next one's start, so the ramps join without a step.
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
      blk[i] = y * g;
      g += step;
    }
    keep(out, blk, b, m, from, to);
    g0 = g1;
    if constexpr (kFm) index *= indexMul;
    if constexpr (kLp) a *= aMul;
  }
}

}  // namespace

void renderTone(float* out, int n, const Tone& t, int from, int to) {
  // A negative `to` means the whole sound. The n <= 0 check keeps a zero length away from the
  // divisions by n.
  to = to < 0 ? n : std::min(to, n);
  if (n <= 0 || from >= to) return;
  const float* wave = t.wave ? t.wave : tables().sine.data();
  const bool fm = t.fmRatio > 0 && t.fmIndex > 0, lp = t.lpHz > 0;
  if (fm && lp) {
    toneBlocks<true, true>(out, n, t, wave, from, to);
  } else if (fm) {
    toneBlocks<true, false>(out, n, t, wave, from, to);
  } else if (lp) {
    toneBlocks<false, true>(out, n, t, wave, from, to);
  } else {
    toneBlocks<false, false>(out, n, t, wave, from, to);
  }
}

void renderHiss(float* out, int n, const Hiss& h, int from, int to) {
  to = to < 0 ? n : std::min(to, n);
  if (n <= 0 || from >= to) return;
  Noise rng(h.seed);
  const Env env(h.attack, h.tau, h.sustain, h.release, n);
  Svf f;
  float hz = h.hz;
  // Cutoff ratio per block: 1000 to 4000 Hz over 160 frames is ten blocks of about 1.149 each.
  const float hzMul = h.toHz > 0 ? std::pow(h.toHz / h.hz, float(kBlock) / float(n)) : 1.0f;
  f.set(hz, h.q);
  const float p = h.crackle / kRate;
  const int gateLen = h.gateHz > 0 ? std::max(1, int(kRate / h.gateHz)) : 0;
  float gate = 1, gateTo = 1;
  const float gateStep = 1.0f / float(frames(0.0015f));  // a gate opens or closes in 1.5 ms
  const float lpA = h.lpHz > 0 ? onePoleCoeff(h.lpHz) : 0.0f;
  float z[4] = {};
  float g0 = env.at(0) * h.gain;
  float blk[kBlock];
  for (int b = 0; b < to; b += kBlock) {
    const int m = std::min(kBlock, n - b);
    if (hzMul != 1.0f) {
      hz *= hzMul;
      f.set(hz, h.q);
    }
    const float g1 = env.at(b + m) * h.gain;
    const float step = (g1 - g0) / float(m);
    float g = g0;
    for (int i = b; i < b + m; ++i) {
      if (gateLen) {
        // Frame 0 draws too, so the gate has a random target from the start. A closed gate still
        // passes 8%.
        if (i % gateLen == 0) gateTo = rng.uniform() < 0.55f ? 1.0f : 0.08f;
        gate += std::clamp(gateTo - gate, -gateStep, gateStep);
      }
      float x;
      if (h.crackle > 0) {
        // The second draw happens only on a hit, so the noise at a frame depends on the whole
        // random sequence before it.
        x = rng.uniform() < p ? rng.next() * 6.0f : 0.0f;
      } else {
        x = rng.next();
      }
      float bp, hp;
      const float lp = f.run(x, bp, hp);
      float y = h.mode == Hiss::Low ? lp : h.mode == Hiss::Band ? bp : hp;
      if (lpA > 0) {
        // Four one-pole stages in series: each keeps its state in z and hands its output to the
        // next through y.
        for (float& zk : z) y = zk += lpA * (y - zk);
      }
      blk[i - b] = y * gate * g;
      g += step;
    }
    keep(out, blk, b, m, from, to);
    g0 = g1;
  }
}

std::vector<std::int16_t> limitedPcm(const float* mono, int n, float gain) {
  // The limiter runs kLookahead frames behind: feed that much silence after the sound and
  // drop as much from the front.
  constexpr int kLag = tw::AudioLimiter::kLookahead;
  n = std::max(0, n);
  std::vector<float> in(std::size_t(n + kLag) * 2, 0.0f);
  for (int i = 0; i < n; ++i) in[2 * std::size_t(i)] = in[2 * std::size_t(i) + 1] = mono[i] * gain;
  std::vector<std::int16_t> stereo(in.size());
  tw::AudioLimiter limiter(kRate, 0.08f, kClipCeiling);
  limiter.process(in.data(), stereo.data(), n + kLag);
  // Both sides come out equal: keep the left.
  std::vector<std::int16_t> out(static_cast<std::size_t>(n));
  // Frame i of the sound comes out of the limiter kLag frames later, and the factor 2 skips the
  // right channel.
  for (int i = 0; i < n; ++i) out[std::size_t(i)] = stereo[2 * std::size_t(i + kLag)];
  return out;
}

}  // namespace synth
