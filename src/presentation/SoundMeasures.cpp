/*
 * Measures 16-bit clips by their spectra. Both public functions cut the clip into windowed frames
 * with spectra, which runs fft on each and keeps the power of the bins from zero up to half the
 * sample rate. flatness averages the frames into one spectrum, while logMelDistance keeps them
 * apart in time and compares them band by band. Bin numbers are worked out from kRate, so a clip
 * at another rate would be measured at the wrong frequencies.
 */
#include "presentation/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace measures {

namespace {

constexpr double kRate = 44100;

// In-place radix-2 FFT; n a power of two.
void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Puts the input in bit-reversed order, j being i with its bits mirrored. For n = 8, i = 1 gives
  // j = 4 and they swap; at i = 4, j = 1 and the test i < j keeps them from swapping back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins pairs of transforms of half the length, doubling len until it covers the whole array.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

// Power spectra of Hann-windowed frames, hop apart, from the start (silence past the end).
std::vector<std::vector<double>> spectra(std::span<const std::int16_t> x, std::size_t size,
                                         std::size_t hop) {
  std::vector<std::vector<double>> out;
  std::vector<std::complex<double>> buf(size);
  // An empty clip gives no frames at all, which both callers handle.
  for (std::size_t at = 0; at < x.size(); at += hop) {
    for (std::size_t i = 0; i < size; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(size));
      buf[i] = at + i < x.size() ? w * x[at + i] / 32768.0 : 0.0;
    }
    fft(buf);
    std::vector<double> p(size / 2 + 1);
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = std::norm(buf[k]);
    out.push_back(std::move(p));
  }
  return out;
}

double mel(double hz) {
  return 2595 * std::log10(1 + hz / 700);
}

}  // namespace

double flatness(std::span<const std::int16_t> mono) {
  constexpr std::size_t kSize = 2048;
  const auto frames = spectra(mono, kSize, kSize / 4);
  if (frames.empty()) return 0;
  std::vector<double> avg(kSize / 2 + 1, 0);
  for (const auto& f : frames)
    for (std::size_t k = 0; k < avg.size(); ++k) avg[k] += f[k];
  // Truncated to bins 4 and 743, both included, so the means run over 740 bins.
  const auto lo = std::size_t(100 * kSize / kRate), hi = std::size_t(16000 * kSize / kRate);
  double logSum = 0, sum = 0;
  for (std::size_t k = lo; k <= hi; ++k) {
    // The tiny offset keeps the logarithm finite for an empty bin.
    logSum += std::log(avg[k] + 1e-20);
    sum += avg[k];
  }
  const double n = double(hi - lo + 1);
  return sum > 0 ? std::exp(logSum / n) / (sum / n) : 0;
}

double logMelDistance(std::span<const std::int16_t> a, std::span<const std::int16_t> b) {
  constexpr std::size_t kSize = 1024, kBands = 40;
  constexpr double kFloor = -80;
  // Triangular mel filters over the bins.
  const double lo = mel(60), hi = mel(16000);
  // The inverse of mel, turned into a fractional bin number.
  auto bin = [&](double m) { return (700 * (std::pow(10, m / 2595) - 1)) * kSize / kRate; };
  auto bands = [&](std::span<const std::int16_t> x) {
    std::vector<std::vector<double>> out;
    for (const auto& p : spectra(x, kSize, kSize)) {
      std::vector<double> db(kBands);
      for (std::size_t b = 0; b < kBands; ++b) {
        // The bands overlap by half: each one's centre is the next one's left edge, so 40 bands
        // need 42 evenly spaced mel points.
        const double l = bin(lo + (hi - lo) * double(b) / (kBands + 1));
        const double c = bin(lo + (hi - lo) * double(b + 1) / (kBands + 1));
        const double r = bin(lo + (hi - lo) * double(b + 2) / (kBands + 1));
        double e = 0;
        // The range is a little generous; bins outside the triangle get a negative weight and are
        // dropped below.
        for (std::size_t k = std::size_t(l); k <= std::size_t(r) + 1 && k < p.size(); ++k) {
          const double kk = double(k);
          const double w =
              kk < c ? (kk - l) / std::max(1e-9, c - l) : (r - kk) / std::max(1e-9, r - c);
          if (w > 0) e += w * p[k];
        }
        // Full scale: a full-scale sine fills one band with about (size / 4)^2.
        const double ref = double(kSize) * kSize / 16;
        db[b] = std::max(kFloor, 10 * std::log10(e / ref + 1e-30));
      }
      out.push_back(std::move(db));
    }
    return out;
  };
  const auto ma = bands(a), mb = bands(b);
  const std::size_t frames = std::max(ma.size(), mb.size());
  double sum = 0;
  int cells = 0;
  for (std::size_t t = 0; t < frames; ++t) {
    for (std::size_t k = 0; k < kBands; ++k) {
      // Past its end the shorter clip counts as the floor, so a band at -20 dB against nothing
      // adds 60.
      const double x = t < ma.size() ? ma[t][k] : kFloor, y = t < mb.size() ? mb[t][k] : kFloor;
      // Cells silent in both clips are left out, or shared silence would pull the mean down.
      if (x <= kFloor && y <= kFloor) continue;
      sum += std::abs(x - y);
      ++cells;
    }
  }
  return cells ? sum / cells : 0;
}

}  // namespace measures
