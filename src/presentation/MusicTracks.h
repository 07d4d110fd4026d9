// The five looping music tracks, in stereo: "battleMusic", "bossMusic" and "mapMusic" share
// tempo, harmony and exact length so they can play together and be swapped by volume alone;
// "overworldMusic" and "gambleMusic" stand alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

struct MusicTrack {
  const char* name;
  int frames;                             // known without rendering
  std::vector<std::int16_t> (*render)();  // interleaved stereo, 44.1 kHz
  // `count` frames (at most the loop) from frame `from` on, wrapping at the loop point, into
  // `out`: exactly those samples of render(), made without holding the whole track.
  void (*renderBlock)(int from, int count, std::int16_t* out);
};

std::span<const MusicTrack> musicTracks();

}  // namespace synth
