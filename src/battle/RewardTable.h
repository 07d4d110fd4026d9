// What a won fight pays, by world W and level L: the world base a (0 for W 1, 4 for W 2, 8 for
// W 3 and 4, 10 from W 5), power round(round(a + round(L/3) + 2) * 0.7), maximum health
// round(round((a + round(L/3)) * 3 + 2) * 0.7), 2 gems now and then, and a boss's gems by
// its level and the gamble's roll price. Rounding is to nearest, halves to even, in 32-bit
// floats.
#pragma once

namespace rewards {

int worldBase(int world);
int powerDrop(int world, int level);
int healthDrop(int world, int level);
// Levels 1 to 3: min(6 * cost, 6); level 4: min(12 * cost, 24).
int bossGems(int level, int gambleRollCost);
inline constexpr int kGemDrop = 2;

}  // namespace rewards
