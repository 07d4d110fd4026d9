#include "platform/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr int kWindow = AudioLimiter::kLookahead + 1;
static_assert((kWindow & (kWindow - 1)) == 0, "the window is a power of two");
}  // namespace

AudioLimiter::AudioLimiter(int sampleRate, float releaseSeconds)
    : delay_(std::size_t(kWindow) * 2, 0.0f),
      queueAt_(kWindow),
      queueNeed_(kWindow),
      held_(kWindow, 1.0f),
      heldSum_(kWindow),
      release_(1.0f - std::exp(-1.0f / (releaseSeconds * float(std::max(1, sampleRate))))) {}

void AudioLimiter::process(const float* in, std::int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float l = in[2 * i], r = in[2 * i + 1];
    const float peak = std::max(std::abs(l), std::abs(r));
    const float need = peak > kCeiling ? kCeiling / peak : 1.0f;
    // Lowest need over the window, then its average over the window: every frame that
    // leaves the delay line is covered by a gain at or below its own need.
    auto slot = [](std::int64_t k) { return std::size_t(k) & std::size_t(kWindow - 1); };
    while (tail_ > head_ && queueNeed_[slot(tail_ - 1)] >= need) --tail_;
    queueAt_[slot(tail_)] = frame_;
    queueNeed_[slot(tail_)] = need;
    ++tail_;
    while (queueAt_[slot(head_)] <= frame_ - kWindow) ++head_;
    ++frame_;
    const float lowest = queueNeed_[slot(head_)];
    heldSum_ += double(lowest) - double(held_[std::size_t(at_)]);
    held_[std::size_t(at_)] = lowest;
    const float smooth = float(heldSum_ / kWindow);
    // Slow recovery, but never above what the look-ahead allows.
    env_ = std::min(smooth, env_ + (1.0f - env_) * release_);

    const int oldest = (at_ + 1) & (kWindow - 1);
    const float dl = delay_[std::size_t(2 * oldest)], dr = delay_[std::size_t(2 * oldest + 1)];
    delay_[std::size_t(2 * at_)] = l;
    delay_[std::size_t(2 * at_ + 1)] = r;
    at_ = oldest;
    auto pcm = [](float x) {
      // Round by truncating a positive offset value.
      return std::int16_t(int(std::clamp(x, -1.0f, 1.0f) * 32767.0f + 32768.5f) - 32768);
    };
    out[2 * i] = pcm(dl * env_);
    out[2 * i + 1] = pcm(dr * env_);
  }
}

}  // namespace tw
