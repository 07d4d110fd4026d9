// The last stage of the mix: a look-ahead true-peak limiter, so that whatever plays at once
// never goes past its ceiling (-1 dBTP: between the samples too, as a phone's converter
// rebuilds the wave) and never clips. Gain comes down smoothly over the look-ahead before a
// peak and recovers slowly after it, so only true overs are touched. The levels leave it
// idle in ordinary play; it is the guard for rare pile-ups.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/TruePeak.h"

namespace tw {

class AudioLimiter {
 public:
  static constexpr float kCeiling = 0.8810f;  // -1.1 dBTP, a hair under -1
  static constexpr int kWindow = 64;          // frames the gain takes to come down
  // The output runs this many frames behind the input (1.6 ms at 44.1 kHz).
  static constexpr int kLookahead = kWindow - 1 + TruePeak::kDelay;

  explicit AudioLimiter(int sampleRate = 44100, float releaseSeconds = 0.08f,
                        float ceiling = kCeiling);

  // Limits interleaved stereo floats (full scale 1.0) into 16-bit PCM.
  void process(const float* in, std::int16_t* out, int frames);

  // Since the last call: the deepest gain reduction (dB, 0 when idle) and the input's true
  // peak (dBTP), what the mix report reads.
  struct Reading {
    double reductionDb = 0;
    double inputPeakDb = -200;
  };
  Reading takeReading();

 private:
  static constexpr int kDelayRing = 128;  // holds kLookahead + 1 frames
  static_assert(kDelayRing > kLookahead && (kDelayRing & (kDelayRing - 1)) == 0);

  float ceiling_;
  TruePeak peakL_, peakR_;
  std::vector<float> delay_;  // kDelayRing frames, two channels
  int delayAt_ = 0;
  // The lowest gain needed over the last kWindow frames, as a queue of rising needs
  // (frame number, need), so each frame costs a few steps whatever the window.
  std::vector<std::int64_t> queueAt_;
  std::vector<float> queueNeed_;
  std::int64_t head_ = 0, tail_ = 0, frame_ = 0;
  std::vector<float> held_;  // that lowest need, for each of the last frames
  int at_ = 0;
  double heldSum_;
  float env_ = 1;
  float release_;
  float prevNeed_ = 1;
  float lowestEnv_ = 1, loudestIn_ = 0;
};

}  // namespace tw
