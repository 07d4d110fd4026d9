// The game's mix played as a fight plays it, through the real mixer and limiter: many
// rounds (roll, dice landing, a spell now and then, both strikes) over the fight music, or
// many bursts (several cues at once, the worst pile-ups a fight makes). What comes out is
// read as a listener's converter would: its true peak, and how hard the limiter worked.
#pragma once

#include <cstdint>
#include <vector>

struct SoundBank;

namespace mixrounds {

enum class Kind { Round, Burst };

struct Figures {
  std::vector<double> truePeakDb;   // each round's output, dBTP
  std::vector<double> reductionDb;  // each round's deepest limiter gain reduction, dB
  std::vector<double> inputPeakDb;  // each round's plain sum before the limiter, dBTP
  double loudness = -200;           // LUFS, integrated over the first rounds' output
  double phoneLoudness = -200;      // the same after the 150 Hz high-pass
};

// `count` rounds of that kind, drawn from `seed`, back to back over the fight music.
Figures play(const SoundBank& bank, Kind kind, int count, std::uint32_t seed);

// The p-th percentile (0..100) of the values, and the share (0..1) above a level.
double percentile(std::vector<double> values, double p);
double shareAbove(const std::vector<double>& values, double level);

}  // namespace mixrounds
