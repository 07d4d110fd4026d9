// What one simulated run leaves: its totals (one CSV line) and one entry per fight (for the
// summary table). Workers send records to the parent as lines of text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw::sim {

struct FightRecord {
  int world = 1, level = 1;
  bool boss = false;
  bool won = false;
  int rounds = 0;
  int healthLost = 0;  // hero's health at the start less at the end, rewards included
};

struct RunRecord {
  int index = 0;  // run number within its policy, from 0
  std::uint64_t seed = 0;
  std::string policy;
  int world = 1, level = 1;  // the last level the run reached
  int fightsWon = 0;
  int rounds = 0;
  int deaths = 0;       // times the hero fell, revived or not
  int revivesUsed = 0;  // by gems or by video
  int revivesByVideo = 0;
  int gemsEarned = 0, gemsSpent = 0;
  int upgrades = 0;                    // worn pieces upgraded for gems and dust
  std::array<int, 7> itemsByRarity{};  // rarity 1 (common) .. 7 (set relic)
  // "killed" (by `killer`), "cleared" (beat every world asked for) or "stuck" (the game gave
  // the policy nothing to do for too long: a fault to look at, never a balance figure).
  std::string end = "stuck";
  std::string killer;  // enemy name, "boss " before a boss's
  std::vector<FightRecord> fights;
};

// The CSV's header and one run's line (no line end).
std::string csvHeader();
std::string csvLine(const RunRecord& r);

// One record as one line of text without line ends, and back; false for a damaged line.
std::string encode(const RunRecord& r);
bool decode(const std::string& line, RunRecord& out);

}  // namespace tw::sim
