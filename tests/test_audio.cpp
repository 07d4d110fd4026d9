/*
 * Checks the music and effect logic of AudioManager, then the synthesised clips it plays. The
 * fixture gives the manager a fake device whose players only record what they are told, so a test
 * sends cues and reads back counters, volumes and fade lengths with no time passing. Two tests use
 * the headless engine instead, one for start-up and screen loads and one for a silent run. The
 * last group reads the sample data of the sound bank directly for level, length, loop seams and
 * repeatability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "TestEngine.h"
#include "platform/Audio.h"
#include "platform/Registry.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"
#include "presentation/SoundSynth.h"

namespace {

// Counts what is done to a player, so a restart or a stop shows even when the state after
// it looks the same.
class FakeSource : public tw::AudioSource {
 public:
  void setClip(tw::ClipPtr c) override { clip_ = std::move(c); }
  tw::ClipPtr clip() const override { return clip_; }
  void setLoop(bool l) override { loop_ = l; }
  bool loop() const override { return loop_; }
  void play() override {
    ++starts;
    playing = true;
  }
  void stop() override {
    ++stops;
    playing = false;
  }
  void playOneShot(tw::ClipPtr c) override { oneShots.push_back(std::move(c)); }
  void setVolume(float v) override { volume_ = v; }
  // The target volume is reached at once and only the length is noted, so volume() read straight
  // after a cue gives where the fade will end.
  void fadeVolume(float v, float seconds) override {
    volume_ = v;
    fades.push_back(seconds);
  }
  // Counts as a stop and ends playback at once, so a player told to fade out already reads as not
  // playing on the next line of a test. Its volume is left as it was.
  void fadeOut(float seconds) override {
    stop();
    fades.push_back(seconds);
  }
  float volume() const override { return volume_; }
  void setMute(bool m) override { mute_ = m; }
  bool mute() const override { return mute_; }
  bool isPlaying() const override { return playing; }

  // These only ever go up, so equal counts before and after a cue mean that no start or stop
  // happened in between.
  int starts = 0, stops = 0;
  bool playing = false;
  std::vector<float> fades;  // lengths of the fades asked for
  std::vector<tw::ClipPtr> oneShots;

 private:
  tw::ClipPtr clip_;
  bool loop_ = false, mute_ = false;
  float volume_ = 1;
};

// Hands out FakeSource players only, which is what the cast in the fixture's of() relies on.
class FakeDevice : public tw::AudioDevice {
 public:
  std::unique_ptr<tw::AudioSource> createSource() override {
    return std::make_unique<FakeSource>();
  }
  void playTogether(std::span<tw::AudioSource* const> sources) override {
    // The span only views the caller's array, so the group is copied. Each member is then started
    // through play(), which raises its own `starts` as well.
    together.emplace_back(sources.begin(), sources.end());
    for (auto* s : sources) s->play();
  }
  bool hasOutput() const override { return false; }
  // One entry for each group start, in order. The pointers are not owned here; the players belong
  // to whoever called createSource().
  std::vector<std::vector<tw::AudioSource*>> together;
};

using Cue = void (AudioManager::*)();

// Every effect cue and the clip it must play.
#define TW_CUE_ROW(Cue, clip) {&AudioManager::play##Cue, #clip},
// Each row pairs a pointer to the play method with its clip name as text, so a cue added to
// TW_EFFECT_CUES joins the tests below without a change here.
const std::pair<Cue, const char*> kEffectCues[] = {TW_EFFECT_CUES(TW_CUE_ROW)};
#undef TW_CUE_ROW
const Cue kMusicCues[] = {&AudioManager::playOverworldMusic, &AudioManager::playGambleMusic,
                          &AudioManager::playBattleMusic, &AudioManager::playbossMusic,
                          &AudioManager::playMapMusic};
// Also decides which clips of the bank are expected to be stereo; a new music track must be added
// here or it is checked as a one-channel effect.
const char* const kMusicClips[] = {"bossMusic", "battleMusic", "mapMusic", "overworldMusic",
                                   "gambleMusic"};

// A manager on a counting device, as it is after start().
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    am.setUp(device, sharedSoundBank());
    // A request for the track already named here is ignored, so this value decides which first cue
    // has an effect.
    am.currentMusic = "overworld";
  }
  static FakeSource& of(const std::unique_ptr<tw::AudioSource>& p) {
    // An unchecked cast: valid for players made by FakeDevice, not for those of a manager set up
    // on an engine's audio.
    return static_cast<FakeSource&>(*p);
  }
  // The effects player is in the list too, so the mute and stop checks that loop over it cover
  // effects as well as music.
  std::vector<const std::unique_ptr<tw::AudioSource>*> players() const {
    return {&am.sfxSource, &am.bossMusic,      &am.battleMusic,
            &am.mapMusic,  &am.overworldMusic, &am.gambleMusic};
  }
  // Everything observable about the players, the device and the manager's state.
  auto snapshot() const {
    // The counters make a stop followed by a new start differ from no change at all, though
    // `playing` is true in both cases. Fade lengths are not included; a test that cares about them
    // reads `fades`.
    std::vector<std::tuple<bool, float, bool, int, int, std::size_t>> v;
    for (auto* p : players()) {
      auto& s = of(*p);
      v.emplace_back(s.playing, s.volume(), s.mute(), s.starts, s.stops, s.oneShots.size());
    }
    return std::make_tuple(v, device.together.size(), am.currentMusic, am.muted,
                           am.currentlyMutedForAds);
  }
  // The order is battle, boss, map, and the volume lists the tests compare with must follow it.
  std::vector<float> fightVolumes() const {
    return {am.battleMusic->volume(), am.bossMusic->volume(), am.mapMusic->volume()};
  }
  // A set, because the order in which the manager lists the three tracks when starting them does
  // not matter.
  std::set<tw::AudioSource*> fightSet() const {
    return {am.bossMusic.get(), am.battleMusic.get(), am.mapMusic.get()};
  }

  // Declared before `am` so that it is destroyed after it and outlives the manager and its
  // players.
  FakeDevice device;
  AudioManager am;
};

TEST_F(AudioManagerTest, SetUpLoopsMusicOnlyAndGivesEachPlayerItsTrack) {
  EXPECT_FALSE(am.sfxSource->loop());
  // Only the first entry spells out std::pair; it fixes the element type that the bare braces
  // after it convert to.
  for (auto [player, name] : {std::pair{&am.bossMusic, "bossMusic"},
                              {&am.battleMusic, "battleMusic"},
                              {&am.mapMusic, "mapMusic"},
                              {&am.overworldMusic, "overworldMusic"},
                              {&am.gambleMusic, "gambleMusic"}}) {
    EXPECT_TRUE((*player)->loop()) << name;
    ASSERT_TRUE((*player)->clip()) << name;
    EXPECT_EQ((*player)->clip()->name, name);
  }
}

TEST_F(AudioManagerTest, SecondBattleRequestChangesNothing) {
  am.playBattleMusic();
  const auto before = snapshot();
  am.playBattleMusic();
  EXPECT_EQ(snapshot(), before);
}

// The three fight tracks run together from the first fight cue on, and a switch only changes which
// one is heard. Going from battle to boss turns the volumes from {1, 0, 0} to {0, 1, 0} with no
// new group start.
TEST_F(AudioManagerTest, SwitchingAmongFightTracksOnlySwapsVolumes) {
  am.playBattleMusic();
  ASSERT_EQ(device.together.size(), 1u);
  EXPECT_EQ(std::set<tw::AudioSource*>(device.together[0].begin(), device.together[0].end()),
            fightSet());
  EXPECT_FALSE(of(am.overworldMusic).playing);
  // Sums are enough here: no counter can fall, so an unchanged total means that none of the three
  // was started or stopped.
  const int starts = of(am.battleMusic).starts + of(am.bossMusic).starts + of(am.mapMusic).starts;
  const int stops = of(am.battleMusic).stops + of(am.bossMusic).stops + of(am.mapMusic).stops;

  struct Step {
    Cue cue;
    const char* music;
    std::vector<float> volumes;  // battle, boss, map
  };
  const Step steps[] = {{&AudioManager::playbossMusic, "boss", {0, 1, 0}},
                        {&AudioManager::playMapMusic, "map", {0, 0, 1}},
                        {&AudioManager::playBattleMusic, "battle", {1, 0, 0}}};
  for (const Step& s : steps) {
    (am.*s.cue)();
    EXPECT_EQ(am.currentMusic, s.music);
    EXPECT_EQ(fightVolumes(), s.volumes) << s.music;
    // Heard as a cross-fade of the three tracks, not a cut.
    for (auto* p : {&am.battleMusic, &am.bossMusic, &am.mapMusic}) {
      ASSERT_FALSE(of(*p).fades.empty()) << s.music;
      EXPECT_GE(of(*p).fades.back(), 0.5f) << s.music;
      EXPECT_LE(of(*p).fades.back(), 1.0f) << s.music;
    }
    // The two tracks at volume 0 must keep running as well, or the next switch would bring in a
    // track that is out of step.
    EXPECT_TRUE(of(am.battleMusic).playing && of(am.bossMusic).playing && of(am.mapMusic).playing);
  }
  EXPECT_EQ(device.together.size(), 1u);
  EXPECT_EQ(of(am.battleMusic).starts + of(am.bossMusic).starts + of(am.mapMusic).starts, starts);
  EXPECT_EQ(of(am.battleMusic).stops + of(am.bossMusic).stops + of(am.mapMusic).stops, stops);
}

TEST_F(AudioManagerTest, GambleStopsFightTracksAndBattleRestartsThemTogether) {
  am.playMapMusic();
  am.playGambleMusic();
  EXPECT_EQ(am.currentMusic, "gamble");
  EXPECT_TRUE(of(am.gambleMusic).playing);
  for (auto* s : fightSet()) EXPECT_FALSE(s->isPlaying());

  am.playBattleMusic();
  // playMapMusic() from the overworld made the first group start, so the restart after the gamble
  // is the second, at index 1.
  ASSERT_EQ(device.together.size(), 2u);
  EXPECT_EQ(std::set<tw::AudioSource*>(device.together[1].begin(), device.together[1].end()),
            fightSet());
  EXPECT_FALSE(of(am.gambleMusic).playing);
  EXPECT_EQ(fightVolumes(), (std::vector<float>{1, 0, 0}));
  // The gamble music hands over to the fight in a cross-fade, not a cut.
  ASSERT_FALSE(of(am.gambleMusic).fades.empty());
  EXPECT_GE(of(am.gambleMusic).fades.back(), 0.5f);
  EXPECT_LE(of(am.gambleMusic).fades.back(), 1.0f);

  // And out of the fight to the overworld: only the overworld track is left running.
  am.playOverworldMusic();
  EXPECT_TRUE(of(am.overworldMusic).playing);
  for (auto* s : fightSet()) EXPECT_FALSE(s->isPlaying());
}

// The fixture leaves currentMusic at "overworld", so the request matches it and returns without
// starting the player.
TEST_F(AudioManagerTest, OverworldIsAlreadyCurrentSoTheFirstRequestPlaysNothing) {
  am.playOverworldMusic();
  EXPECT_EQ(of(am.overworldMusic).starts, 0);
}

TEST_F(AudioManagerTest, PlayersMuteOverridesVideoMuteAndItsReleaseUnmutesAll) {
  // True only when every player's mute equals `on`, so allMuted(false) means that none is muted,
  // not merely that some are not.
  auto allMuted = [&](bool on) {
    for (auto* p : players())
      if ((*p)->mute() != on) return false;
    return true;
  };
  // The argument tells who is asking: false is the player's own mute switch, true a video starting
  // or ending.
  am.muteToggled(false);
  EXPECT_TRUE(am.muted);
  EXPECT_TRUE(allMuted(true));

  const auto before = snapshot();
  am.muteToggled(true);  // a video starts
  // Only the players' part of the snapshot is compared, since the video flag kept by the manager
  // may change here.
  EXPECT_EQ(std::get<0>(snapshot()), std::get<0>(before));

  am.muteToggled(false);
  EXPECT_FALSE(am.muted);
  EXPECT_TRUE(allMuted(false));
}

TEST_F(AudioManagerTest, VideoMuteAloneMutesAndRestoresEveryPlayer) {
  am.muteToggled(true);
  EXPECT_TRUE(am.currentlyMutedForAds);
  for (auto* p : players()) EXPECT_TRUE((*p)->mute());
  // The same call ends the video's mute: each muteToggled(true) flips the flag, so calls must come
  // in pairs.
  am.muteToggled(true);
  EXPECT_FALSE(am.currentlyMutedForAds);
  for (auto* p : players()) EXPECT_FALSE((*p)->mute());
}

TEST_F(AudioManagerTest, SfxMutedSilencesEveryEffectButNotMusic) {
  am.sfxMuted = true;
  for (auto [cue, clip] : kEffectCues) (am.*cue)();
  // The clip must not reach the player at all; muting the player alone would still leave an entry
  // here.
  EXPECT_TRUE(of(am.sfxSource).oneShots.empty());
  am.playBattleMusic();
  EXPECT_TRUE(of(am.battleMusic).playing);
  EXPECT_EQ(am.battleMusic->volume(), 1.0f);
}

TEST_F(AudioManagerTest, MusicMutedIgnoresEveryMusicRequest) {
  am.musicMuted = true;
  am.currentMusic = "battle";  // so no cue is skipped just for being current
  const auto before = snapshot();
  for (Cue cue : kMusicCues) (am.*cue)();
  // The snapshot includes currentMusic, so a refused request must not change the name of the
  // current track either.
  EXPECT_EQ(snapshot(), before);
}

TEST_F(AudioManagerTest, EachEffectCuePlaysItsOwnDistinctClipOnce) {
  std::set<const tw::AudioClip*> seen;
  auto& shots = of(am.sfxSource).oneShots;
  for (auto [cue, clip] : kEffectCues) {
    (am.*cue)();
    // One more shot than clips seen means that this cue played exactly one: 1 against 0 for the
    // first cue, 2 against 1 for the second. The check that the last shot is not null must pass
    // before its name is read.
    ASSERT_TRUE(shots.size() == seen.size() + 1 && shots.back()) << clip;
    EXPECT_EQ(shots.back()->name, clip);
    EXPECT_FALSE(shots.back()->samples().empty()) << clip;
    // insert() reports false for a clip object already seen, so two cues sharing one clip fail
    // here.
    EXPECT_TRUE(seen.insert(shots.back().get()).second) << clip;
  }
  EXPECT_FALSE(of(am.sfxSource).playing);  // one-shots never take over the main clip
}

TEST_F(AudioManagerTest, StopMusicSmoothLeavesTracksAndHardStopsThem) {
  am.playBattleMusic();
  // With true the tracks are left running; with false every player is stopped, the effects player
  // included.
  am.stopMusic(true);
  EXPECT_TRUE(of(am.battleMusic).playing);
  am.stopMusic(false);
  for (auto* p : players()) EXPECT_FALSE(of(*p).playing);
}

// setUp() is never called, so there are no players to act on. The cues must still keep the state
// right: the last music request is the name left in currentMusic.
TEST(AudioManagerNoDevice, CuesOnAnUnsetManagerAreHarmless) {
  AudioManager am;
  am.currentMusic = "overworld";
  am.playBattleMusic();
  am.playGambleMusic();
  am.muteToggled(false);
  am.playItemFound();
  EXPECT_EQ(am.currentMusic, "gamble");
}

TEST(AudioManagerInEngine, StartsPersistentOnOverworldAndSurvivesScreenLoads) {
  TestEngine e;
  // The screen builds nothing, so an audio object found after loading it can only be the one
  // carried over.
  e->screens().add("Somewhere", [](tw::Engine&) {});
  tw::GameObject* obj = createAudioManagerObject(e->scene());
  ASSERT_NE(obj, nullptr);
  auto* am = obj->getComponent<AudioManager>();
  ASSERT_NE(am, nullptr);
  // Set wrongly on purpose: reading false after the first frame shows that starting up clears it.
  am->currentlyMutedForAds = true;
  e.frames(1);
  EXPECT_TRUE(obj->persistent);
  EXPECT_EQ(am->currentMusic, "overworld");
  EXPECT_FALSE(am->currentlyMutedForAds);

  am->playBattleMusic();
  e->loadScreen("Somewhere");
  e.frames(2);
  // Comparing the address shows that it is the same object, not a new one under the same name.
  EXPECT_EQ(e->scene().find("AudioManager(Clone)"), obj);
  EXPECT_TRUE(am->battleMusic->isPlaying());

  const auto state = am->stateJson();
  EXPECT_EQ(am->stateClass(), "AudioManager");
  EXPECT_EQ(state["currentMusic"], "battle");
  EXPECT_EQ(state["battleMusic"]["playing"], true);
  EXPECT_EQ(state["battleMusic"]["volume"], 1.0);
  // The boss track was started along with the battle track but is silent, so volume tells them
  // apart.
  EXPECT_EQ(state["bossMusic"]["volume"], 0.0);
  EXPECT_EQ(state["sfxSource"]["mute"], false);
}

// ---- synthesis ---------------------------------------------------------------------------

int peakOf(const tw::AudioClip& c) {
  // Takes all channels together and gives 0 for a clip with no samples. A sample of -32768 counts
  // as 32768, which fails the caller's upper limit just as 32767 does.
  int peak = 0;
  for (auto s : c.samples()) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST(SoundSynth, EveryClipIsWellFormedLoudAndUnclipped) {
  const SoundBank& bank = sharedSoundBank();
  // Catches a clip added to the bank without a cue or track in the tables above, and the reverse.
  EXPECT_EQ(bank.clips.size(), std::size(kEffectCues) + std::size(kMusicClips));
  for (auto& [name, clip] : bank.clips) {
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->sampleRate, 44100);
    // Effects are one channel heard on both sides; music is true stereo.
    const bool music = std::ranges::find(kMusicClips, name) != std::end(kMusicClips);
    EXPECT_EQ(clip->channels, music ? 2 : 1) << name;
    const int peak = peakOf(*clip);
    EXPECT_GT(peak, 4000) << name;  // music sits low under the effects; how loud is in MixLevels
    EXPECT_LT(peak, 32767) << name;
  }
  for (auto [cue, name] : kEffectCues) {
    const tw::ClipPtr clip = bank.get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GE(clip->seconds(), 0.05f) << name;
    EXPECT_LE(clip->seconds(), 1.2f) << name;
    // Enveloped: starts and ends at silence, so no click when it fires or is cut.
    EXPECT_LT(std::abs(int(clip->samples().front())), 100) << name;
    EXPECT_LT(std::abs(int(clip->samples().back())), 100) << name;
  }
  // Recognisably different: no two effect cues share their sound.
  for (std::size_t i = 0; i < std::size(kEffectCues); ++i)
    for (std::size_t j = i + 1; j < std::size(kEffectCues); ++j)
      EXPECT_NE(bank.get(kEffectCues[i].second)->samples(),
                bank.get(kEffectCues[j].second)->samples())
          << kEffectCues[i].second << " " << kEffectCues[j].second;
  EXPECT_EQ(bank.get("noSuchClip"), nullptr);
}

TEST(SoundSynth, MusicLoopsJoinWithoutAJumpAndFightTracksMatchInLength) {
  const SoundBank& bank = sharedSoundBank();
  for (const char* name : kMusicClips) {
    const tw::ClipPtr clip = bank.get(name);
    ASSERT_TRUE(clip) << name;
    // Long enough not to wear out: two sections, most of them 32 s before they repeat.
    EXPECT_GE(clip->seconds(), 16.0f) << name;
    EXPECT_LE(clip->seconds(), 40.0f) << name;
    const auto& s = clip->samples();
    const std::size_t n = s.size();
    // Samples are interleaved left and right, so the last frame is the final two values. With n =
    // 8, s[0] is compared with s[6] and s[1] with s[7]: each channel's end against its own start,
    // which is the step heard when the loop wraps.
    for (std::size_t ch = 0; ch < 2; ++ch) {
      EXPECT_LT(std::abs(int(s[ch]) - int(s[n - 2 + ch])), 1500) << name << " seam";
    }
  }
  const auto battle = bank.get("battleMusic"), boss = bank.get("bossMusic"),
             map = bank.get("mapMusic");
  for (const auto& track : {battle, boss, map}) {
    // 32 s at 120 bpm: sixteen bars of four beats, on one grid.
    EXPECT_EQ(track->frames(), 1411200u) << track->name;
    // 32 s at 44100 frames a second is 1411200 frames, and two channels make 2822400 samples.
    EXPECT_EQ(track->samples().size(), 1411200u * 2) << track->name;
  }
  // Equal lengths keep the three tracks aligned each time they loop, since they are started
  // together and switched by volume alone.
  EXPECT_EQ(battle->samples().size(), boss->samples().size());
  EXPECT_EQ(battle->samples().size(), map->samples().size());
  EXPECT_EQ(battle->seconds(), boss->seconds());
  EXPECT_NE(battle->samples(), boss->samples());
  EXPECT_NE(battle->samples(), map->samples());
}

// With silent audio, neither preparing the bank, firing each cue nor advancing time may create
// samples, yet every clip must still know its length.
TEST(SoundSynth, SilentRunSynthesisesNothingAndKeepsEveryLength) {
  TestEngine e;
  const SoundBank bank = makeSoundBank();  // not the shared one: other tests make its clips
  AudioManager am;
  am.setUp(e->audio(), bank);
  e->audio().prepare(bank.inPlayOrder());
  for (auto [cue, clip] : kEffectCues) (am.*cue)();
  for (Cue cue : kMusicCues) (am.*cue)();
  e->audio().advance(0.5f);
  // The last music cue is playMapMusic(), which keeps the whole fight group running, so the boss
  // track plays at volume 0.
  EXPECT_TRUE(am.bossMusic->isPlaying());  // what the driver's dump shows is all there
  for (auto& [name, clip] : bank.clips) {
    // seconds() on the next line is read while the clip is still unmade, so a length cannot depend
    // on its samples.
    EXPECT_FALSE(clip->made()) << name;
    EXPECT_GT(clip->seconds(), 0.05f) << name;
  }
  EXPECT_FLOAT_EQ(bank.get("battleMusic")->seconds(), 32.0f);
}

// Builds a second bank and compares it sample by sample with the shared one. Equal sizes plus each
// name being found mean that both hold the same set of clips.
TEST(SoundSynth, SynthesisIsDeterministic) {
  const SoundBank again = makeSoundBank();
  const SoundBank& first = sharedSoundBank();
  ASSERT_EQ(again.clips.size(), first.clips.size());
  for (auto& [name, clip] : first.clips) {
    ASSERT_TRUE(again.clips.contains(name)) << name;
    EXPECT_EQ(again.clips.at(name)->samples(), clip->samples()) << name;
  }
}

}  // namespace
