// The sound-card device through SDL2_mixer. Each source owns one mixer channel for its main
// clip; one-shots share a pool of channels. Clips become mixer chunks once, converted to the
// format the card was opened with. Sources keep their logical state too, so volume(), mute()
// and loop() read back whatever the game set, even after the device is gone.
#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace tw {

namespace {

constexpr int kPoolSize = 16;  // channels 0..15 play one-shots
constexpr int kPoolTag = 1;
constexpr int kGrowBy = 8;

class MixerCore {
 public:
  MixerCore(int rate, Uint16 format, int channels)
      : rate_(rate), format_(format), outChannels_(channels) {
    channelCount_ = Mix_AllocateChannels(kPoolSize);
    Mix_GroupChannels(0, kPoolSize - 1, kPoolTag);
    poolOwner_.fill(nullptr);
    device_ = findDevice();
    if (device_ == 0) spdlog::warn("Audio: mixer device not found; playTogether is best effort");
  }

  ~MixerCore() {
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  MixerCore(const MixerCore&) = delete;
  MixerCore& operator=(const MixerCore&) = delete;

  // The chunk for a clip, made on first use; null for an empty or unusable clip.
  Mix_Chunk* chunkFor(const ClipPtr& clip) {
    if (!clip || clip->samples.empty()) return nullptr;
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    if (std::ranges::any_of(bad_, [&](const auto& w) { return w.lock() == clip; })) return nullptr;
    sweep();
    Cached entry{clip, convert(*clip), nullptr};
    if (!entry.pcm.empty()) {
      entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), Uint32(entry.pcm.size()));
    }
    if (!entry.chunk) {
      spdlog::warn("Audio: clip '{}' cannot be played ({} Hz, {} channels), skipping it",
                   clip->name, clip->sampleRate, clip->channels);
      bad_.push_back(clip);
      return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
  }

  int allocateChannel() {
    if (freeChannels_.empty()) {
      const int old = channelCount_;
      channelCount_ = Mix_AllocateChannels(old + kGrowBy);
      for (int ch = channelCount_ - 1; ch >= old; --ch) freeChannels_.push_back(ch);
      if (freeChannels_.empty()) return -1;
    }
    const int ch = freeChannels_.back();
    freeChannels_.pop_back();
    Mix_Volume(ch, MIX_MAX_VOLUME);
    return ch;
  }

  void releaseChannel(int ch) {
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    freeChannels_.push_back(ch);
  }

  // A pool channel for a one-shot: a free one, else the one playing longest.
  int poolChannel(const void* owner) {
    int ch = Mix_GroupAvailable(kPoolTag);
    if (ch < 0) ch = Mix_GroupOldest(kPoolTag);
    if (ch < 0 || ch >= kPoolSize) return -1;
    poolOwner_[ch] = owner;
    return ch;
  }

  void haltOneShotsOf(const void* owner) {
    for (int ch = 0; ch < kPoolSize; ++ch) {
      if (poolOwner_[ch] != owner) continue;
      Mix_HaltChannel(ch);
      poolOwner_[ch] = nullptr;
    }
  }

  // Holds the mixing callback off, so everything started meanwhile begins in one mix step.
  void lockMixing() {
    if (device_) SDL_LockAudioDevice(device_);
  }
  void unlockMixing() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }

 private:
  struct Cached {
    ClipPtr clip;  // keeps the samples' owner alive while the chunk exists
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
  };

  // SDL_mixer keeps its device id to itself; it is the one playing output device we have.
  static SDL_AudioDeviceID findDevice() {
    SDL_AudioDeviceID found = 0;
    for (SDL_AudioDeviceID id = 1; id <= 64; ++id) {
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) continue;
      if (found) return 0;  // more than one: cannot tell which
      found = id;
    }
    return found;
  }

  std::vector<Uint8> convert(const AudioClip& clip) const {
    if (clip.channels < 1 || clip.channels > 8 || clip.sampleRate <= 0) return {};
    const std::size_t frames = clip.samples.size() / std::size_t(clip.channels);
    const std::size_t bytes = frames * std::size_t(clip.channels) * sizeof(std::int16_t);
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels), clip.sampleRate,
                                         format_, Uint8(outChannels_), rate_);
    if (needed < 0 || bytes == 0) return {};
    const std::size_t mult = std::size_t(std::max(1, cvt.len_mult));
    if (bytes > std::size_t(std::numeric_limits<int>::max()) / mult) return {};
    std::vector<Uint8> pcm(needed ? bytes * mult : bytes);
    std::memcpy(pcm.data(), clip.samples.data(), bytes);
    if (needed) {
      cvt.buf = pcm.data();
      cvt.len = int(bytes);
      if (SDL_ConvertAudio(&cvt) != 0) return {};
      pcm.resize(std::size_t(cvt.len_cvt));
    }
    return pcm;
  }

  bool playingChunk(Mix_Chunk* chunk) const {
    for (int ch = 0; ch < channelCount_; ++ch) {
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    }
    return false;
  }

  // Drops chunks whose clip nobody else holds any more and that are silent.
  void sweep() {
    std::erase_if(chunks_, [this](auto& item) {
      const Cached& entry = item.second;
      if (entry.clip.use_count() > 1 || playingChunk(entry.chunk)) return false;
      Mix_FreeChunk(entry.chunk);
      return true;
    });
    std::erase_if(bad_, [](const auto& w) { return w.expired(); });
  }

  int rate_;
  Uint16 format_;
  int outChannels_;
  SDL_AudioDeviceID device_ = 0;
  int channelCount_ = 0;
  std::vector<int> freeChannels_;
  std::array<const void*, kPoolSize> poolOwner_{};
  std::unordered_map<const AudioClip*, Cached> chunks_;
  std::vector<std::weak_ptr<const AudioClip>> bad_;  // already logged
};

class MixerSource : public AudioSource {
 public:
  explicit MixerSource(const std::shared_ptr<MixerCore>& core)
      : core_(core), channel_(core->allocateChannel()) {}

  ~MixerSource() override {
    if (auto core = core_.lock()) {
      core->haltOneShotsOf(this);
      core->releaseChannel(channel_);
    }
  }

  void setClip(ClipPtr clip) override {
    if (auto core = core_.lock(); core && channel_ >= 0) Mix_HaltChannel(channel_);
    clip_ = std::move(clip);
  }
  ClipPtr clip() const override { return clip_; }

  void setLoop(bool loop) override {
    // A loop switched off ends at the end of the pass it is in.
    if (loop_ && !loop && isPlaying() && clip_) {
      const double length = clip_->seconds();
      const double elapsed = double(SDL_GetTicks64() - startedAt_) / 1000.0;
      const double left = length - std::fmod(elapsed, length);
      Mix_ExpireChannel(channel_, std::max(1, int(std::lround(left * 1000.0))));
    }
    loop_ = loop;
  }
  bool loop() const override { return loop_; }

  void play() override {
    auto core = core_.lock();
    if (!core || channel_ < 0) return;
    Mix_Chunk* chunk = core->chunkFor(clip_);
    if (!chunk) {
      Mix_HaltChannel(channel_);
      return;
    }
    Mix_Volume(channel_, mixVolume());
    Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0);
    startedAt_ = SDL_GetTicks64();
  }

  void stop() override {
    auto core = core_.lock();
    if (!core) return;
    if (channel_ >= 0) Mix_HaltChannel(channel_);
    core->haltOneShotsOf(this);
  }

  void playOneShot(ClipPtr clip) override {
    auto core = core_.lock();
    if (!core) return;
    Mix_Chunk* chunk = core->chunkFor(clip);
    if (!chunk) return;
    const int ch = core->poolChannel(this);
    if (ch < 0) return;
    Mix_Volume(ch, mixVolume());
    Mix_PlayChannel(ch, chunk, 0);
  }

  void setVolume(float v) override {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0;
    apply();
  }
  float volume() const override { return volume_; }
  void setMute(bool m) override {
    mute_ = m;
    apply();
  }
  bool mute() const override { return mute_; }

  bool isPlaying() const override {
    return channel_ >= 0 && !core_.expired() && Mix_Playing(channel_) != 0;
  }

 private:
  int mixVolume() const { return mute_ ? 0 : int(std::lround(volume_ * MIX_MAX_VOLUME)); }
  // Only the main channel follows later changes; one-shots keep the volume they started at.
  void apply() {
    if (channel_ >= 0 && !core_.expired()) Mix_Volume(channel_, mixVolume());
  }

  std::weak_ptr<MixerCore> core_;  // expires when the device closes the mixer
  int channel_ = -1;
  ClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  Uint64 startedAt_ = 0;
};

class MixerDevice : public AudioDevice {
 public:
  explicit MixerDevice(std::shared_ptr<MixerCore> core) : core_(std::move(core)) {}

  std::unique_ptr<AudioSource> createSource() override {
    return std::make_unique<MixerSource>(core_);
  }

  void playTogether(std::span<AudioSource* const> sources) override {
    core_->lockMixing();
    for (AudioSource* s : sources) {
      if (s) s->play();
    }
    core_->unlockMixing();
  }

  bool hasOutput() const override { return true; }

 private:
  std::shared_ptr<MixerCore> core_;  // the only owner: the mixer closes with the device
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("Audio: no sound device ({}), playing silently", SDL_GetError());
    return makeSilentAudioDevice();
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    spdlog::warn("Audio: cannot open the sound device ({}), playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return makeSilentAudioDevice();
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return std::make_unique<MixerDevice>(std::make_shared<MixerCore>(rate, format, channels));
}

}  // namespace tw
