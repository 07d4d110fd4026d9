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
  static constexpr int kLookahead = 64;       // frames (1.5 ms at 44.1 kHz)

  explicit AudioLimiter(int sampleRate = 44100, float releaseSeconds = 0.08f);

  // Limits interleaved stereo floats (full scale 1.0) into 16-bit PCM. The output runs
  // kLookahead frames behind the input.
  void process(const float* in, std::int16_t* out, int frames);

 private:
  std::vector<float> delay_;  // kLookahead + 1 frames, two channels
  std::vector<float> need_;   // the gain each of the last kLookahead + 1 frames needs
  std::vector<float> held_;   // the lowest need over the window, for the last frames
  int at_ = 0;
  double heldSum_;
  float env_ = 1;
  float release_;
};

}  // namespace tw
