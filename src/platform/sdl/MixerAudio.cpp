// The sound-card device: SDL's audio thread pulls from our own mixer. We ask SDL for
// 44.1 kHz 16-bit stereo and let it convert to whatever the card wants, so the mixer works
// in one format. (SDL_mixer's channels would sum in the output format and clip before any
// post-mix step could limit them, and would keep a converted copy of every clip.)
#include <SDL.h>

#include <thread>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/SoftMixer.h"

namespace tw {

namespace {

constexpr int kRate = 44100;

class SdlAudioDevice : public SoftMixer {
 public:
  // `openIn`: seconds of frames before the card opens itself (0: open() is called at once).
  explicit SdlAudioDevice(float openIn = 0)
      : SoftMixer(kRate), openIn_(openIn), ownsAudio_(openIn > 0) {}
  ~SdlAudioDevice() override {
    stopPreparing();
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    // A card that failed to open at once: the fallback shuts the audio system down.
    if (id_ != 0 || ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void advance(float dt) override {
    if (openIn_ <= 0 || (openIn_ -= dt) > 0) return;
    if (!open())
      tw::log::warn("Audio: cannot open the sound device ({}), playing silently", SDL_GetError());
  }

  bool open() {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int len) {
      static_cast<SdlAudioDevice*>(self)->render(reinterpret_cast<std::int16_t*>(stream),
                                                 len / int(2 * sizeof(std::int16_t)));
    };
    want.userdata = this;
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id_ == 0) return false;
    SDL_PauseAudioDevice(id_, 0);
    return true;
  }

 private:
  SDL_AudioDeviceID id_ = 0;
  float openIn_;
  bool ownsAudio_;  // opens itself, so it shuts the audio system down itself
};

// The silent device for a machine whose sound card would not open. Shutting SDL's audio
// down waits on its device-watching thread (about 0.1 s), so that happens on a thread of
// its own, joined only when this device goes.
class SilentFallback : public AudioDevice {
 public:
  SilentFallback() : silent_(makeSilentAudioDevice()) {
    shutdown_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
  }
  ~SilentFallback() override {
    if (shutdown_.joinable()) shutdown_.join();
  }
  std::unique_ptr<AudioSource> createSource() override { return silent_->createSource(); }
  void playTogether(std::span<AudioSource* const> sources) override {
    silent_->playTogether(sources);
  }
  void advance(float dt) override { silent_->advance(dt); }
  bool hasOutput() const override { return false; }

 private:
  std::unique_ptr<AudioDevice> silent_;
  std::thread shutdown_;
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerAudioDevice(float openAfterSeconds) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    tw::log::warn("Audio: no sound device ({}), playing silently", SDL_GetError());
    return makeSilentAudioDevice();
  }
  if (openAfterSeconds > 0) return std::make_unique<SdlAudioDevice>(openAfterSeconds);
  auto device = std::make_unique<SdlAudioDevice>();
  if (!device->open()) {
    tw::log::warn("Audio: cannot open the sound device ({}), playing silently", SDL_GetError());
    return std::make_unique<SilentFallback>();
  }
  return device;
}

}  // namespace tw
