/*
 * Builds a bank of clips keyed by name from the effect recipes and the music tracks, and hands
 * them out singly or as ordered lists. Clips are given functions that render their samples, so
 * makeSoundBank itself renders nothing. The lists follow the recipe and track tables, because the
 * map would sort by name.
 */
#include "presentation/SoundSynth.h"

#include "platform/Log.h"
#include "presentation/EffectCues.h"
#include "presentation/MusicTracks.h"

tw::ClipPtr SoundBank::get(const std::string& name) const {
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  tw::log::warn("SoundBank: no clip named '{}'", name);
  return nullptr;
}

std::vector<tw::ClipPtr> SoundBank::inPlayOrder() const {
  std::vector<tw::ClipPtr> out;
  // A name the bank lacks is passed over without the warning that get logs.
  auto take = [&](const char* name) {
    if (auto it = clips.find(name); it != clips.end()) out.push_back(it->second);
  };
  for (const synth::EffectRecipe& r : synth::effectRecipes()) take(r.name);
  for (const synth::MusicTrack& t : synth::musicTracks()) take(t.name);
  return out;
}

std::vector<tw::ClipPtr> SoundBank::effects() const {
  std::vector<tw::ClipPtr> out;
  for (const synth::EffectRecipe& r : synth::effectRecipes())
    if (auto it = clips.find(r.name); it != clips.end()) out.push_back(it->second);
  return out;
}

SoundBank makeSoundBank() {
  SoundBank bank;
  for (const synth::EffectRecipe& r : synth::effectRecipes()) {
    // The lambda keeps a reference to the recipe and may run much later, so the recipe table must
    // outlive the clips; the same holds for the tracks below.
    bank.clips[r.name] = std::make_shared<tw::AudioClip>(
        r.name, std::size_t(synth::effectFrames(r)), [&r] { return synth::renderEffect(r); }, 44100,
        1);
  }
  for (const synth::MusicTrack& t : synth::musicTracks()) {
    bank.clips[t.name] =
        std::make_shared<tw::AudioClip>(t.name, std::size_t(t.frames), t.render,
                                        [&t](std::size_t from, int count, std::int16_t* out) {
                                          t.renderBlock(int(from), count, out);
                                        });
  }
  return bank;
}
