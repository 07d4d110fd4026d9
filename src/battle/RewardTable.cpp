/*
 * Computes the payouts as pure functions of world, level and roll price, with no state. Power and
 * health drops share one sum, the world base plus a third of the level, and scale it differently.
 */
#include "battle/RewardTable.h"

#include <algorithm>

#include "platform/Math.h"

namespace rewards {

int worldBase(int world) {
  if (world <= 1) return 0;
  if (world == 2) return 4;
  if (world <= 4) return 8;
  return 10;
}

// World 2, level 4: base 4 plus round(1.33) = 1 gives 5, plus 2 is 7, times 0.7 is 4.9, so 5
// power.
int powerDrop(int world, int level) {
  const int a = worldBase(world);
  const int third = tw::roundHalfEven(float(level) / 3.0f);
  return tw::roundHalfEven(float(tw::roundHalfEven(float(a + third) + 2.0f)) * 0.7f);
}

// World 2, level 4: (4 + 1) * 3 + 2 = 17, times 0.7 is 11.9, so 12 health.
int healthDrop(int world, int level) {
  const int a = worldBase(world);
  const int third = tw::roundHalfEven(float(level) / 3.0f);
  return tw::roundHalfEven(float(tw::roundHalfEven(float(a + third) * 3.0f + 2.0f)) * 0.7f);
}

int bossGems(int level, int gambleRollCost) {
  return level >= 4 ? std::min(12 * gambleRollCost, 24) : std::min(6 * gambleRollCost, 6);
}

}  // namespace rewards
