// The pieces effect recipes are drawn with: the mono buffer they draw into, and the
// shapes that recur across cues (knocks, impacts, thumps, bodies, bells).
#pragma once

#include <cstdint>
#include <vector>

#include "presentation/SynthKit.h"

namespace synth {

// The mono buffer a recipe draws into.
struct Fx {
  std::vector<float> buf;
  explicit Fx(float seconds) : buf(std::size_t(frames(seconds)), 0.0f) {}
  int size() const { return int(buf.size()); }
  void tone(float at, float dur, const Tone& t) {
    const int a = frames(at);
    if (a >= size()) return;
    renderTone(buf.data() + a, std::min(frames(dur), size() - a), t);
  }
  void hiss(float at, float dur, const Hiss& h) {
    const int a = frames(at);
    if (a >= size()) return;
    renderHiss(buf.data() + a, std::min(frames(dur), size() - a), h);
  }
  // Soft saturation: rounds the peaks off so the sound is denser (louder for its peak) and
  // its low notes grow harmonics a phone speaker plays. 0 leaves it as it is.
  void drive(float k) {
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::abs(v));
    if (k <= 0 || peak <= 0) return;
    const float norm = 1.0f / std::tanh(k);
    for (float& v : buf) v = std::tanh(k * v / peak) * norm * peak;
  }
  // Feedback echo inside the clip, for a sense of space on bells and chimes.
  void echo(float delay, float feedback) {
    const int d = frames(delay);
    for (int i = d; i < size(); ++i) buf[std::size_t(i)] += feedback * buf[std::size_t(i - d)];
  }
};

// Short woody knock: a few decaying inharmonic modes plus a tick of noise.
void knock(Fx& fx, float at, float hz, float gain, std::uint32_t seed, float length = 0.09f);
// An impact as an ear expects one: a burst of broad noise (the crack) over a pitched body
// where a phone speaker plays it, falling a little in pitch.
void impact(Fx& fx, float at, float bodyHz, float bodyTau, float crackHz, float crackTau,
            float gain, std::uint32_t seed);
// Low body hit with a falling pitch.
void thump(Fx& fx, float at, float fromHz, float hz, float tau, float gain, float length);
// The weight of a hit where a phone speaker still plays it: a short round tone in the
// 200-600 Hz band, falling a little.
void body(Fx& fx, float at, float hz, float tau, float gain);
// A bell or glass partial via FM; inharmonic ratios sound like glass or metal.
void bell(Fx& fx, float at, float hz, float ratio, float index, float tau, float gain,
          float length);

inline const Table& T(const Table Tables::*which) {
  return tables().*which;
}

}  // namespace synth
