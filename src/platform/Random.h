// The one engine generator of the game. Seedable so runs and tests repeat.
#pragma once

#include <cstdint>
#include <random>

namespace tw {

class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Uniform integer in [lo, hi], both ends included. lo > hi swaps them.
  int range(int lo, int hi);
  // Uniform real in [lo, hi].
  float range(float lo, float hi);
  // Uniform real in [0, 1].
  float value();

 private:
  std::mt19937_64 gen_;
};

}  // namespace tw
