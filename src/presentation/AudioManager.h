// The game's one sound player: five music players, one effects player, one call per cue.
// Game code never plays sounds itself; it asks for a cue by name. The object lives for the
// whole run (persistent), so music carries on across screens.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/StateSource.h"
#include "presentation/SoundSynth.h"

// Every effect cue, written once: X(Cue, clip) gives the cue call playCue() and the clip field
// clip, which holds the clip of that name.
#define TW_EFFECT_CUES(X)             \
  X(AttackUpCharge, attackUpCharge)   \
  X(AttackUpCast, attackUpCast)       \
  X(CritCharge, critCharge)           \
  X(CritHit, critHit)                 \
  X(FireCharge, fireCharge)           \
  X(FireCast, fireCast)               \
  X(HealCharge, healCharge)           \
  X(HealCast, healCast)               \
  X(IceCharge, iceCharge)             \
  X(IceCast, iceCast)                 \
  X(LightningCharge, lightningCharge) \
  X(LightningCast, lightningCast)     \
  X(ReflectCharge, reflectCharge)     \
  X(ReflectCast, reflectCast)         \
  X(RollUpCharge, rollUpCharge)       \
  X(RollUpCast, rollUpCast)           \
  X(ShieldCharge, shieldCharge)       \
  X(ShieldCast, shieldCast)           \
  X(VampCharge, vampCharge)           \
  X(VampCast, vampCast)               \
  X(UltimateCast, ultimateCast)       \
  X(DieRolled, dieRolled)             \
  X(DieLand, dieLand)                 \
  X(DiceDestroyed, diceDestroyed)     \
  X(DiceHit, diceHit)                 \
  X(ChestLand, chestLand)             \
  X(StatFound, statAwareded)          \
  X(ItemFound, itemFound)             \
  X(RollPressed, rollPressed)         \
  X(ButtonPressed, buttonPressed)     \
  X(NodeMovement, nodeMovement)       \
  X(VictoryStomp, victoryStomp)       \
  X(FightStarted, fightStarted)       \
  X(StartDiceAttack, startDiceAttack)

namespace tw {
class GameObject;
class Scene;
}  // namespace tw

class AudioManager : public tw::Component, public tw::StateSource {
 public:
  static constexpr float kFightCrossFade = 0.75f;  // seconds, when a fight track takes over

  // Players. The three fight tracks play together, in step; only their volumes change.
  std::unique_ptr<tw::AudioSource> sfxSource;
  std::unique_ptr<tw::AudioSource> bossMusic;
  std::unique_ptr<tw::AudioSource> battleMusic;
  std::unique_ptr<tw::AudioSource> mapMusic;
  std::unique_ptr<tw::AudioSource> overworldMusic;
  std::unique_ptr<tw::AudioSource> gambleMusic;

  // Which music is meant to be heard: "overworld", "boss", "map", "battle" or "gamble".
  std::string currentMusic;
  bool muted = false;                 // the player's switch
  bool currentlyMutedForAds = false;  // while a rewarded video plays
  bool musicMuted = false;            // music requests are ignored
  bool sfxMuted = false;              // effect cues are ignored
  // The six players show as {"playing", "volume", "mute"} (null when missing); describe adds
  // them to these.
  TW_STATE(AudioManager, currentMusic, muted, currentlyMutedForAds, musicMuted, sfxMuted)

  // Effect clips, one per cue.
#define TW_CLIP_FIELD(Cue, clip) tw::ClipPtr clip;
  TW_EFFECT_CUES(TW_CLIP_FIELD)
#undef TW_CLIP_FIELD

  // Template configuration: makes the six players (music looping, effects not) on the device
  // and takes the clips from the bank. Missing clips stay null and their cues stay silent.
  void setUp(tw::AudioDevice& device, const SoundBank& bank);

  void start() override;

  // Music cues. Each does nothing when musicMuted is set or that music is already current.
  void playOverworldMusic();
  void playGambleMusic();
  void playBattleMusic();
  void playbossMusic();
  void playMapMusic();
  // false stops all five music players; true leaves them alone.
  void stopMusic(bool smoothTransition);
  // true: a rewarded video's mute; false: the player's switch.
  void muteToggled(bool muteToggleForAds);

  // Effect cues: each plays its clip once on sfxSource, over anything else, unless sfxMuted.
#define TW_CUE_CALL(Cue, clip) \
  void play##Cue() {           \
    playEffect(clip);          \
  }
  TW_EFFECT_CUES(TW_CUE_CALL)
#undef TW_CUE_CALL

 private:
  // Makes `next` the fight track heard, cross-fading from whatever played before: starts
  // the three together when they are not all running, else swaps their volumes, keeping
  // them in step.
  void fightTrackCheck(const std::unique_ptr<tw::AudioSource>& next);
  void applyMute(bool on);
  void playEffect(const tw::ClipPtr& clip);

  tw::AudioDevice* device_ = nullptr;  // for starting the fight tracks in one mixing step
};

// The bank every AudioManager uses, kept for the process; its clips are made on first use.
const SoundBank& sharedSoundBank();

// Creates "AudioManager(Clone)" in the scene with a set-up AudioManager on the engine's device.
tw::GameObject* createAudioManagerObject(tw::Scene& scene);
