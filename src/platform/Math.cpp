/*
 * Provides rounding that does not depend on the floating-point mode, and builds and inverts 2D
 * transforms.
 */
#include "platform/Math.h"

#include <cfenv>

namespace tw {

int roundHalfEven(double v) {
  double r = std::nearbyint(v);  // default rounding mode is to-nearest-even
  if (std::fegetround() != FE_TONEAREST) {
    // Does the rounding by hand: 2.5 has floor 2, which is even, so it stays 2, while 3.5 goes up
    // to 4.
    double f = std::floor(v), diff = v - f;
    r = diff > 0.5 ? f + 1 : diff < 0.5 ? f : (std::fmod(f, 2.0) == 0 ? f : f + 1);
  }
  return static_cast<int>(r);
}

int roundHalfEven(float v) {
  return roundHalfEven(static_cast<double>(v));
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

Affine Affine::inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {};
  float id = 1.0f / det;
  Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
  // The inverse's translation is the old one passed through the inverted linear part and negated,
  // so a to d must be set first.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
  float rad = degrees * 3.14159265358979f / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

}  // namespace tw
