// The effect cues: one recipe per cue's clip (named like the clip, e.g. "diceHit",
// "statAwareded"), each a short mono sound drawn with the signal kit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

struct Fx;  // the mono buffer a recipe draws into

struct EffectRecipe {
  const char* name;
  float seconds;
  float loudness;  // LUFS on a phone (after a 150 Hz high-pass), over its loudest 400 ms
  void (*make)(Fx&);
};

std::span<const EffectRecipe> effectRecipes();
int effectFrames(const EffectRecipe& r);
// Mono, 44.1 kHz, effectFrames(r) frames.
std::vector<std::int16_t> renderEffect(const EffectRecipe& r);

}  // namespace synth
