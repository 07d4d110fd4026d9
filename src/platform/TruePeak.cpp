#include "platform/TruePeak.h"

#include <algorithm>
#include <numbers>

namespace tw {

namespace {

// h[4j + k] for phase k: a Blackman-windowed sinc centred on tap 24, so phase 0 is the
// sample kDelay back itself and phases 1..3 the points a quarter apart after it.
struct Kernel {
  std::array<std::array<float, TruePeak::kTaps>, 4> phase{};
  float bound =
      1;  // the largest sum of |h| of a phase: how far past its loudest input a reading goes
  Kernel() {
    constexpr int n = 4 * TruePeak::kTaps;
    double h[n];
    for (int i = 0; i < n; ++i) {
      const double t = (i - 4.0 * TruePeak::kDelay) / 4.0;
      const double sinc = t == 0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
      const double w = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * i / n) +
                       0.08 * std::cos(4 * std::numbers::pi * i / n);
      h[i] = sinc * w;
    }
    for (int k = 0; k < 4; ++k) {
      double sum = 0, abs = 0;
      for (int j = 0; j < TruePeak::kTaps; ++j) sum += h[4 * j + k];
      for (int j = 0; j < TruePeak::kTaps; ++j) {
        phase[std::size_t(k)][std::size_t(j)] = float(h[4 * j + k] / sum);
        abs += std::abs(h[4 * j + k] / sum);
      }
      bound = std::max(bound, float(abs));
    }
  }
};

const Kernel& kernel() {
  static const Kernel k;
  return k;
}

}  // namespace

float TruePeak::push(float x) {
  at_ = (at_ + 1) % kTaps;
  hist_[std::size_t(at_)] = x;
  const float a = std::abs(x);
  if (a >= loudest_) {
    loudest_ = a;
    loudestAge_ = 0;
  } else if (++loudestAge_ >= kTaps) {
    rescan();
  }
  // Nothing in reach can ring past the floor: the filter is not needed (most of the time).
  if (loudest_ * kernel().bound <= floor_) return loudest_;
  return interpolate();
}

void TruePeak::rescan() {
  loudest_ = 0;
  loudestAge_ = 0;
  for (int k = 0; k < kTaps; ++k) {
    const float a = std::abs(hist_[std::size_t((at_ - k + kTaps) % kTaps)]);
    if (a > loudest_) {
      loudest_ = a;
      loudestAge_ = k;
    }
  }
}

float TruePeak::interpolate() const {
  const Kernel& h = kernel();
  float best = 0;
  for (int k = 0; k < 4; ++k) {
    float y = 0;
    for (int j = 0; j < kTaps; ++j)
      y += h.phase[std::size_t(k)][std::size_t(j)] * hist_[std::size_t((at_ - j + kTaps) % kTaps)];
    best = std::max(best, std::abs(y));
  }
  return best;
}

double truePeakDb(std::span<const float> samples, int channels) {
  channels = std::max(1, channels);
  const std::size_t ch = std::size_t(channels), n = samples.size() / ch;
  float best = 0;
  for (std::size_t c = 0; c < ch; ++c) {
    TruePeak tp;
    // Only readings whose whole reach lies inside the span: its edges may be cuts out of a
    // longer sound, and a cut would read as a jump that was never played.
    for (std::size_t i = 0; i < n; ++i) {
      tp.setFloor(best);
      const float r = tp.push(samples[i * ch + c]);
      if (i + 1 >= std::size_t(TruePeak::kTaps)) best = std::max(best, r);
    }
    for (std::size_t i = 0; i < n && i < std::size_t(TruePeak::kTaps); ++i)
      best = std::max(best, std::abs(samples[i * ch + c]));  // short spans: the samples at least
  }
  return best > 0 ? 20 * std::log10(double(best)) : -200;
}

}  // namespace tw
