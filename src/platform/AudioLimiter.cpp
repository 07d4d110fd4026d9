#include "platform/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
static_assert((AudioLimiter::kWindow & (AudioLimiter::kWindow - 1)) == 0,
              "the window is a power of two");
}  // namespace

AudioLimiter::AudioLimiter(int sampleRate, float releaseSeconds, float ceiling)
    : ceiling_(ceiling),
      delay_(std::size_t(kDelayRing) * 2, 0.0f),
      queueAt_(kWindow),
      queueNeed_(kWindow),
      held_(kWindow, 1.0f),
      heldSum_(kWindow),
      release_(1.0f - std::exp(-1.0f / (releaseSeconds * float(std::max(1, sampleRate))))) {
  peakL_.setFloor(ceiling_);
  peakR_.setFloor(ceiling_);
}

AudioLimiter::Reading AudioLimiter::takeReading() {
  Reading r;
  r.reductionDb = -20 * std::log10(double(std::max(lowestEnv_, 1e-6f)));
  if (r.reductionDb < 1e-4) r.reductionDb = 0;
  r.inputPeakDb = loudestIn_ > 0 ? 20 * std::log10(double(loudestIn_)) : -200;
  lowestEnv_ = env_;
  loudestIn_ = 0;
  return r;
}

void AudioLimiter::process(const float* in, std::int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float l = in[2 * i], r = in[2 * i + 1];
    // The true peak of the stretch that starts TruePeak::kDelay frames back (readings under
    // the ceiling are only bounds, which is all the gain needs).
    const float peak = std::max(peakL_.push(l), peakR_.push(r));
    loudestIn_ = std::max(loudestIn_, peak);
    const float stretch = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    // A frame is limited by the stretches on either side of it.
    const float need = std::min(stretch, prevNeed_);
    prevNeed_ = stretch;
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
    at_ = (at_ + 1) & (kWindow - 1);
    const float smooth = float(heldSum_ / kWindow);
    // Slow recovery, but never above what the look-ahead allows.
    env_ = std::min(smooth, env_ + (1.0f - env_) * release_);
    lowestEnv_ = std::min(lowestEnv_, env_);

    delay_[std::size_t(2 * delayAt_)] = l;
    delay_[std::size_t(2 * delayAt_ + 1)] = r;
    const int oldest = (delayAt_ - kLookahead + kDelayRing) & (kDelayRing - 1);
    delayAt_ = (delayAt_ + 1) & (kDelayRing - 1);
    const float dl = delay_[std::size_t(2 * oldest)], dr = delay_[std::size_t(2 * oldest + 1)];
    auto pcm = [](float x) {
      // Round by truncating a positive offset value.
      return std::int16_t(int(std::clamp(x, -1.0f, 1.0f) * 32767.0f + 32768.5f) - 32768);
    };
    out[2 * i] = pcm(dl * env_);
    out[2 * i + 1] = pcm(dr * env_);
  }
}

}  // namespace tw
