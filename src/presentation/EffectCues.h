// The effect cues: one recipe per cue's clip (named like the clip, e.g. "diceHit",
// "statAwareded"), each a short mono sound drawn with the signal kit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

struct Fx;  // the mono buffer a recipe draws into

// Where the loudest music peaks on a phone: LUFS over its loudest 400 ms after a 150 Hz
// high-pass. Every effect is levelled a margin above it, so each is heard over any track.
constexpr double kMusicPhoneLoudest = -20.8;

struct EffectRecipe {
  const char* name;
  float seconds;
  float margin;  // dB over kMusicPhoneLoudest, on the same measure, over its loudest 400 ms
  void (*make)(Fx&);
};

// Every cue: the spells' first, then the dice, the screens' and the fanfares'.
std::span<const EffectRecipe> effectRecipes();
std::span<const EffectRecipe> spellRecipes();
int effectFrames(const EffectRecipe& r);
// Mono, 44.1 kHz, effectFrames(r) frames.
std::vector<std::int16_t> renderEffect(const EffectRecipe& r);

}  // namespace synth
