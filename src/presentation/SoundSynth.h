// Every sound of the game is made by code at start-up: short effect clips and looping music.
// Nothing is loaded from disk, so the build needs no audio assets and the output is the same
// on every run.
#pragma once

#include <map>
#include <string>

#include "platform/Audio.h"

struct SoundBank {
  std::map<std::string, tw::ClipPtr> clips;
  // The clip of that name; an unknown name logs once per call and gives null.
  tw::ClipPtr get(const std::string& name) const;
};

// One clip per effect cue (named like the cue's clip, e.g. "diceHit", "statAwareded") and
// the five music loops "bossMusic", "battleMusic", "mapMusic", "overworldMusic",
// "gambleMusic". The three fight loops share tempo, harmony and exact length so they can
// play together and be swapped by volume alone.
SoundBank synthesizeSounds();
