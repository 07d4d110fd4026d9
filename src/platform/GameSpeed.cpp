/*
 * Cycles through a small table of speed percentages and builds their captions.
 */
#include "platform/GameSpeed.h"

#include <array>
#include <cstddef>

namespace tw::gameSpeed {

namespace {
constexpr std::array<int, 3> kSteps{100, 150, 200};
}

bool offered(int percent) {
  for (int s : kSteps)
    if (s == percent) return true;
  return false;
}

int next(int percent) {
  for (std::size_t i = 0; i < kSteps.size(); ++i)
    if (kSteps[i] == percent) return kSteps[(i + 1) % kSteps.size()];
  // A percentage missing from the table, such as 120, restarts the cycle at kNormal.
  return kNormal;
}

std::string caption(int percent) {
  std::string text = "Speed " + std::to_string(percent / 100);
  // For 150 the remainder is 50, and 50 / 10 gives the "5" of "1.5"; 200 leaves no remainder and
  // no point.
  if (percent % 100) {
    text += '.';
    text += std::to_string(percent % 100 / 10);
  }
  return text + "\u00d7";
}

}  // namespace tw::gameSpeed
