#include "platform/Random.h"

#include <utility>

namespace tw {

int Random::range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

float Random::range(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  // Closed interval: draw in [0, 1] with both ends reachable.
  return lo + (hi - lo) * value();
}

float Random::value() {
  // 2^16 + 1 evenly spaced values, so both ends really occur.
  constexpr std::uint64_t kSteps = 1u << 16;
  return static_cast<float>(gen_() % (kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace tw
