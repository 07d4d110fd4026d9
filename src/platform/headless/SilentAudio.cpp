// The device without a sound card: every source keeps its full logical state, and a clip
// played once ends after its length in frame time (advance), so game code that waits for a
// sound to finish behaves the same with or without output.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Audio.h"

namespace tw {

namespace {

class SilentSource;
using Registry = std::vector<SilentSource*>;

class SilentSource : public AudioSource {
 public:
  explicit SilentSource(std::shared_ptr<Registry> registry) : registry_(std::move(registry)) {
    registry_->push_back(this);
  }
  ~SilentSource() override { std::erase(*registry_, this); }

  void setClip(ClipPtr clip) override {
    playing_ = false;
    clip_ = std::move(clip);
  }
  ClipPtr clip() const override { return clip_; }
  void setLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void play() override {
    elapsed_ = 0;
    playing_ = clip_ && clip_->seconds() > 0;
  }
  void stop() override { playing_ = false; }
  void playOneShot(ClipPtr) override {}
  void setVolume(float v) override { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0; }
  float volume() const override { return volume_; }
  void setMute(bool m) override { mute_ = m; }
  bool mute() const override { return mute_; }
  bool isPlaying() const override { return playing_; }

  void advance(float dt) {
    if (!playing_ || !(dt > 0)) return;
    const float length = clip_->seconds();
    elapsed_ += dt;
    if (loop_) {
      elapsed_ = std::fmod(elapsed_, length);
    } else if (elapsed_ >= length) {
      playing_ = false;
    }
  }

 private:
  std::shared_ptr<Registry> registry_;  // shared so sources may outlive the device
  ClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  bool playing_ = false;
  float elapsed_ = 0;
};

class SilentDevice : public AudioDevice {
 public:
  std::unique_ptr<AudioSource> createSource() override {
    return std::make_unique<SilentSource>(registry_);
  }
  void playTogether(std::span<AudioSource* const> sources) override {
    // Nothing mixes, so starting them in one call already starts them at the same instant.
    for (AudioSource* s : sources) {
      if (s) s->play();
    }
  }
  void advance(float dt) override {
    for (SilentSource* s : *registry_) s->advance(dt);
  }
  bool hasOutput() const override { return false; }

 private:
  std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

}  // namespace

std::unique_ptr<AudioDevice> makeSilentAudioDevice() {
  return std::make_unique<SilentDevice>();
}

}  // namespace tw
