// The simulator's chart: the share of runs still alive at each level, one line per policy,
// drawn by the game's own software canvas with its font and written as a PNG.
#pragma once

#include <string>
#include <vector>

#include "sim/RunRecord.h"
#include "sim/SimOptions.h"

namespace tw::sim {

// False (with a line on standard error) when the file cannot be written.
bool writePlot(const std::string& file, const SimOptions& opt, const std::vector<RunRecord>& runs);

}  // namespace tw::sim
