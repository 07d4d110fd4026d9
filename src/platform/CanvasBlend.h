// The software canvas's pixel arithmetic on premultiplied ARGB: one pixel at a time, and four at
// a time in the compiler's vector types for the row kernels its draws blend with. Only
// SoftwareCanvas.cpp uses it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Math.h"

// Row kernels get an AVX2 copy beside the baseline one on x86; the loader picks per machine.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define TW_ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define TW_ROW_KERNEL
#endif

namespace tw::blend {

// x / 255, rounded, for x up to 255 * 255: exact for every product of two bytes.
inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline std::uint32_t premultiply(std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  return a << 24 | div255(((s >> 16) & 255) * a) << 16 | div255(((s >> 8) & 255) * a) << 8 |
         div255((s & 255) * a);
}

// Multiplies a premultiplied pixel by a colour: channel-wise by (r, g, b) scaled by a, and its
// alpha by a, so the result stays premultiplied.
struct TintFactors {
  std::uint32_t a, r, g, b;
  explicit TintFactors(Color c)
      : a(c.a),
        r(div255(std::uint32_t(c.r) * c.a)),
        g(div255(std::uint32_t(c.g) * c.a)),
        b(div255(std::uint32_t(c.b) * c.a)) {}
};

inline std::uint32_t tintPixel(std::uint32_t s, const TintFactors& t) {
  return div255((s >> 24) * t.a) << 24 | div255(((s >> 16) & 255) * t.r) << 16 |
         div255(((s >> 8) & 255) * t.g) << 8 | div255((s & 255) * t.b);
}

// d = s + d * (255 - alpha(s)) / 255 on all four channels, two at a time in 16-bit lanes.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t ia = 255 - (s >> 24);
  std::uint32_t rb = (d & 0x00ff00ffu) * ia + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  std::uint32_t ag = ((d >> 8) & 0x00ff00ffu) * ia + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return s + (rb | ag);
}

// Saturating add of the colour channels; the frame's alpha stays as it is.
inline std::uint32_t add(std::uint32_t s, std::uint32_t d) {
  std::uint32_t out = d & 0xff000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    std::uint32_t c = ((d >> shift) & 255) + ((s >> shift) & 255);
    out |= std::min(c, 255u) << shift;
  }
  return out;
}

// The 32-byte helpers below are inlined into the kernels, so no call passes them across the
// ABI that GCC warns about for builds without AVX.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// Four pixels at a time in the compiler's vector types (SSE2 or AVX2 on x86, NEON, wasm
// SIMD): the same arithmetic as the one-pixel forms above, byte for byte, in 16-bit lanes.
using Px4 = std::uint32_t __attribute__((vector_size(16)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));

inline Px4 load4(const std::uint32_t* p) {
  Px4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void store4(std::uint32_t* p, Px4 v) {
  std::memcpy(p, &v, sizeof v);
}

inline Lanes16 div255(Lanes16 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline Px4 over4(Px4 s, Px4 d) {
  const Px4 alpha = (s >> 24) * 0x01010101u;
  const Lanes16 ia = 255 - __builtin_convertvector(Bytes16(alpha), Lanes16);
  const Lanes16 kept = div255(__builtin_convertvector(Bytes16(d), Lanes16) * ia);
  return Px4(__builtin_convertvector(kept, Bytes16) + Bytes16(s));
}

inline Px4 add4(Px4 s, Px4 d) {
  const Bytes16 db = Bytes16(d), sum = db + Bytes16(s & 0x00ffffffu);
  return Px4(sum | Bytes16(sum < db));  // a lane that wrapped saturates
}

inline Lanes16 tintLanes(const TintFactors& t) {
  const std::uint16_t b = std::uint16_t(t.b), g = std::uint16_t(t.g), r = std::uint16_t(t.r),
                      a = std::uint16_t(t.a);
  return Lanes16{b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a};
}

inline Px4 tint4(Px4 s, Lanes16 t) {
  return Px4(
      __builtin_convertvector(div255(__builtin_convertvector(Bytes16(s), Lanes16) * t), Bytes16));
}

// One kernel per blend and source: `Source(i)` gives texels i..i+3, `source1(i)` one texel.
template <bool Additive, class Source4, class Source1>
inline void blendRow(std::uint32_t* __restrict d, int n, Source4 source4, Source1 source1) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const Px4 s = source4(i), dv = load4(d + i);
    store4(d + i, Additive ? add4(s, dv) : over4(s, dv));
  }
  for (; i < n; ++i) d[i] = Additive ? add(source1(i), d[i]) : over(source1(i), d[i]);
}

template <bool Additive>
TW_ROW_KERNEL void plainRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  blendRow<Additive>(
      d, n, [s](int i) { return load4(s + i); }, [s](int i) { return s[i]; });
}

template <bool Additive>
TW_ROW_KERNEL void tintedRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                             TintFactors t) {
  const Lanes16 tl = tintLanes(t);
  blendRow<Additive>(
      d, n, [&](int i) { return tint4(load4(s + i), tl); },
      [&](int i) { return tintPixel(s[i], t); });
}

// Sampling the texel at 16.16 fixed-point (sx, sy) stepped by (dx, dy) per pixel: the turned
// and scaled draws, a stretch at a time gathered (the compiler's gather instructions) and then
// blended as a plain row; with a tint, tinted on the way.
template <bool Additive, bool Tinted>
TW_ROW_KERNEL void sampledRowOf(std::uint32_t* __restrict d, const std::uint32_t* __restrict tex,
                                int pitch, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                                std::int32_t dy, int n, TintFactors t) {
  constexpr int kStretch = 64;
  alignas(32) std::uint32_t texels[kStretch];
  const Lanes16 tl = tintLanes(t);
  for (int at = 0; at < n; at += kStretch) {
    const int m = std::min(kStretch, n - at);
    const std::int32_t x = sx + at * dx, y = sy + at * dy;
    for (int k = 0; k < m; ++k)
      texels[k] = tex[((y + k * dy) >> 16) * pitch + ((x + k * dx) >> 16)];
    const std::uint32_t* s = texels;
    if constexpr (Tinted)
      blendRow<Additive>(
          d + at, m, [&](int i) { return tint4(load4(s + i), tl); },
          [&](int i) { return tintPixel(s[i], t); });
    else
      blendRow<Additive>(
          d + at, m, [s](int i) { return load4(s + i); }, [s](int i) { return s[i]; });
  }
}

template <bool Additive>
inline void sampledRow(std::uint32_t* d, const std::uint32_t* tex, int pitch, std::int32_t sx,
                       std::int32_t sy, std::int32_t dx, std::int32_t dy, int n) {
  sampledRowOf<Additive, false>(d, tex, pitch, sx, sy, dx, dy, n, TintFactors(Color{}));
}

template <bool Additive>
inline void sampledTintedRow(std::uint32_t* d, const std::uint32_t* tex, int pitch, std::int32_t sx,
                             std::int32_t sy, std::int32_t dx, std::int32_t dy, int n,
                             TintFactors t) {
  sampledRowOf<Additive, true>(d, tex, pitch, sx, sy, dx, dy, n, t);
}

// The one-pixel forms, pixel by pixel: the reference the kernels above must match.
inline void referenceRow(std::uint32_t* d, const std::uint32_t* tex, int pitch, std::int64_t sx,
                         std::int64_t sy, std::int64_t dx, std::int64_t dy, int n, bool additive,
                         const TintFactors* t) {
  for (int i = 0; i < n; ++i, sx += dx, sy += dy) {
    std::uint32_t s = tex[std::ptrdiff_t(sy >> 16) * pitch + std::ptrdiff_t(sx >> 16)];
    if (t) s = tintPixel(s, *t);
    d[i] = additive ? add(s, d[i]) : over(s, d[i]);
  }
}

}  // namespace tw::blend
