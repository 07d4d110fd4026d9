// The last stage of the mix: a look-ahead peak limiter, so that whatever plays at once never
// goes past its ceiling (-1 dBFS) and never clips. Gain comes down smoothly over the
// look-ahead before a peak and recovers slowly after it, so only true overs are touched.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

class AudioLimiter {
 public:
  static constexpr float kCeiling = 0.8854f;  // -1.06 dBFS, a hair under -1
  static constexpr int kLookahead = 63;       // frames (1.4 ms at 44.1 kHz)

  explicit AudioLimiter(int sampleRate = 44100, float releaseSeconds = 0.08f);

  // Limits interleaved stereo floats (full scale 1.0) into 16-bit PCM. The output runs
  // kLookahead frames behind the input.
  void process(const float* in, std::int16_t* out, int frames);

 private:
  std::vector<float> delay_;  // kLookahead + 1 frames, two channels
  // The lowest gain needed over the last kLookahead + 1 frames, as a queue of rising needs
  // (frame number, need), so each frame costs a few steps whatever the window.
  std::vector<std::int64_t> queueAt_;
  std::vector<float> queueNeed_;
  std::int64_t head_ = 0, tail_ = 0, frame_ = 0;
  std::vector<float> held_;  // that lowest need, for each of the last frames
  int at_ = 0;
  double heldSum_;
  float env_ = 1;
  float release_;
};

}  // namespace tw
