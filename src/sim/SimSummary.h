// The simulator's figures: per policy and level, the share of runs that reach the level and
// that beat its boss, where runs end, and the medians of rounds and health lost per fight.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/RunRecord.h"
#include "sim/SimOptions.h"

namespace tw::sim {

// A level's place in the journey: world 1 level 1 is 0, world 2 level 1 is 4.
inline int levelOrdinal(int world, int level) {
  return (world - 1) * 4 + (level - 1);
}
std::string levelName(int ordinal);  // "1-1", "2-4"

struct LevelFigures {
  int ordinal = 0;
  int reached = 0;     // runs that played this level
  int bossBeaten = 0;  // runs that beat its boss
  int endedHere = 0;   // runs killed here
  int fights = 0;
  double medianRounds = 0, medianHealthLost = 0;
};

struct PolicyFigures {
  std::string policy;
  int runs = 0;
  std::vector<LevelFigures> levels;                  // from the start level to the last one reached
  std::vector<std::pair<std::string, int>> killers;  // most deaths first
  double medianFightsWon = 0;
  int cleared = 0, stuck = 0;
};

// The figures of each policy in opt.policies, from its records.
std::vector<PolicyFigures> figuresOf(const SimOptions& opt, const std::vector<RunRecord>& runs);

// The table, as the simulator prints it.
void printSummary(std::ostream& out, const SimOptions& opt, const std::vector<RunRecord>& runs,
                  double seconds);

}  // namespace tw::sim
