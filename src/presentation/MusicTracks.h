// The five looping music tracks, in stereo: "battleMusic", "bossMusic" and "mapMusic" share
// tempo, harmony and exact length so they can play together and be swapped by volume alone;
// "overworldMusic" and "gambleMusic" stand alone.
#pragma once

#include <span>

#include "platform/Audio.h"

namespace synth {

struct MusicTrack {
  const char* name;
  tw::ClipPtr (*render)();
};

std::span<const MusicTrack> musicTracks();

}  // namespace synth
