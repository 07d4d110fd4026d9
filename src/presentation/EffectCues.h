// The effect cues: one recipe per cue's clip (named like the clip, e.g. "diceHit",
// "statAwareded"), each a short mono sound drawn with the signal kit.
#pragma once

#include <span>

#include "platform/Audio.h"

namespace synth {

struct Fx;  // the mono buffer a recipe draws into

struct EffectRecipe {
  const char* name;
  float seconds;
  float level;  // output peak relative to full scale
  void (*make)(Fx&);
};

std::span<const EffectRecipe> effectRecipes();
tw::ClipPtr renderEffect(const EffectRecipe& r);

}  // namespace synth
