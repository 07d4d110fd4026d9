// The balance simulator: many whole runs of the real game, split over worker processes, with
// one CSV line per run, a summary table and a plot of the share of runs alive by level.
#pragma once

#include <vector>

#include "sim/RunRecord.h"
#include "sim/SimOptions.h"

namespace tw::sim {

// Plays opt.runs runs of each policy over opt.jobs processes (forked: the engine keeps one
// current instance per process) and returns the records in order, policy by policy, run by
// run. A run's record depends on the seed, its index and its policy alone, never on the jobs.
std::vector<RunRecord> simulate(const SimOptions& opt);

// simulate, then the table on standard output, the CSV and the plot; the exit code (1 when a
// file could not be written or a worker failed).
int runSimulation(const SimOptions& opt);

}  // namespace tw::sim
