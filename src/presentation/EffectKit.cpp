#include "presentation/EffectKit.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Short woody knock: a few decaying inharmonic modes plus a tick of noise.
void knock(Fx& fx, float at, float hz, float gain, std::uint32_t seed, float length) {
  const float modes[3][3] = {{1.0f, 1.0f, 0.035f}, {2.32f, 0.5f, 0.018f}, {4.1f, 0.25f, 0.008f}};
  for (auto& m : modes) {
    fx.tone(at, length,
            Tone{.hz = hz * m[0],
                 .attack = 0.0005f,
                 .tau = m[2],
                 .release = 0.01f,
                 .gain = gain * m[1]});
  }
  fx.hiss(at, 0.03f,
          Hiss{.seed = seed,
               .mode = Hiss::High,
               .hz = 2000,
               .attack = 0.0005f,
               .tau = 0.006f,
               .release = 0.008f,
               .gain = gain * 1.1f});
}

// An impact as an ear expects one: a burst of broad noise (the crack) over a pitched body
// where a phone speaker plays it, falling a little in pitch.
void impact(Fx& fx, float at, float bodyHz, float bodyTau, float crackHz, float crackTau,
            float gain, std::uint32_t seed) {
  fx.tone(at, bodyTau * 5,
          Tone{.wave = tables().soft.data(),
               .hz = bodyHz,
               .fromHz = bodyHz * 1.5f,
               .glide = 0.015f,
               .attack = 0.0008f,
               .tau = bodyTau,
               .release = 0.02f,
               .gain = gain});
  fx.hiss(at, crackTau * 8,
          Hiss{.seed = seed,
               .mode = Hiss::Band,
               .hz = crackHz,
               .q = 0.5f,
               .attack = 0.0008f,
               .tau = crackTau * 1.5f,
               .release = 0.01f,
               .gain = gain * 1.5f});
  fx.hiss(at, crackTau * 3,
          Hiss{.seed = seed + 1000,
               .mode = Hiss::High,
               .hz = 3500,
               .lpHz = 12000,
               .attack = 0.0005f,
               .tau = crackTau * 0.6f,
               .release = 0.005f,
               .gain = gain * 0.9f});
}

// Low body hit with a falling pitch.
void thump(Fx& fx, float at, float fromHz, float hz, float tau, float gain, float length) {
  fx.tone(at, length,
          Tone{.hz = hz,
               .fromHz = fromHz,
               .glide = tau * 0.5f,
               .attack = 0.001f,
               .tau = tau,
               .release = 0.03f,
               .gain = gain});
}

// The weight of a hit where a phone speaker still plays it: a short round tone in the
// 200-600 Hz band, falling a little.
void body(Fx& fx, float at, float hz, float tau, float gain) {
  fx.tone(at, tau * 5,
          Tone{.wave = tables().soft.data(),
               .hz = hz,
               .fromHz = hz * 1.4f,
               .glide = 0.02f,
               .attack = 0.001f,
               .tau = tau,
               .release = 0.02f,
               .gain = gain});
}

// A bell or glass partial via FM; inharmonic ratios sound like glass or metal.
void bell(Fx& fx, float at, float hz, float ratio, float index, float tau, float gain,
          float length) {
  fx.tone(at, length,
          Tone{.hz = hz,
               .fmRatio = ratio,
               .fmIndex = index,
               .fmTau = tau * 0.6f,
               .attack = 0.001f,
               .tau = tau,
               .release = 0.05f,
               .gain = gain});
}

}  // namespace synth
