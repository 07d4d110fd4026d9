/*
 * Holds a clip's samples, given at construction or made by a callback on the first samples() call.
 * made_ is stored with release order after samples_ is filled, so a thread that reads it as true
 * sees complete data.
 */
#include <algorithm>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace tw {

// frames_ is declared before samples_, so the size is read before the vector is moved; 88200
// stereo values give 44100 frames.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate,
                     int channels)
    : name(std::move(name)),
      sampleRate(sampleRate),
      channels(channels),
      frames_(channels > 0 ? samples.size() / std::size_t(channels) : 0),
      samples_(std::move(samples)) {
  made_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, std::size_t frames, Make make, int sampleRate, int channels)
    : name(std::move(name)),
      sampleRate(sampleRate),
      channels(channels),
      frames_(frames),
      make_(std::move(make)) {}

AudioClip::AudioClip(std::string name, std::size_t frames, Make make, Blocks blocks)
    : AudioClip(std::move(name), frames, std::move(make)) {
  blocks_ = std::move(blocks);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
  if (made()) return samples_;
  std::call_once(once_, [this] {
    samples_ = make_ ? make_() : std::vector<std::int16_t>{};
    const std::size_t want = frames_ * std::size_t(std::max(0, channels));
    if (samples_.size() != want) {
      // The length was promised before the samples existed; keep the promise.
      tw::log::warn("Audio: clip '{}' made {} samples, expected {}", name, samples_.size(), want);
      // A short result is padded with zeros, which is silence; a long one is cut.
      samples_.resize(want);
    }
    made_.store(true, std::memory_order_release);
  });
  return samples_;
}

}  // namespace tw
