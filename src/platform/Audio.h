// Sound playback behind a narrow interface: clips of PCM samples, sources that play them
// looping or once, and a device that makes sources. The desktop device mixes in our own code
// on SDL's audio thread; the silent device (headless, or no sound card) keeps the same
// logical state and never needs a clip's samples.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tw {

// A clip's length is known from the start; its samples may be made on first use, so a clip
// nobody hears costs nothing.
class AudioClip {
 public:
  using Make = std::function<std::vector<std::int16_t>()>;
  // Writes `count` frames from frame `from` on (wrapping at the end) into `out`: exactly
  // those of the samples `make` gives, so a player may stream the clip instead.
  using Blocks = std::function<void(std::size_t from, int count, std::int16_t* out)>;

  // A clip whose samples are given (interleaved, frames * channels).
  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = 44100,
            int channels = 2);
  // A clip of `frames` frames whose samples `make` produces on first use.
  AudioClip(std::string name, std::size_t frames, Make make, int sampleRate = 44100,
            int channels = 2);
  // A clip that can also be made a block at a time, so it never needs to be held whole.
  AudioClip(std::string name, std::size_t frames, Make make, Blocks blocks);

  const std::string name;
  const int sampleRate;
  const int channels;  // interleaved

  std::size_t frames() const { return frames_; }
  float seconds() const {
    return sampleRate > 0 ? float(double(frames_) / double(sampleRate)) : 0.0f;
  }
  // The samples, exactly frames() * channels of them. The first call makes them; a call
  // from another thread meanwhile waits for that one.
  const std::vector<std::int16_t>& samples() const;
  bool made() const { return made_.load(std::memory_order_acquire); }
  bool streams() const { return bool(blocks_); }
  // Blocks as above; only for a clip that streams().
  void renderBlock(std::size_t from, int count, std::int16_t* out) const {
    blocks_(from, count, out);
  }

 private:
  std::size_t frames_;
  Make make_;
  Blocks blocks_;
  mutable std::once_flag once_;
  mutable std::vector<std::int16_t> samples_;
  mutable std::atomic<bool> made_{false};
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
  // Stops like stop(), but what is heard fades away over `seconds`.
  virtual void fadeOut(float /*seconds*/) { stop(); }
  virtual void playOneShot(ClipPtr clip) = 0;
  virtual void setVolume(float v) = 0;  // 0..1
  // Like setVolume, but heard as a fade over `seconds`; volume() reads the new value at once.
  virtual void fadeVolume(float v, float /*seconds*/) { setVolume(v); }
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
  // Clips that will be wanted soon, most urgent first: a device that plays them makes their
  // samples ahead of time, off the game's thread. The silent device ignores this.
  virtual void prepare(std::vector<ClipPtr> /*clips*/) {}
};

// Opens the sound card; with no usable device logs one line and returns the silent device
// at once (the audio system is shut down behind it, off the game's thread). With
// `openAfterSeconds`, the card opens only after that much time of frames (a browser makes its
// sound output slowly, and plays nothing before the first touch anyway); a card that then
// fails to open leaves the game silent, with one line.
std::unique_ptr<AudioDevice> makeMixerAudioDevice(float openAfterSeconds = 0);
std::unique_ptr<AudioDevice> makeSilentAudioDevice();

}  // namespace tw
