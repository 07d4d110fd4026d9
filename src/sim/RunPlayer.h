// Plays one whole run of the real game headless: a fresh engine on a scratch store in memory
// (nothing drawn, no sound, no replay, nothing written), the real game screen level after
// level, every choice made by a policy and carried out by a tap through the real hit test
// (or, for a map node scrolled off the screen, by the press a tap there would deliver). The
// guided first run is skipped as the test presets do (its lessons stored as done), and so are
// the cutscenes between levels (the next game screen is loaded where the player would tap
// past them); the game's own waits all run, at its 2x speed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/Policy.h"
#include "sim/RunRecord.h"

namespace tw::sim {

struct RunSetup {
  std::uint64_t seed = 1;  // the game's generator for this run
  int fromWorld = 1;
  int worlds = 8;
};

// Plays the run to its end (a final death, `worlds` worlds beaten, or a stall) and fills
// `out` (all but its index and policy name, which the caller sets).
void playRun(const RunSetup& setup, Policy& policy, RunRecord& out);

// The seed of run `index` of a simulation seeded `seed`: one run's numbers depend on these two
// alone, whichever worker plays it (and each policy meets the same maps run for run).
std::uint64_t runSeed(std::uint64_t seed, int index);

}  // namespace tw::sim
