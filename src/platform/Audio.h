// Sound playback behind a narrow interface: clips of PCM samples, sources that play them
// looping or once, and a device that makes sources. The desktop device mixes through
// SDL2_mixer; the silent device (headless, or no sound card) keeps the same logical state.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tw {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 2;                   // interleaved
  std::vector<std::int16_t> samples;  // frames * channels
  float seconds() const {
    return samples.empty() ? 0.0f : float(samples.size()) / float(channels) / float(sampleRate);
  }
};
using ClipPtr = std::shared_ptr<const AudioClip>;

// One sound player. A source plays its clip (looping or once); playOneShot layers extra
// copies of any clip over whatever it is playing.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void setClip(ClipPtr clip) = 0;
  virtual ClipPtr clip() const = 0;
  virtual void setLoop(bool loop) = 0;
  virtual bool loop() const = 0;
  virtual void play() = 0;  // restarts the clip from its beginning
  virtual void stop() = 0;  // stops the clip and any one-shots
  virtual void playOneShot(ClipPtr clip) = 0;
  virtual void setVolume(float v) = 0;  // 0..1
  virtual float volume() const = 0;
  virtual void setMute(bool m) = 0;
  virtual bool mute() const = 0;
  virtual bool isPlaying() const = 0;  // the main clip is playing
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::unique_ptr<AudioSource> createSource() = 0;
  // Starts every source's clip in the same mixing step, so equal-length loops stay in step.
  virtual void playTogether(std::span<AudioSource* const> sources) = 0;
  // Frame time, for devices that track playback themselves (the silent one).
  virtual void advance(float /*dt*/) {}
  virtual bool hasOutput() const = 0;
};

// Opens the sound card through SDL2_mixer; with no usable device logs one line and returns
// the silent device.
std::unique_ptr<AudioDevice> makeMixerAudioDevice();
std::unique_ptr<AudioDevice> makeSilentAudioDevice();

}  // namespace tw
