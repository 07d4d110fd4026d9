// Every sound of the game is made by code: short effect clips and looping music. Nothing is
// loaded from disk, so the build needs no audio assets and the output is the same on every
// run. A clip is made the first time its samples are asked for, so a silent run never
// synthesises anything and start-up waits for no sound.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct SoundBank {
  std::map<std::string, tw::ClipPtr> clips;
  // The clip of that name; an unknown name logs once per call and gives null.
  tw::ClipPtr get(const std::string& name) const;
  // Every clip, in the order a game first wants them: the effects (short), then the fight
  // tracks, then the other music.
  std::vector<tw::ClipPtr> inPlayOrder() const;
  // The effect clips alone, in that order: what a playing device makes ahead. A music track
  // is never held whole there: it streams, made a block at a time as it is heard (all five
  // whole would be 25 MiB of samples).
  std::vector<tw::ClipPtr> effects() const;
};

// One clip per effect cue (named like the cue's clip, e.g. "diceHit", "statAwareded") and
// the five music loops "bossMusic", "battleMusic", "mapMusic", "overworldMusic",
// "gambleMusic". The three fight loops share tempo, harmony and exact length so they can
// play together and be swapped by volume alone; they also stream, block by block, exactly as
// their whole samples. Costs nothing until samples are asked for.
SoundBank makeSoundBank();
