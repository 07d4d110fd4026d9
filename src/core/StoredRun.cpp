/*
 * Forces stored run values into fixed ranges, either writing repairs back to the preferences or,
 * for health, only returning the result.
 */
#include "core/StoredRun.h"

#include <algorithm>

#include "items/SaveKeys.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace saved {

namespace {

struct Bound {
  const char* key;
  int lo, hi;
};

// Adding a row is enough to have another integer key repaired.
const Bound kRunBounds[] = {
    {keys::worldLevel, 1, kLastWorld},       {keys::currentLevel, 1, 4},
    {keys::playerPowerRaw, 0, kStatCeiling}, {keys::playerMaxHealthRaw, 0, kStatCeiling},
    {keys::gems, 0, kStatCeiling},           {keys::dust, 0, kStatCeiling},
    {keys::revivesAvailable, 0, 1},
};

}  // namespace

void repairStoredRun(tw::Preferences& prefs) {
  for (const Bound& b : kRunBounds) {
    const int stored = prefs.getInt(b.key);
    // A stored level 9 becomes 4; a missing world reads 0 and becomes 1.
    const int repaired = std::clamp(stored, b.lo, b.hi);
    if (repaired == stored) continue;
    tw::log::warn("Stored {} {} is outside {} to {}; using {}", b.key, stored, b.lo, b.hi,
                  repaired);
    prefs.setInt(b.key, repaired);
  }
}

int boundedHealth(int stored, int maximum) {
  // The inner max keeps clamp's bounds ordered: a maximum of 0 gives 1.
  const int repaired = std::clamp(stored, 1, std::max(1, maximum));
  if (repaired != stored)
    tw::log::warn("Stored {} {} is outside 1 to {}; using {}", keys::playerHealthCurrent, stored,
                  maximum, repaired);
  return repaired;
}

}  // namespace saved
