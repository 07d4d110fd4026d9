// How loud a sound is, as a mixing engineer would read it: sample and true peak,
// loudness in LUFS (K-weighted, over the loudest 400 ms for a short effect, gated over the
// whole clip for music), the same after a 150 Hz high-pass (what a phone speaker leaves),
// and where the energy sits.
#pragma once

#include <cstdint>
#include <span>

namespace loudness {

struct Figures {
  double seconds = 0;
  double peakDb = -200;         // dBFS, sample peak
  double truePeakDb = -200;     // dBTP, between the samples too (4x oversampled)
  double loudness = -200;       // LUFS
  double phoneLoudness = -200;  // LUFS after the 150 Hz high-pass
  double phoneLoudest = -200;   // the same over its loudest 400 ms, whatever the window
  double below150 = 0;          // share of the energy below 150 Hz, 0..1
  double above5k = 0;           // share of the energy above 5 kHz, 0..1
  double above8k = 0;           // share of the energy above 8 kHz, 0..1
  double maxJump = 0;           // largest sample-to-sample step, in full scales
};

enum class Window { Loudest400ms, Whole };

// Interleaved 16-bit PCM at 44.1 kHz, stereo or mono (one channel heard on both sides,
// measured as that stereo would be).
Figures measure(std::span<const std::int16_t> pcm, int channels, Window window);

// Loudness of float stereo (full scale 1.0), same measure.
double loudnessOf(std::span<const float> left, std::span<const float> right, Window window,
                  bool phone);

}  // namespace loudness
