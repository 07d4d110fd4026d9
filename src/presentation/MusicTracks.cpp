// Music renders in stereo into circular buffers so every loop wraps onto its own start
// without a seam. Repeating material (drum bars, the accompaniment of a chord) is rendered
// once and tiled, which keeps synthesis fast. A block of a track is made by the same recipe
// into a window of it: only the voices that reach the window are rendered, and they are
// summed in the same order, so the block holds exactly the samples of the whole render.
#include "presentation/MusicTracks.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "presentation/SynthKit.h"

namespace synth {

namespace {

// Where voices are mixed. A looping mix wraps writes past its end onto its start. A mix holds
// the window [lo, lo + len) of itself (wrapping past its end too when it loops); writes
// outside the window are dropped.
struct Mix {
  int n;
  bool wrap;
  int lo, len;
  Mix(int frames, bool loops, int from, int count) : n(frames), wrap(loops), lo(from), len(count) {}
  virtual ~Mix() = default;

  // Mixes a voice of `count` frames placed at `at`; the source holds frames [origin, ...) of
  // it, at least those that land in the window (see widen).
  void add(const float* src, int count, int at, float gl, float gr, int origin = 0) {
    add2(src, src, count, at, gl, gr, origin);
  }
  void add2(const float* sl, const float* sr, int count, int at, float gl, float gr,
            int origin = 0) {
    runs(count, at, [&](int src, int idx, int m) {
      addRun(sl + (src - origin), sr + (src - origin), m, idx, gl, gr);
    });
  }
  // Widens [lo, hi) to the frames of a voice of `count` frames placed at `at` that land in the
  // window: only those are rendered (none, when it stays empty).
  void widen(int count, int at, int& lo, int& hi) const {
    runs(count, at, [&](int src, int, int m) {
      lo = std::min(lo, src);
      hi = std::max(hi, src + m);
    });
  }
  bool reaches(int count, int at) const {
    int lo = count, hi = 0;
    widen(count, at, lo, hi);
    return lo < hi;
  }
  void addMix(const struct Part& o, int at, float gain = 1);

  // Calls f(offset into the source, index into the window, frames) for each run of `count`
  // frames placed at `at` that lands in the window.
  template <class F>
  void runs(int count, int at, F f) const {
    auto clip = [&](int src, int pos, int m, int a, int b, int shift) {
      const int s = std::max(pos, a), e = std::min(pos + m, b);
      if (s < e) f(src + s - pos, s + shift, e - s);
    };
    auto piece = [&](int src, int pos, int m) {
      clip(src, pos, m, lo, std::min(lo + len, n), -lo);
      if (lo + len > n) clip(src, pos, m, 0, lo + len - n, n - lo);
    };
    if (wrap) {
      at %= n;
      for (int src = 0; count > 0; at = 0) {
        const int m = std::min(count, n - at);
        piece(src, at, m);
        src += m;
        count -= m;
      }
    } else if (at < n) {
      piece(0, at, std::min(count, n - at));
    }
  }

 protected:
  // Adds m frames at `idx` of the window.
  virtual void addRun(const float* sl, const float* sr, int m, int idx, float gl, float gr) = 0;
};

// A short float mix: one drum bar, one chord's accompaniment.
struct Part : Mix {
  std::vector<float> l, r;
  Part(int frames, bool loops, int from, int count)
      : Mix(frames, loops, from, count), l(std::size_t(count)), r(std::size_t(count)) {}

 protected:
  void addRun(const float* sl, const float* sr, int m, int idx, float gl, float gr) override {
    float* dl = l.data() + idx;
    float* dr = r.data() + idx;
    for (int i = 0; i < m; ++i) {
      dl[i] += sl[i] * gl;
      dr[i] += sr[i] * gr;
    }
  }
};

// The part's window, placed at `at`; outside it the part is not needed here.
void Mix::addMix(const Part& o, int at, float gain) {
  const int first = std::min(o.len, o.n - o.lo);
  add2(o.l.data(), o.r.data(), first, at + o.lo, gain, gain);
  if (first < o.len) add2(o.l.data() + first, o.r.data() + first, o.len - first, at, gain, gain);
}

// A loop (or a window of it), straight into interleaved 16-bit stereo at its final level:
// each voice is scaled and rounded as it goes in, so no full-length float buffer exists.
struct Track : Mix {
  float level = 1;  // full scale per unit of mixed signal, set by the recipe
  std::vector<std::int16_t> pcm;
  Track(int frames, int from, int count)
      : Mix(frames, true, from, count), pcm(std::size_t(count) * 2) {}

 protected:
  void addRun(const float* sl, const float* sr, int m, int idx, float gl, float gr) override {
    std::int16_t* d = pcm.data() + std::size_t(idx) * 2;
    const float kl = gl * level * 32767.0f, kr = gr * level * 32767.0f;
    auto sum = [](std::int16_t a, float x) {
      // Round by truncating a positive offset value, then keep inside 16 bits.
      const int v = int(a) + int(x + 32768.5f) - 32768;
      return std::int16_t(std::clamp(v, -32767, 32767));
    };
    for (int i = 0; i < m; ++i) {
      d[2 * i] = sum(d[2 * i], sl[i] * kl);
      d[2 * i + 1] = sum(d[2 * i + 1], sr[i] * kr);
    }
  }
};

struct Grid {
  int beat;         // frames per beat
  int beatsPerBar;  // meter
  int bars;
  int bar() const { return beat * beatsPerBar; }
  int length() const { return bar() * bars; }
  int at(float beats) const { return int(std::lround(double(beats) * beat)); }
  float seconds(float beats) const { return beats * float(beat) / kRate; }
};

// A zeroed per-thread work buffer for the part of one voice a window needs; reused so notes
// cost no allocation.
float* scratch(int n, int slot = 0) {
  thread_local std::vector<float> bufs[2];
  auto& buf = bufs[slot];
  if (buf.size() < std::size_t(n)) buf.resize(std::size_t(n));
  std::fill_n(buf.begin(), n, 0.0f);
  return buf.data();
}

// Renders a voice and mixes it, panned (-1 left .. 1 right), at a beat position.
void place(Mix& m, const Grid& g, float beat, float seconds, float pan, const auto& voice,
           auto render) {
  const int n = frames(seconds), at = g.at(beat);
  int lo = n, hi = 0;
  m.widen(n, at, lo, hi);
  if (lo >= hi) return;
  float* buf = scratch(hi - lo);
  render(buf, n, voice, lo, hi);
  const float angle = (pan + 1) * 0.25f * kPi;
  m.add(buf, n, at, std::cos(angle) * 1.41421f, std::sin(angle) * 1.41421f, lo);
}
void note(Mix& m, const Grid& g, float beat, float seconds, float pan, const Tone& t) {
  place(m, g, beat, seconds, pan, t, renderTone);
}
void noise(Mix& m, const Grid& g, float beat, float seconds, float pan, const Hiss& h) {
  place(m, g, beat, seconds, pan, h, renderHiss);
}

// Melody note: beat position, length in beats, MIDI pitch.
struct N {
  float at, len, pitch;
};

// A melody line with a quiet ping-pong echo on either side; placed `shift` beats later and
// `transpose` semitones away when a second section takes the tune up again.
void melody(Mix& m, const Grid& g, std::initializer_list<N> line, Tone t, float tailSeconds,
            float echoBeats = 0.75f, float shift = 0, float transpose = 0) {
  for (const N& nt : line) {
    t.hz = mtof(nt.pitch + transpose);
    const float secs = g.seconds(nt.len) + tailSeconds;
    const int n = frames(secs);
    const int at = g.at(nt.at + shift);
    t.release = std::min(tailSeconds, secs * 0.5f);
    // The note and its echoes, each rendered only as far as the window needs it: one render
    // spanning both ends of a long note would hold all of it.
    const struct {
      int at;
      float gl, gr;
    } copies[3] = {{at, 1.0f, 1.0f},
                   {at + g.at(echoBeats), 0.32f, 0.08f},
                   {at + g.at(2 * echoBeats), 0.04f, 0.16f}};
    for (int k = 0; k < (echoBeats > 0 ? 3 : 1); ++k) {
      int lo = n, hi = 0;
      m.widen(n, copies[k].at, lo, hi);
      if (lo >= hi) continue;
      float* buf = scratch(hi - lo);
      renderTone(buf, n, t, lo, hi);
      m.add(buf, n, copies[k].at, copies[k].gl, copies[k].gr, lo);
    }
  }
}

// Drums.
void kick(Mix& m, const Grid& g, float beat, float gain, float low = 48) {
  note(m, g, beat, 0.35f, 0,
       Tone{.hz = low,
            .fromHz = 150,
            .glide = 0.025f,
            .attack = 0.001f,
            .tau = 0.12f,
            .release = 0.05f,
            .gain = gain * 0.8f});
  // The knock of the beater, where a phone speaker still plays it.
  note(m, g, beat, 0.12f, 0,
       Tone{.wave = tables().soft.data(),
            .hz = 170,
            .fromHz = 260,
            .glide = 0.01f,
            .attack = 0.001f,
            .tau = 0.025f,
            .release = 0.02f,
            .gain = gain * 0.45f});
  noise(m, g, beat, 0.02f, 0,
        Hiss{.seed = 61,
             .mode = Hiss::Low,
             .hz = 3000,
             .attack = 0.0005f,
             .tau = 0.003f,
             .release = 0.005f,
             .gain = gain * 0.5f});
}
void snare(Mix& m, const Grid& g, float beat, float gain, std::uint32_t seed = 62) {
  note(m, g, beat, 0.15f, 0,
       Tone{.hz = 180,
            .fromHz = 230,
            .glide = 0.01f,
            .attack = 0.001f,
            .tau = 0.05f,
            .gain = gain * 0.6f});
  noise(m, g, beat, 0.22f, 0.1f,
        Hiss{.seed = seed,
             .mode = Hiss::High,
             .hz = 1500,
             .attack = 0.001f,
             .tau = 0.07f,
             .gain = gain});
}
void hat(Mix& m, const Grid& g, float beat, float gain, float tau = 0.025f,
         std::uint32_t seed = 63) {
  noise(m, g, beat, tau * 4 + 0.02f, 0.35f,
        Hiss{.seed = seed,
             .mode = Hiss::High,
             .hz = 7500,
             .attack = 0.0005f,
             .tau = tau,
             .gain = gain});
}
void tom(Mix& m, const Grid& g, float beat, float hz, float gain, float pan) {
  note(m, g, beat, 0.5f, pan,
       Tone{.hz = hz,
            .fromHz = hz * 1.5f,
            .glide = 0.04f,
            .attack = 0.001f,
            .tau = 0.18f,
            .gain = gain});
}

// A sustained chord: each note twice, slightly detuned, one copy per side. One envelope and
// one filter per side for the whole chord keep this cheap, as pads are the longest voices.
void pad(Mix& m, const Grid& g, float beat, float seconds, std::initializer_list<float> chord,
         const float* wave, float lpHz, float gain, float attack = 0.08f) {
  constexpr int kMaxNotes = 4;
  const int n = frames(seconds);
  const int at = g.at(beat);
  int lo = n, hi = 0;
  m.widen(n, at, lo, hi);
  if (lo >= hi) return;
  float* outL = scratch(hi - lo, 0);
  float* outR = scratch(hi - lo, 1);
  const Env env(attack, 0, 1, 0.3f, n);
  std::uint32_t ph[2][kMaxNotes] = {}, inc[2][kMaxNotes] = {};
  int count = 0;
  for (float p : chord) {
    if (count == kMaxNotes) break;
    inc[0][count] = incFor(mtof(p) * 0.9975f);
    inc[1][count] = incFor(mtof(p) * 1.0025f);
    ph[1][count] = std::uint32_t(count + 1) * 0x51ed2700u;  // spread the start phases
    ++count;
  }
  const bool lp = lpHz > 0;
  const float a = lp ? onePoleCoeff(lpHz) : 1.0f;
  float* outs[2] = {outL, outR};
  for (int side = 0; side < 2; ++side) {
    float* out = outs[side];
    float z1 = 0, z2 = 0;
    float g0 = env.at(0) * gain;
    for (int b = 0; b < hi; b += kBlock) {
      const int len = std::min(kBlock, n - b);
      const float g1 = env.at(b + len) * gain;
      const float step = (g1 - g0) / float(len);
      float gg = g0;
      float blk[kBlock];
      for (int i = b; i < b + len; ++i) {
        float y = 0;
        for (int k = 0; k < count; ++k) {
          y += lookup(wave, ph[side][k]);
          ph[side][k] += inc[side][k];
        }
        if (lp) {
          z1 += a * (y - z1);
          z2 += a * (z1 - z2);
          y = z2;
        }
        blk[i - b] = y * gg;
        gg += step;
      }
      for (int i = std::max(b, lo); i < std::min(b + len, hi); ++i) out[i - lo] = blk[i - b];
      g0 = g1;
    }
  }
  // Mostly apart, a little of each side in the other so it does not sound hollow.
  m.add2(outL, outR, n, at, 0.85f, 0.85f, lo);
  m.add2(outR, outL, n, at, 0.3f, 0.3f, lo);
}

// Plucked string or synth pluck: bright attack closing quickly.
Tone pluck(float pitch, float gain, float bright = 4000, float tau = 0.18f) {
  return Tone{.wave = tables().saw.data(),
              .hz = mtof(pitch),
              .lpHz = bright,
              .lpToHz = bright * 0.15f,
              .attack = 0.002f,
              .tau = tau,
              .release = 0.04f,
              .gain = gain};
}

struct Chord {
  float bass;
  std::array<float, 3> tones;
};

// The fight tracks share this grid: 120 bpm, 4/4, sixteen bars in A minor, in two sections
// of eight over the same chords (the tune comes back in another register and the drums
// change), so a loop runs 32 s before it repeats.
const Grid kFightGrid{kRate / 2, 4, 16};
const Grid kOverworldGrid{kRate * 2 / 3, 3, 16};  // 90 bpm waltz, two sections of eight bars
const Grid kGambleGrid{kRate * 3 / 5, 4, 8};      // 100 bpm swing, two sections of four bars
constexpr float kFightSection = 32, kOverworldSection = 24, kGambleSection = 16;  // beats

// Each track's level (full scale per unit of its mixed signal), set by its loudest moment on a
// phone (its loudest 400 ms after the 150 Hz high-pass), at or just under the level every
// effect is measured against: a steady track plays louder over its loop than a jumpy one
// with the same peak moment, and no cue is lost under it. The fight tracks need not reach
// it: in a fight the cues carry the level.
constexpr float kBattleLevel = 0.22909f, kBossLevel = 0.25058f, kMapLevel = 0.27970f,
                kOverworldLevel = 0.33247f, kGambleLevel = 0.35126f;
const Chord kAm{45, {57, 60, 64}}, kF{41, {53, 57, 60}}, kC{48, {55, 60, 64}}, kG{43, {55, 59, 62}},
    kE{40, {56, 59, 64}};
const Chord* const kFightChords[16] = {&kAm, &kF, &kC, &kG, &kAm, &kF, &kG, &kE,
                                       &kAm, &kF, &kC, &kG, &kAm, &kF, &kG, &kE};

// Lays one part per distinct chord along the grid, rendering each only once, and only as
// much of it as the track's window reaches.
template <class Make>
void perChord(Track& track, const Grid& g, const Chord* const* chords, float tailSeconds,
              Make make) {
  const int n = g.bar() + frames(tailSeconds);
  std::vector<const Chord*> done;
  for (int b = 0; b < g.bars; ++b) {
    const Chord* c = chords[b];
    if (std::find(done.begin(), done.end(), c) != done.end()) continue;
    done.push_back(c);
    int from = n, to = 0;
    for (int k = b; k < g.bars; ++k) {
      if (chords[k] != c) continue;
      track.runs(n, k * g.bar(), [&](int src, int, int m) {
        from = std::min(from, src);
        to = std::max(to, src + m);
      });
    }
    if (from >= to) continue;
    Part part(n, false, from, to - from);
    make(part, *c);
    for (int k = b; k < g.bars; ++k)
      if (chords[k] == c) track.addMix(part, k * g.bar());
  }
}

// One drum bar rendered once and repeated along the loop (or bars [first, last) of it); the
// loop is whole bars, so the window of the track is the same window of the bar.
template <class Make>
void drumLoop(Track& track, const Grid& g, Make make, int first = 0, int last = -1) {
  const bool whole = track.len >= g.bar();
  Part bar(g.bar(), true, whole ? 0 : track.lo % g.bar(), whole ? g.bar() : track.len);
  make(bar);
  for (int b = first; b < (last < 0 ? g.bars : last); ++b) track.addMix(bar, b * g.bar());
}

void battleTrack(Track& t) {
  const Grid& g = kFightGrid;
  t.level = kBattleLevel;
  drumLoop(t, g, [&](Part& m) {
    for (float b : {0.f, 1.5f, 2.f, 2.75f}) kick(m, g, b, 1.0f);
    for (float b : {1.f, 3.f}) snare(m, g, b, 0.55f);
    for (int k = 0; k < 8; ++k) hat(m, g, 0.5f * float(k), k % 2 ? 0.22f : 0.12f);
  });
  // Fill into the loop point.
  for (float end : {31.f, 63.f})
    for (float b : {0.f, 0.25f, 0.5f, 0.75f}) snare(t, g, end + b, 0.2f + 0.24f * b, 64);
  // The second section drives harder: sixteenth hats and an offbeat kick.
  drumLoop(
      t, g,
      [&](Part& m) {
        for (int k = 0; k < 16; ++k)
          if (k % 2) hat(m, g, 0.25f * float(k), 0.08f, 0.015f, 71);
        kick(m, g, 3.5f, 0.6f);
      },
      8, 16);
  perChord(t, g, kFightChords, 0.4f, [&](Part& m, const Chord& c) {
    // Driving eighth-note bass with octave kicks on the offbeats.
    for (int k = 0; k < 8; ++k) {
      note(m, g, 0.5f * float(k), 0.26f, 0,
           pluck(c.bass + (k % 2 ? 12.f : 0.f), 0.55f, 1800, 0.12f));
    }
    pad(m, g, 0, g.seconds(4), {c.tones[0], c.tones[1], c.tones[2]}, tables().saw.data(), 1400,
        0.07f);
  });
  const std::initializer_list<N> tune = {
      {0, 1, 69},     {1, .5, 72},   {1.5, .5, 76},  {2, 1.5, 81},   {3.5, .5, 79}, {4, 1, 77},
      {5, .5, 76},    {5.5, .5, 72}, {6, 2, 69},     {8, .5, 67},    {8.5, .5, 72}, {9, 1, 76},
      {10, 1, 79},    {11, 1, 76},   {12, 1.5, 74},  {13.5, .5, 71}, {14, 2, 67},   {16, .5, 69},
      {16.5, .5, 72}, {17, .5, 76},  {17.5, .5, 81}, {18, 1, 84},    {19, .5, 83},  {19.5, .5, 81},
      {20, 1, 81},    {21, 1, 77},   {22, 1, 72},    {23, 1, 77},    {24, 1.5, 79}, {25.5, .5, 74},
      {26, 1, 71},    {27, 1, 74},   {28, 2, 76},    {30, 1, 80},    {31, 1, 83}};
  Tone lead = Tone{.wave = tables().square.data(),
                   .vibHz = 5.5f,
                   .vibDepth = 0.004f,
                   .lpHz = 3200,
                   .attack = 0.01f,
                   .tau = 0.6f,
                   .sustain = 0.5f,
                   .gain = 0.16f};
  melody(t, g, tune, lead, 0.08f, 0.75f);
  // The second section: the tune an octave down, warmer, under the harder drums.
  lead.gain *= 1.2f;
  melody(t, g, tune, lead, 0.08f, 0.75f, kFightSection, -12);
}

void bossTrack(Track& t) {
  const Grid& g = kFightGrid;
  t.level = kBossLevel;
  drumLoop(t, g, [&](Part& m) {
    // Half-time and heavy: deep kicks, one big snare, toms rolling into the next bar.
    for (float b : {0.f, 0.75f, 1.5f, 3.5f}) kick(m, g, b, 0.6f, 58);
    snare(m, g, 2, 0.65f, 65);
    tom(m, g, 3.f, 165, 0.35f, -0.4f);
    tom(m, g, 3.25f, 135, 0.35f, 0.0f);
    tom(m, g, 3.75f, 110, 0.4f, 0.4f);
    for (int k = 0; k < 4; ++k) hat(m, g, float(k) + 0.5f, 0.1f, 0.05f, 66);
  });
  // The second section marches: a snare on every beat's off, quietly.
  drumLoop(
      t, g,
      [&](Part& m) {
        for (int k = 0; k < 4; ++k) snare(m, g, float(k) + 0.5f, 0.18f, 72);
      },
      8, 16);
  perChord(t, g, kFightChords, 0.5f, [&](Part& m, const Chord& c) {
    // A drone on the root, its weight in the low mids where a phone speaker still plays it
    // (the octave below would be felt only on headphones), and dark, close chords.
    note(m, g, 0, g.seconds(4) + 0.2f, 0,
         Tone{.wave = tables().saw.data(),
              .hz = mtof(c.bass),
              .lpHz = 900,
              .attack = 0.02f,
              .tau = 0,
              .release = 0.2f,
              .gain = 0.25f});
    for (int k = 0; k < 8; ++k)
      note(m, g, 0.5f * float(k), 0.2f, 0, pluck(c.bass + 12, 0.28f, 1400, 0.09f));
    pad(m, g, 0, g.seconds(4), {c.tones[0] - 12, c.tones[1] - 12, c.tones[2] - 12},
        tables().reed.data(), 700, 0.08f, 0.15f);
    // A tolling bell on the chord root.
    note(m, g, 0, 1.6f, -0.3f,
         Tone{.hz = mtof(c.bass + 24),
              .fmRatio = 1.4f,
              .fmIndex = 2.5f,
              .fmTau = 0.5f,
              .attack = 0.002f,
              .tau = 0.7f,
              .release = 0.3f,
              .gain = 0.12f});
  });
  const std::initializer_list<N> tune = {
      {0, 2, 57},  {2, 1.5, 64}, {3.5, .5, 65}, {4, 2, 64},  {6, 2, 60},  {8, 2, 55},  {10, 1, 60},
      {11, 1, 64}, {12, 2, 62},  {14, 2, 59},   {16, 2, 57}, {18, 1, 64}, {19, 1, 65}, {20, 2, 69},
      {22, 2, 65}, {24, 2, 67},  {26, 2, 62},   {28, 2, 64}, {30, 2, 56}};
  Tone lead = Tone{.wave = tables().saw.data(),
                   .vibHz = 4.5f,
                   .vibDepth = 0.005f,
                   .lpHz = 500,
                   .lpToHz = 1400,
                   .attack = 0.06f,
                   .tau = 0,
                   .gain = 0.22f};
  melody(t, g, tune, lead, 0.15f, 0);
  // The second section: the tune an octave up, a lament over the same chords.
  lead.gain *= 0.6f;
  melody(t, g, tune, lead, 0.15f, 0, kFightSection, 12);
}

void mapTrack(Track& t) {
  const Grid& g = kFightGrid;
  t.level = kMapLevel;
  drumLoop(t, g, [&](Part& m) {
    // Light kit: soft kick, rim on the backbeat, shaker eighths.
    for (float b : {0.f, 2.f}) kick(m, g, b, 0.55f, 55);
    kick(m, g, 2.5f, 0.3f, 55);
    for (float b : {1.f, 3.f}) {
      note(m, g, b, 0.06f, -0.2f,
           Tone{.hz = 1700, .attack = 0.0005f, .tau = 0.012f, .release = 0.01f, .gain = 0.3f});
    }
    for (int k = 0; k < 8; ++k) {
      noise(m, g, 0.5f * float(k), 0.1f, 0.4f,
            Hiss{.seed = 67,
                 .mode = Hiss::Band,
                 .hz = 6500,
                 .q = 1.2f,
                 .attack = 0.012f,
                 .tau = 0.03f,
                 .gain = k % 2 ? 0.35f : 0.21f});
    }
  });
  // The second section: a tambourine on the backbeat.
  drumLoop(
      t, g,
      [&](Part& m) {
        for (float b : {1.f, 3.f}) {
          noise(m, g, b, 0.15f, -0.3f,
                Hiss{.seed = 73,
                     .mode = Hiss::Band,
                     .hz = 8000,
                     .q = 1.5f,
                     .attack = 0.002f,
                     .tau = 0.05f,
                     .gain = 0.3f});
        }
      },
      8, 16);
  perChord(t, g, kFightChords, 0.4f, [&](Part& m, const Chord& c) {
    // Round bass on 1 and 3, held to the next so the floor under the tune never drops out,
    // all of it in the lowest octave so no chord's bass is louder than another's; and a
    // plucked arpeggio running up and down the chord.
    for (float b : {0.f, 2.f}) {
      note(m, g, b, 1.0f, 0,
           Tone{.wave = tables().soft.data(),
                .hz = mtof(c.bass > 45 ? c.bass - 12 : c.bass),
                .attack = 0.005f,
                .tau = 0.6f,
                .sustain = 0.4f,
                .release = 0.1f,
                .gain = 0.6f});
    }
    // A soft bed of the chord under it all: the map's steady air, with no edge to stand out.
    pad(m, g, 0, g.seconds(4), {c.tones[0], c.tones[1], c.tones[2]}, tables().soft.data(), 1600,
        0.08f, 0.4f);
    const float up[8] = {c.tones[0], c.tones[1], c.tones[2],      c.tones[0] + 12,
                         c.tones[2], c.tones[1], c.tones[0] + 12, c.tones[1] + 12};
    for (int k = 0; k < 8; ++k) {
      note(m, g, 0.5f * float(k), 0.35f, k % 2 ? 0.35f : -0.35f,
           pluck(up[k] + 12, 0.22f, 3500, 0.15f));
    }
  });
  const std::initializer_list<N> tune = {
      {0, 1.5, 76}, {1.5, .5, 74}, {2, 1, 72},  {3, 1, 76},    {4, 1.5, 77},   {5.5, .5, 76},
      {6, 2, 72},   {8, 1, 76},    {9, 1, 79},  {10, 1, 76},   {11, 1, 72},    {12, 3, 74},
      {15, 1, 71},  {16, 1, 72},   {17, 1, 76}, {18, 1.5, 81}, {19.5, .5, 79}, {20, 1, 77},
      {21, 1, 81},  {22, 1, 79},   {23, 1, 77}, {24, 1.5, 74}, {25.5, .5, 76}, {26, 2, 79},
      {28, 2, 76},  {30, 1, 71},   {31, 1, 68}};
  Tone lead = Tone{.wave = tables().soft.data(),
                   .vibHz = 5,
                   .vibDepth = 0.005f,
                   .attack = 0.04f,
                   .tau = 0.8f,
                   .sustain = 0.6f,
                   .gain = 0.24f};
  melody(t, g, tune, lead, 0.1f, 0.75f);
  // The second section: the tune an octave down, like a second voice taking it over.
  lead.gain *= 1.0f;
  melody(t, g, tune, lead, 0.1f, 0.75f, kFightSection, -12);
}

void overworldTrack(Track& t) {
  // 90 bpm waltz in F major: harp, soft pad, flute.
  const Grid& g = kOverworldGrid;
  const Chord F{41, {53, 57, 60}}, Dm{38, {53, 57, 62}}, Bb{46, {53, 58, 62}}, C{48, {52, 55, 60}},
      Am{45, {52, 57, 60}};
  const Chord* const chords[16] = {&F, &Dm, &Bb, &C, &F, &Am, &Bb, &C,
                                   &F, &Dm, &Bb, &C, &F, &Am, &Bb, &C};
  t.level = kOverworldLevel;
  // Air on top: a soft brushed shaker on every beat, stronger on the one.
  drumLoop(t, g, [&](Part& m) {
    for (int k = 0; k < 6; ++k) {
      noise(m, g, 0.5f * float(k), 0.12f, 0.3f,
            Hiss{.seed = 70,
                 .mode = Hiss::High,
                 .hz = 7000,
                 .attack = 0.01f,
                 .tau = 0.035f,
                 .gain = k == 0 ? 0.26f : (k % 2 ? 0.14f : 0.2f)});
    }
  });
  perChord(t, g, chords, 0.6f, [&](Part& m, const Chord& c) {
    // The bass held through the bar, in the lowest octave, so the waltz floats on it evenly.
    note(m, g, 0, g.seconds(3) + 0.1f, 0,
         Tone{.wave = tables().soft.data(),
              .hz = mtof(c.bass > 45 ? c.bass - 12 : c.bass),
              .attack = 0.01f,
              .tau = 0.8f,
              .sustain = 0.4f,
              .release = 0.2f,
              .gain = 0.5f});
    const float harp[6] = {c.tones[0] + 12, c.tones[1] + 12, c.tones[2] + 12,
                           c.tones[0] + 24, c.tones[2] + 12, c.tones[1] + 12};
    for (int k = 0; k < 6; ++k) {
      note(m, g, 0.5f * float(k), 0.9f, -0.6f + 0.24f * float(k),
           Tone{.hz = mtof(harp[k]),
                .fmRatio = 2,
                .fmIndex = 1.2f,
                .fmTau = 0.08f,
                .attack = 0.002f,
                .tau = 0.35f,
                .release = 0.1f,
                .gain = 0.16f});
    }
    pad(m, g, 0, g.seconds(3), {c.tones[0], c.tones[1], c.tones[2]}, tables().soft.data(), 0, 0.05f,
        0.3f);
  });
  const std::initializer_list<N> tune = {
      {0, 1, 72},  {1, 1, 69},  {2, 1, 72},  {3, 2, 74},  {5, 1, 77},  {6, 1.5, 77}, {7.5, .5, 74},
      {8, 1, 70},  {9, 2, 72},  {11, 1, 67}, {12, 1, 69}, {13, 1, 72}, {14, 1, 77},  {15, 2, 76},
      {17, 1, 72}, {18, 1, 74}, {19, 1, 77}, {20, 1, 74}, {21, 2, 72}, {23, 1, 67}};
  Tone lead = Tone{.wave = tables().soft.data(),
                   .vibHz = 5,
                   .vibDepth = 0.006f,
                   .attack = 0.06f,
                   .tau = 1.0f,
                   .sustain = 0.6f,
                   .gain = 0.18f};
  melody(t, g, tune, lead, 0.15f, 1.0f);
  // The second section: the tune an octave up, a flute high over the harp.
  lead.gain *= 0.75f;
  melody(t, g, tune, lead, 0.15f, 1.0f, kOverworldSection, 12);
}

void gambleTrack(Track& t) {
  // 100 bpm swing in C: ii-V-I-VI turnaround, walking bass, ride, marimba riff.
  const Grid& g = kGambleGrid;
  t.level = kGambleLevel;
  constexpr float kSwing = 2.0f / 3.0f;
  drumLoop(t, g, [&](Part& m) {
    for (float b : {0.f, 1.f, 1 + kSwing, 2.f, 3.f, 3 + kSwing}) {
      noise(m, g, b, 0.35f, 0.4f,
            Hiss{.seed = 68,
                 .mode = Hiss::High,
                 .hz = 6000,
                 .attack = 0.0005f,
                 .tau = 0.09f,
                 .gain = 0.16f});
      note(m, g, b, 0.3f, 0.4f,
           Tone{.hz = 3100,
                .fmRatio = 1.47f,
                .fmIndex = 1.5f,
                .attack = 0.0005f,
                .tau = 0.12f,
                .gain = 0.03f});
    }
    for (float b : {1.f, 3.f}) hat(m, g, b, 0.12f, 0.02f, 69);
    kick(m, g, 0, 0.4f, 55);
    kick(m, g, 2 + kSwing, 0.3f, 55);
  });
  // The bass walks the turnaround twice, the second time on other steps of the chords. Its
  // top notes are played softer (half a dB a step above A2): up there a phone speaker plays
  // them in full, and they would poke out of the line.
  const float walk[32] = {38, 41, 45, 48, 43, 47, 50, 47, 36, 40, 43, 45, 45, 49, 52, 51,
                          38, 45, 41, 45, 43, 50, 47, 44, 36, 43, 40, 43, 45, 52, 49, 51};
  for (int k = 0; k < 32; ++k) {
    note(t, g, float(k), 0.65f, 0,
         Tone{.wave = tables().soft.data(),
              .hz = mtof(walk[k]),
              .lpHz = 900,
              .attack = 0.004f,
              .tau = 0.3f,
              .release = 0.08f,
              .gain = 0.65f * std::pow(10.0f, -0.025f * std::max(0.0f, walk[k] - 45))});
  }
  const std::array<float, 3> comp[4] = {{53, 57, 60}, {53, 59, 62}, {52, 55, 59}, {55, 61, 64}};
  for (int b = 0; b < 8; ++b) {
    for (float at : {1.f, 2 + kSwing}) {
      for (float p : comp[b % 4]) {
        note(t, g, float(b * 4) + at, 0.5f, -0.3f,
             Tone{.hz = mtof(p),
                  .fmRatio = 1,
                  .fmIndex = 1.2f,
                  .fmTau = 0.15f,
                  .attack = 0.003f,
                  .tau = 0.25f,
                  .release = 0.05f,
                  .gain = 0.09f});
      }
    }
  }
  const std::initializer_list<N> tune = {
      {0, .6, 69},           {kSwing, .3, 74},     {1, .6, 77},          {2, .6, 76},
      {2 + kSwing, .3, 74},  {3, 1, 72},           {4, .6, 71},          {4 + kSwing, .3, 74},
      {5, .6, 77},           {6, .6, 79},          {6 + kSwing, .3, 77}, {7, 1, 74},
      {8, .6, 76},           {8 + kSwing, .3, 79}, {9, .6, 83},          {10, .6, 84},
      {10 + kSwing, .3, 83}, {11, 1, 79},          {12, .6, 73},         {12 + kSwing, .3, 76},
      {13, .6, 79},          {14, 1, 81},          {15, .6, 76},         {15 + kSwing, .3, 73}};
  Tone lead = Tone{
      .fmRatio = 4, .fmIndex = 0.8f, .fmTau = 0.03f, .attack = 0.001f, .tau = 0.22f, .gain = 0.25f};
  melody(t, g, tune, lead, 0.2f, 1.0f - kSwing + 0.5f);
  // The second section: the riff an octave down.
  lead.gain *= 1.0f;
  melody(t, g, tune, lead, 0.2f, 1.0f - kSwing + 0.5f, kGambleSection, -12);
}

template <void (*Compose)(Track&), const Grid& G>
MusicTrack track(const char* name) {
  return {name, G.length(),
          [] {
            Track t(G.length(), 0, G.length());
            Compose(t);
            return std::move(t.pcm);
          },
          [](int from, int count, std::int16_t* out) {
            const int n = G.length();
            count = std::clamp(count, 0, n);
            Track t(n, ((from % n) + n) % n, count);
            Compose(t);
            std::copy(t.pcm.begin(), t.pcm.end(), out);
          }};
}

const MusicTrack kTracks[] = {
    track<battleTrack, kFightGrid>("battleMusic"),
    track<bossTrack, kFightGrid>("bossMusic"),
    track<mapTrack, kFightGrid>("mapMusic"),
    track<overworldTrack, kOverworldGrid>("overworldMusic"),
    track<gambleTrack, kGambleGrid>("gambleMusic"),
};

}  // namespace

std::span<const MusicTrack> musicTracks() {
  return kTracks;
}

}  // namespace synth
