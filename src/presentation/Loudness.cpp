/*
 * Turns samples into loudness, peak and energy-share figures. The signal passes through
 * second-order filters into one list of squared samples, both sides added, and that list is then
 * averaged over 400 ms blocks and converted to LUFS. Energy shares take a separate path, comparing
 * the output of a steep high-pass with the unfiltered energy. The filters carry state from sample
 * to sample, so each channel needs its own fresh set and its samples in order. Throughout, -200
 * stands for silence.
 */
#include "presentation/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/TruePeak.h"

namespace loudness {

namespace {

constexpr double kRate = 44100;

// One second-order filter section in transposed direct form II. The default coefficients pass the
// input through unchanged, and z1 and z2 hold the memory between calls.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
  double run(double x) {
    const double y = b0 * x + z1;
    // z1 must take the old z2 before the next line overwrites it.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// Cookbook designs (R. Bristow-Johnson), normalised so a0 = 1.
Biquad highPass(double hz, double q) {
  const double w = 2 * std::numbers::pi * hz / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  const double a0 = 1 + a;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - a) / a0};
}
Biquad highShelf(double hz, double q, double gainDb) {
  // A is the square root of the shelf's amplitude gain: 4 dB gives A = 1.259, and A * A = 1.585 is
  // 4 dB.
  const double A = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * hz / kRate;
  const double c = std::cos(w), a = std::sin(w) / (2 * q), s = 2 * std::sqrt(A) * a;
  const double a0 = (A + 1) - (A - 1) * c + s;
  return {A * ((A + 1) + (A - 1) * c + s) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
          A * ((A + 1) + (A - 1) * c - s) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
          ((A + 1) - (A - 1) * c - s) / a0};
}

// The filter chain of one channel: optional 4th-order Butterworth high-pass, then K-weighting.
struct Chain {
  std::array<Biquad, 4> stages;
  int count = 0;
  explicit Chain(bool phone) {
    if (phone) {
      // These two Q values make the pair a Butterworth: their product is 0.707, so the cascade is
      // 3 dB down at 150 Hz.
      stages[count++] = highPass(150, 0.5412);
      stages[count++] = highPass(150, 1.3066);
    }
    stages[count++] = highShelf(1500, 1 / std::sqrt(2.0), 4.0);
    stages[count++] = highPass(38, 0.5);
  }
  double run(double x) {
    for (int k = 0; k < count; ++k) x = stages[std::size_t(k)].run(x);
    return x;
  }
};

// Squared K-weighted samples, both channels summed.
std::vector<double> power(std::span<const float> l, std::span<const float> r, bool phone) {
  Chain cl(phone), cr(phone);
  std::vector<double> p(l.size());
  if (l.data() == r.data()) {  // one channel heard on both sides
    for (std::size_t i = 0; i < l.size(); ++i) {
      const double a = cl.run(l[i]);
      // Both sides would give the same a, so one filter run is doubled, which reads 3 dB above a
      // single side.
      p[i] = 2 * a * a;
    }
    return p;
  }
  // The loop runs to the left length, so the right span must be at least as long.
  for (std::size_t i = 0; i < l.size(); ++i) {
    const double a = cl.run(l[i]), b = cr.run(r[i]);
    p[i] = a * a + b * b;
  }
  return p;
}

double lufs(double meanSquare) {
  // The test keeps log10 away from zero. A mean square of 0.1 reads -10.691.
  return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200;
}

double loudness(const std::vector<double>& p, Window window) {
  const std::size_t block = std::size_t(0.4 * kRate), hop = std::size_t(0.01 * kRate);
  // With running sums, a block's energy is one subtraction whatever its length.
  std::vector<double> prefix(p.size() + 1, 0);
  for (std::size_t i = 0; i < p.size(); ++i) prefix[i + 1] = prefix[i] + p[i];
  // Dividing by the full block makes a steady 100 ms sound read 6 dB lower than the same level
  // held for 400 ms.
  auto blockMs = [&](std::size_t at) {
    const std::size_t end = std::min(p.size(), at + block);
    return (prefix[end] - prefix[at]) / double(block);  // silence past the end counts
  };
  if (window == Window::Loudest400ms) {
    double best = 0;
    // The at == 0 case lets a clip shorter than one block be measured once.
    for (std::size_t at = 0; at == 0 || at + block <= p.size(); at += hop) {
      best = std::max(best, blockMs(at));
      if (at + block >= p.size()) break;
    }
    return lufs(best);
  }
  // Gated integration: 400 ms blocks, 75 % overlap, absolute gate at -70, relative at -10.
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= p.size(); at += block / 4) blocks.push_back(blockMs(at));
  if (blocks.empty()) blocks.push_back(blockMs(0));
  // Averages energies, not decibels, and gives 0 when no block passes the gate.
  auto meanAbove = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double b : blocks) {
      if (lufs(b) > gate) {
        sum += b;
        ++n;
      }
    }
    return n ? sum / n : 0.0;
  };
  // The first mean sets the second gate. With half the blocks at -20 and half at -40, it is about
  // -23, so the gate falls near -33 and the result is -20.
  const double ungated = meanAbove(-70);
  return lufs(meanAbove(lufs(ungated) - 10));
}

double energyShare(std::span<const float> l, std::span<const float> r, double hz, bool above) {
  // Energy of a 4th-order high-pass at hz, as a share of all the energy.
  Biquad s1 = highPass(hz, 0.5412), s2 = highPass(hz, 1.3066), t1 = s1, t2 = s2;
  double all = 0, high = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const double a = s2.run(s1.run(l[i])), b = t2.run(t1.run(r[i]));
    all += double(l[i]) * l[i] + double(r[i]) * r[i];
    high += a * a + b * b;
  }
  // Silence returns 0 for either direction, before the division.
  if (all <= 0) return 0;
  const double share = std::clamp(high / all, 0.0, 1.0);
  return above ? share : 1 - share;
}

}  // namespace

double loudnessOf(std::span<const float> left, std::span<const float> right, Window window,
                  bool phone) {
  return loudness(power(left, right, phone), window);
}

Figures measure(std::span<const std::int16_t> pcm, int channels, Window window) {
  const bool mono = channels == 1;
  // Any channel count but 1 is read as stereo, and an odd last sample is dropped.
  const std::size_t ch = mono ? 1 : 2, n = pcm.size() / ch;
  std::vector<float> l(n), r(mono ? 0 : n);
  Figures f;
  int peak = 0;
  for (std::size_t i = 0; i < n; ++i) {
    l[i] = float(pcm[ch * i]) / 32768.0f;
    // Widening to int first lets -32768 become 32768, which reads as 0 dB.
    peak = std::max(peak, std::abs(int(pcm[ch * i])));
    if (!mono) {
      r[i] = float(pcm[2 * i + 1]) / 32768.0f;
      peak = std::max(peak, std::abs(int(pcm[2 * i + 1])));
    }
    if (i > 0) {
      f.maxJump = std::max(f.maxJump, double(std::abs(l[i] - l[i - 1])));
      if (!mono) f.maxJump = std::max(f.maxJump, double(std::abs(r[i] - r[i - 1])));
    }
  }
  // Mono hands the left buffer over as both sides; power recognises the shared pointer and filters
  // it once.
  const std::span<const float> right = mono ? std::span<const float>(l) : r;
  f.seconds = double(n) / kRate;
  f.peakDb = peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
  f.loudness = loudnessOf(l, right, window, false);
  // Filtered once, then read through both windows.
  const std::vector<double> phone = power(l, right, true);
  f.phoneLoudness = loudness(phone, window);
  f.phoneLoudest = loudness(phone, Window::Loudest400ms);
  f.truePeakDb = std::max(tw::truePeakDb(l), mono ? -200.0 : tw::truePeakDb(r));
  f.below150 = energyShare(l, right, 150, false);
  f.above5k = energyShare(l, right, 5000, true);
  f.above8k = energyShare(l, right, 8000, true);
  return f;
}

}  // namespace loudness
