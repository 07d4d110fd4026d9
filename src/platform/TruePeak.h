// True peak: the highest level a signal reaches between its samples, as a converter
// rebuilding the wave sees it. Each sample is followed by three more estimated between it and
// the next (4x oversampling through a 48-tap windowed-sinc interpolator), and the largest of
// those four is the reading. The limiter and the mix report read it the same way.
#pragma once

#include <array>
#include <cmath>
#include <span>

namespace tw {

class TruePeak {
 public:
  // An estimate covers the stretch between the samples this many back and one fewer.
  static constexpr int kDelay = 6;
  static constexpr int kTaps = 12;  // per phase

  // The largest magnitude of the four oversampled values from kDelay samples back up to
  // the next sample.
  float push(float x);
  // Below this a reading need not be exact, only no higher than it: push() may then give a
  // bound instead of the estimate, and skip the filter. 0 asks for exact readings.
  void setFloor(float f) { floor_ = f; }

 private:
  float interpolate() const;
  void rescan();

  std::array<float, kTaps> hist_{};
  int at_ = 0;
  float loudest_ = 0;  // the loudest of the history, loudestAge_ samples old
  int loudestAge_ = 0;
  float floor_ = 0;
};

// dBTP of a channel (or interleaved channels, read one at a time); -200 for silence. The span
// is read as a cut out of a longer sound: no reading reaches past either edge.
double truePeakDb(std::span<const float> samples, int channels = 1);

}  // namespace tw
