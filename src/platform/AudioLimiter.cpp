#include "platform/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr int kWindow = AudioLimiter::kLookahead + 1;
}

AudioLimiter::AudioLimiter(int sampleRate, float releaseSeconds)
    : delay_(std::size_t(kWindow) * 2, 0.0f),
      need_(kWindow, 1.0f),
      held_(kWindow, 1.0f),
      heldSum_(kWindow),
      release_(1.0f - std::exp(-1.0f / (releaseSeconds * float(std::max(1, sampleRate))))) {}

void AudioLimiter::process(const float* in, std::int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float l = in[2 * i], r = in[2 * i + 1];
    const float peak = std::max(std::abs(l), std::abs(r));
    need_[std::size_t(at_)] = peak > kCeiling ? kCeiling / peak : 1.0f;
    // Lowest need over the window, then its average over the window: every frame that
    // leaves the delay line is covered by a gain at or below its own need.
    const float lowest = *std::min_element(need_.begin(), need_.end());
    heldSum_ += double(lowest) - double(held_[std::size_t(at_)]);
    held_[std::size_t(at_)] = lowest;
    const float smooth = float(heldSum_ / kWindow);
    // Slow recovery, but never above what the look-ahead allows.
    env_ = std::min(smooth, env_ + (1.0f - env_) * release_);

    const int oldest = (at_ + 1) % kWindow;
    const float dl = delay_[std::size_t(2 * oldest)], dr = delay_[std::size_t(2 * oldest + 1)];
    delay_[std::size_t(2 * at_)] = l;
    delay_[std::size_t(2 * at_ + 1)] = r;
    at_ = oldest;
    auto pcm = [](float x) {
      return std::int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    };
    out[2 * i] = pcm(dl * env_);
    out[2 * i + 1] = pcm(dr * env_);
  }
}

}  // namespace tw
