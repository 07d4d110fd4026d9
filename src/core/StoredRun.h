// Bounds of the stored run values. Stored data is outside input: a continued run reads its
// values through these checks, and a value outside its meaning is repaired (clamped into
// range), logged once and stored repaired. The ceilings leave room for play, so that no sum
// the game makes with these values can overflow.
#pragma once

namespace tw {
class Preferences;
}

namespace saved {

// Worlds run from 1 to this one.
inline constexpr int kLastWorld = 999;
// Gems, dust, power and health stay at or below this.
inline constexpr int kStatCeiling = 100'000'000;

// Clamps the stored run values (world, level, raws, purse, dust, revives) into their ranges.
void repairStoredRun(tw::Preferences& prefs);

// Current health of a continued run: 1 to `maximum`, with one log line when it was not.
int boundedHealth(int stored, int maximum);

}  // namespace saved
