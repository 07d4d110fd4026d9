// Our own mixer: every source's clip and one-shots are summed in floats, each with a gain
// that moves smoothly (short fades on every start, stop and volume step, longer fades on
// request), then go through the limiter into 16-bit stereo. Clips play straight from their
// own samples (other rates are resampled as they play), so nothing is copied or converted
// ahead. The sound-card device feeds render() from SDL's audio thread; tests call it
// directly.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioLimiter.h"

namespace tw {

class MixCore;

class SoftMixer : public AudioDevice {
 public:
  static constexpr float kEdgeFade = 0.03f;  // seconds, on every start, stop and volume step
  // A one-shot of a clip that a one-shot began less than kRepeatWindow seconds ago plays at
  // kRepeatGain of its source's volume (-4.4 dB).
  static constexpr float kRepeatWindow = 0.25f, kRepeatGain = 0.6f;

  explicit SoftMixer(int sampleRate = 44100);
  ~SoftMixer() override;

  std::unique_ptr<AudioSource> createSource() override;
  void playTogether(std::span<AudioSource* const> sources) override;
  bool hasOutput() const override { return true; }
  // Makes the clips' samples one after another on a worker thread. From then on a source
  // whose clip is not made yet does not wait for it: the clip goes to the head of the
  // worker's queue and the source is heard from when it is there. A source started at volume
  // 0 (or muted) does not even ask for its clip: it keeps its place, in step with any it was
  // started with, and is made and joins there once its volume is raised. A clip that
  // streams is not made at all: the worker makes each of its voices a short way ahead, a
  // block at a time, while it is heard.
  void prepare(std::vector<ClipPtr> clips) override;

  // The next `frames` frames of interleaved stereo. Safe to call from any one thread.
  void render(std::int16_t* out, int frames);
  int sampleRate() const { return rate_; }
  // What the limiter did since the last call (how the mix report sees whether it worked).
  AudioLimiter::Reading takeLimiterReading();

 protected:
  void stopPreparing();

 private:
  int rate_;
  std::shared_ptr<MixCore> core_;  // sources hold it weakly and keep their state without it
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stopWorker_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tw
