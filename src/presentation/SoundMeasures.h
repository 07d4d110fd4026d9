// What a sound is like, beyond how loud: how noisy its spectrum is, and how far apart two
// sounds are as an ear would tell them. The mix report and the tests read these.
#pragma once

#include <cstdint>
#include <span>

namespace measures {

// Spectral flatness of the clip's average power spectrum over 100 Hz..16 kHz (geometric over
// arithmetic mean): 0 for a pure tone, 1 for white noise. Mono 16-bit at 44.1 kHz.
double flatness(std::span<const std::int16_t> mono);

// Time-aligned log-mel distance, in dB: both clips cut into 23 ms frames from their starts,
// 40 mel bands each (60 Hz..16 kHz, floored 80 dB under full scale), and the mean absolute
// difference over the cells either of them sounds in. Mono 16-bit at 44.1 kHz.
double logMelDistance(std::span<const std::int16_t> a, std::span<const std::int16_t> b);

}  // namespace measures
