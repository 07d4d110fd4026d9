#include "presentation/AudioManager.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

void describePlayer(tw::StateWriter& w, const char* name,
                    const std::unique_ptr<tw::AudioSource>& s) {
  if (!s) return w.field(name, nullptr);
  w.beginObject(name);
  w.field("playing", s->isPlaying());
  w.field("volume", s->volume());
  w.field("mute", s->mute());
  w.end();
}

}  // namespace

void AudioManager::setUp(tw::AudioDevice& device, const SoundBank& bank) {
  device_ = &device;
  auto clipOrWarn = [&](const char* name) {
    auto it = bank.clips.find(name);
    if (it != bank.clips.end() && it->second) return it->second;
    tw::log::warn("AudioManager: clip '{}' missing, its cue stays silent", name);
    return tw::ClipPtr{};
  };
  auto player = [&](const char* clipName, bool loop) {
    auto s = device.createSource();
    if (!s) return s;
    if (clipName) s->setClip(clipOrWarn(clipName));
    s->setLoop(loop);
    s->setVolume(1);
    return s;
  };
  sfxSource = player(nullptr, false);
  bossMusic = player("bossMusic", true);
  battleMusic = player("battleMusic", true);
  mapMusic = player("mapMusic", true);
  overworldMusic = player("overworldMusic", true);
  gambleMusic = player("gambleMusic", true);

#define TW_TAKE_CLIP(Cue, clip) clip = clipOrWarn(#clip);
  TW_EFFECT_CUES(TW_TAKE_CLIP)
#undef TW_TAKE_CLIP
}

void AudioManager::start() {
  gameObject().persistent = true;
  currentMusic = "overworld";
  currentlyMutedForAds = false;
}

// ---- music ---------------------------------------------------------------------------------

void AudioManager::stopMusic(bool smoothTransition) {
  if (smoothTransition) return;
  for (auto* s : {&bossMusic, &battleMusic, &mapMusic, &overworldMusic, &gambleMusic}) {
    if (*s) (*s)->stop();
  }
}

void AudioManager::fightTrackCheck(const std::unique_ptr<tw::AudioSource>& next) {
  auto playing = [](const std::unique_ptr<tw::AudioSource>& s) { return s && s->isPlaying(); };
  if (playing(bossMusic) && playing(mapMusic) && playing(battleMusic)) {
    // Already running in step: the new track takes over in a cross-fade.
    for (auto* s : {&bossMusic, &mapMusic, &battleMusic}) {
      if (*s) (*s)->fadeVolume(s == &next ? 1.0f : 0.0f, kFightCrossFade);
    }
  } else {
    // Silent before they (re)start, so no mixing step hears all three at full volume.
    for (auto* s : {&bossMusic, &mapMusic, &battleMusic}) {
      if (*s) (*s)->setVolume(0);
    }
    // Restart all three in one step so the volume swaps later stay on the beat.
    std::array<tw::AudioSource*, 3> fight{};
    std::size_t n = 0;
    for (auto* s : {&bossMusic, &mapMusic, &battleMusic}) {
      if (*s) {
        (*s)->stop();
        fight[n++] = s->get();
      }
    }
    if (device_) {
      device_->playTogether(std::span<tw::AudioSource* const>(fight.data(), n));
    } else {
      for (std::size_t i = 0; i < n; ++i) fight[i]->play();
    }
    if (next) next->fadeVolume(1, kFightCrossFade);
  }
  // Whatever played before hands over in the same cross-fade.
  if (overworldMusic) overworldMusic->fadeOut(kFightCrossFade);
  if (gambleMusic) gambleMusic->fadeOut(kFightCrossFade);
}

void AudioManager::playOverworldMusic() {
  if (musicMuted || currentMusic == "overworld") return;
  stopMusic(false);
  if (overworldMusic) overworldMusic->play();
  currentMusic = "overworld";
}

void AudioManager::playGambleMusic() {
  if (musicMuted || currentMusic == "gamble") return;
  stopMusic(false);
  currentMusic = "gamble";
  if (gambleMusic) gambleMusic->play();
}

void AudioManager::playBattleMusic() {
  if (musicMuted || currentMusic == "battle") return;
  fightTrackCheck(battleMusic);
  currentMusic = "battle";
}

void AudioManager::playbossMusic() {
  if (musicMuted || currentMusic == "boss") return;
  fightTrackCheck(bossMusic);
  currentMusic = "boss";
}

void AudioManager::playMapMusic() {
  if (musicMuted || currentMusic == "map") return;
  fightTrackCheck(mapMusic);
  currentMusic = "map";
}

// ---- mute ----------------------------------------------------------------------------------

void AudioManager::applyMute(bool on) {
  for (auto* s : {&sfxSource, &bossMusic, &battleMusic, &mapMusic, &overworldMusic, &gambleMusic}) {
    if (*s) (*s)->setMute(on);
  }
}

void AudioManager::muteToggled(bool muteToggleForAds) {
  if (muteToggleForAds) {
    // The flag follows the video either way; the players stay as the player set them.
    currentlyMutedForAds = !currentlyMutedForAds;
    if (!muted) applyMute(currentlyMutedForAds);
  } else {
    muted = !muted;
    applyMute(muted);
  }
}

// ---- effects -------------------------------------------------------------------------------

void AudioManager::playEffect(const tw::ClipPtr& clip) {
  if (sfxMuted || !sfxSource || !clip) return;
  sfxSource->playOneShot(clip);
}

// ---- state ---------------------------------------------------------------------------------

void AudioManager::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  describePlayer(w, "sfxSource", sfxSource);
  describePlayer(w, "bossMusic", bossMusic);
  describePlayer(w, "battleMusic", battleMusic);
  describePlayer(w, "mapMusic", mapMusic);
  describePlayer(w, "overworldMusic", overworldMusic);
  describePlayer(w, "gambleMusic", gambleMusic);
}

// ---- creation ------------------------------------------------------------------------------

const SoundBank& sharedSoundBank() {
  static const SoundBank bank = makeSoundBank();
  return bank;
}

tw::GameObject* createAudioManagerObject(tw::Scene& scene) {
  tw::GameObject* obj = scene.createObject("AudioManager(Clone)");
  if (!obj) return nullptr;
  auto* am = obj->addComponent<AudioManager>();
  tw::AudioDevice& device = scene.engine().audio();
  am->setUp(device, sharedSoundBank());
  // A device that plays streams the music off the game's thread as it is heard, and makes each
  // effect there the first time a cue wants it (well under a millisecond, inside one mixing
  // step): an effect never heard costs no memory.
  device.prepare({});
  return obj;
}
