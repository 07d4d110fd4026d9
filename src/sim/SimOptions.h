// What one call of the balance simulator plays: how many runs, by which policies, from where.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw::sim {

struct SimOptions {
  int runs = 0;                                 // runs per policy
  std::vector<std::string> policies{"greedy"};  // each plays `runs` runs of its own
  std::uint64_t seed = 1;
  int fromWorld = 1;     // a new hero (world 1), or one with the restart stats of this world
  int worlds = 8;        // a run that has beaten this many worlds ends as "cleared"
  int jobs = 1;          // worker processes
  std::string csvFile;   // empty: no CSV
  std::string plotFile;  // empty: no plot
};

// The policies there are, in the order "all" plays them.
const std::vector<std::string>& policyNames();

}  // namespace tw::sim
