#include "presentation/AudioManager.h"

#include <spdlog/spdlog.h>

#include <array>

#include "platform/Engine.h"
#include "platform/GameObject.h"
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
    spdlog::warn("AudioManager: clip '{}' missing, its cue stays silent", name);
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

  const std::pair<tw::ClipPtr AudioManager::*, const char*> clips[] = {
      {&AudioManager::attackUpCharge, "attackUpCharge"},
      {&AudioManager::attackUpCast, "attackUpCast"},
      {&AudioManager::critCharge, "critCharge"},
      {&AudioManager::critHit, "critHit"},
      {&AudioManager::fireCharge, "fireCharge"},
      {&AudioManager::fireCast, "fireCast"},
      {&AudioManager::healCharge, "healCharge"},
      {&AudioManager::healCast, "healCast"},
      {&AudioManager::iceCharge, "iceCharge"},
      {&AudioManager::iceCast, "iceCast"},
      {&AudioManager::lightningCharge, "lightningCharge"},
      {&AudioManager::lightningCast, "lightningCast"},
      {&AudioManager::reflectCharge, "reflectCharge"},
      {&AudioManager::reflectCast, "reflectCast"},
      {&AudioManager::rollUpCharge, "rollUpCharge"},
      {&AudioManager::rollUpCast, "rollUpCast"},
      {&AudioManager::shieldCharge, "shieldCharge"},
      {&AudioManager::shieldCast, "shieldCast"},
      {&AudioManager::vampCharge, "vampCharge"},
      {&AudioManager::vampCast, "vampCast"},
      {&AudioManager::ultimateCast, "ultimateCast"},
      {&AudioManager::dieRolled, "dieRolled"},
      {&AudioManager::dieLand, "dieLand"},
      {&AudioManager::diceDestroyed, "diceDestroyed"},
      {&AudioManager::diceHit, "diceHit"},
      {&AudioManager::chestLand, "chestLand"},
      {&AudioManager::statAwareded, "statAwareded"},
      {&AudioManager::itemFound, "itemFound"},
      {&AudioManager::rollPressed, "rollPressed"},
      {&AudioManager::buttonPressed, "buttonPressed"},
      {&AudioManager::nodeMovement, "nodeMovement"},
      {&AudioManager::victoryStomp, "victoryStomp"},
      {&AudioManager::fightStarted, "fightStarted"},
      {&AudioManager::startDiceAttack, "startDiceAttack"},
  };
  for (auto [field, name] : clips) this->*field = clipOrWarn(name);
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

void AudioManager::fightTrackCheck() {
  auto playing = [](const std::unique_ptr<tw::AudioSource>& s) { return s && s->isPlaying(); };
  // Silent before they (re)start, so no mixing step hears all three at full volume.
  for (auto* s : {&bossMusic, &mapMusic, &battleMusic}) {
    if (*s) (*s)->setVolume(0);
  }
  if (!(playing(bossMusic) && playing(mapMusic) && playing(battleMusic))) {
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
  }
  if (overworldMusic) overworldMusic->stop();
  if (gambleMusic) gambleMusic->stop();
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
  fightTrackCheck();
  if (battleMusic) battleMusic->setVolume(1);
  currentMusic = "battle";
}

void AudioManager::playbossMusic() {
  if (musicMuted || currentMusic == "boss") return;
  fightTrackCheck();
  if (bossMusic) bossMusic->setVolume(1);
  currentMusic = "boss";
}

void AudioManager::playMapMusic() {
  if (musicMuted || currentMusic == "map") return;
  fightTrackCheck();
  if (mapMusic) mapMusic->setVolume(1);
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

void AudioManager::playAttackUpCharge() {
  playEffect(attackUpCharge);
}
void AudioManager::playAttackUpCast() {
  playEffect(attackUpCast);
}
void AudioManager::playCritCharge() {
  playEffect(critCharge);
}
void AudioManager::playCritHit() {
  playEffect(critHit);
}
void AudioManager::playFireCharge() {
  playEffect(fireCharge);
}
void AudioManager::playFireCast() {
  playEffect(fireCast);
}
void AudioManager::playHealCharge() {
  playEffect(healCharge);
}
void AudioManager::playHealCast() {
  playEffect(healCast);
}
void AudioManager::playIceCharge() {
  playEffect(iceCharge);
}
void AudioManager::playIceCast() {
  playEffect(iceCast);
}
void AudioManager::playLightningCharge() {
  playEffect(lightningCharge);
}
void AudioManager::playLightningCast() {
  playEffect(lightningCast);
}
void AudioManager::playReflectCharge() {
  playEffect(reflectCharge);
}
void AudioManager::playReflectCast() {
  playEffect(reflectCast);
}
void AudioManager::playRollUpCharge() {
  playEffect(rollUpCharge);
}
void AudioManager::playRollUpCast() {
  playEffect(rollUpCast);
}
void AudioManager::playShieldCharge() {
  playEffect(shieldCharge);
}
void AudioManager::playShieldCast() {
  playEffect(shieldCast);
}
void AudioManager::playVampCharge() {
  playEffect(vampCharge);
}
void AudioManager::playVampCast() {
  playEffect(vampCast);
}
void AudioManager::playUltimateCast() {
  playEffect(ultimateCast);
}
void AudioManager::playDieRolled() {
  playEffect(dieRolled);
}
void AudioManager::playDieLand() {
  playEffect(dieLand);
}
void AudioManager::playDiceDestroyed() {
  playEffect(diceDestroyed);
}
void AudioManager::playDiceHit() {
  playEffect(diceHit);
}
void AudioManager::playChestLand() {
  playEffect(chestLand);
}
void AudioManager::playStatFound() {
  playEffect(statAwareded);
}
void AudioManager::playItemFound() {
  playEffect(itemFound);
}
void AudioManager::playRollPressed() {
  playEffect(rollPressed);
}
void AudioManager::playButtonPressed() {
  playEffect(buttonPressed);
}
void AudioManager::playNodeMovement() {
  playEffect(nodeMovement);
}
void AudioManager::playVictoryStomp() {
  playEffect(victoryStomp);
}
void AudioManager::playFightStarted() {
  playEffect(fightStarted);
}
void AudioManager::playStartDiceAttack() {
  playEffect(startDiceAttack);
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
  static const SoundBank bank = synthesizeSounds();
  return bank;
}

tw::GameObject* createAudioManagerObject(tw::Scene& scene) {
  tw::GameObject* obj = scene.createObject("AudioManager(Clone)");
  if (!obj) return nullptr;
  auto* am = obj->addComponent<AudioManager>();
  am->setUp(scene.engine().audio(), sharedSoundBank());
  return obj;
}
