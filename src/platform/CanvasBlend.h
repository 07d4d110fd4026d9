// The software canvas's pixel arithmetic on premultiplied ARGB: the one-pixel forms, and the row
// kernels its draws blend with. Only SoftwareCanvas.cpp uses it.
#pragma once

#include <algorithm>
#include <cstdint>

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

// Decoded art and rendered text as the canvas keeps them (a big label is converted on the frame
// it first shows).
TW_ROW_KERNEL inline void premultiplyRow(std::uint32_t* __restrict d,
                                         const std::uint32_t* __restrict s, int n) {
  for (int i = 0; i < n; ++i) d[i] = premultiply(s[i]);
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

// All four channels times a / 255, two at a time in 16-bit lanes: tintPixel() for a white tint
// (every factor a), in two multiplies where it takes four.
inline std::uint32_t fadePixel(std::uint32_t s, std::uint32_t a) {
  std::uint32_t rb = (s & 0x00ff00ffu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  std::uint32_t ag = ((s >> 8) & 0x00ff00ffu) * a + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

// A tint whose factors are all alike (white, fading): fadePixel() applies it.
inline bool isFade(const TintFactors& t) {
  return t.r == t.a && t.g == t.a && t.b == t.a;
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

// The same as add(), on all four bytes at once with no branch or loop, so that the row loops
// below vectorise (eight pixels a step with AVX2): the low seven bits of each byte add without
// carry, the top bits are added by xor, and a byte that overflowed is set to 255.
inline std::uint32_t addWide(std::uint32_t s, std::uint32_t d) {
  s &= 0x00ffffffu;
  const std::uint32_t low = (s & 0x7f7f7f7fu) + (d & 0x7f7f7f7fu);
  const std::uint32_t sum = low ^ ((s ^ d) & 0x80808080u);
  const std::uint32_t carry = ((s & d) | ((s | d) & ~sum)) & 0x80808080u;
  return sum | ((carry >> 7) * 255u);
}

template <bool Additive>
inline std::uint32_t blendPx(std::uint32_t s, std::uint32_t d) {
  return Additive ? addWide(s, d) : over(s, d);
}

// The row kernels: plain loops over the one-pixel forms, written so that the compiler
// vectorises them (measured faster here than hand-written four-pixel vectors).
template <bool Additive>
TW_ROW_KERNEL void plainRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  for (int i = 0; i < n; ++i) d[i] = blendPx<Additive>(s[i], d[i]);
}

template <bool Fade>
inline std::uint32_t tinted(std::uint32_t s, const TintFactors& t) {
  return Fade ? fadePixel(s, t.a) : tintPixel(s, t);
}

template <bool Additive, bool Fade>
TW_ROW_KERNEL void tintedRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                             TintFactors t) {
  for (int i = 0; i < n; ++i) d[i] = blendPx<Additive>(tinted<Fade>(s[i], t), d[i]);
}

// Sampling the texel at 16.16 fixed-point (sx, sy) stepped by (dx, dy) per pixel: the turned
// and scaled draws, gathered and blended in one pass.
template <bool Additive>
TW_ROW_KERNEL void sampledRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict tex,
                              int pitch, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                              std::int32_t dy, int n) {
  for (int i = 0; i < n; ++i)
    d[i] = blendPx<Additive>(tex[((sy + i * dy) >> 16) * pitch + ((sx + i * dx) >> 16)], d[i]);
}

// The same, tinted on the way (a fading trail).
template <bool Additive, bool Fade>
TW_ROW_KERNEL void sampledTintedRow(std::uint32_t* __restrict d,
                                    const std::uint32_t* __restrict tex, int pitch, std::int32_t sx,
                                    std::int32_t sy, std::int32_t dx, std::int32_t dy, int n,
                                    TintFactors t) {
  for (int i = 0; i < n; ++i)
    d[i] = blendPx<Additive>(
        tinted<Fade>(tex[((sy + i * dy) >> 16) * pitch + ((sx + i * dx) >> 16)], t), d[i]);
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
