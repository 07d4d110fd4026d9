/*
 * Turns a run's record into text in two forms. The CSV pair makes a table with one row per run and
 * leaves the single fights out. encode and decode carry the whole record, fights included, through
 * one line of JSON, so their keys and the order inside each fight must be changed together.
 */
#include "sim/RunRecord.h"

#include <nlohmann/json.hpp>

namespace tw::sim {

namespace {
// In the order of itemsByRarity: place 0 holds rarity 1, place 6 rarity 7.
const char* const kRarityColumns[7] = {"items_common",    "items_uncommon", "items_rare",
                                       "items_legendary", "items_epic",     "items_relic",
                                       "items_set_relic"};
}

// Names 22 columns: 13 fixed ones, 7 rarities, then end and killer. Their order must match
// csvLine. No line break is added.
std::string csvHeader() {
  std::string h =
      "run,seed,policy,world,level,fights_won,rounds,deaths,revives_used,revives_by_video,"
      "gems_earned,gems_spent,upgrades";
  for (const char* c : kRarityColumns) h += std::string(",") + c;
  return h + ",end,killer";
}

// The texts are written without quoting, so policy, end and killer must hold no comma or line
// break. An empty killer leaves the row ending in a comma.
std::string csvLine(const RunRecord& r) {
  std::string s = std::to_string(r.index) + "," + std::to_string(r.seed) + "," + r.policy + "," +
                  std::to_string(r.world) + "," + std::to_string(r.level) + "," +
                  std::to_string(r.fightsWon) + "," + std::to_string(r.rounds) + "," +
                  std::to_string(r.deaths) + "," + std::to_string(r.revivesUsed) + "," +
                  std::to_string(r.revivesByVideo) + "," + std::to_string(r.gemsEarned) + "," +
                  std::to_string(r.gemsSpent) + "," + std::to_string(r.upgrades);
  for (int n : r.itemsByRarity) s += "," + std::to_string(n);
  return s + "," + r.end + "," + r.killer;
}

// dump without an indent gives a single line, with line breaks inside texts escaped. A lost boss
// fight in world 2, level 3, with 4 rounds and 30 health lost becomes [2,3,1,0,4,30].
std::string encode(const RunRecord& r) {
  nlohmann::json j;
  j["i"] = r.index;
  j["s"] = r.seed;
  j["p"] = r.policy;
  j["w"] = r.world;
  j["l"] = r.level;
  j["f"] = r.fightsWon;
  j["r"] = r.rounds;
  j["d"] = r.deaths;
  j["v"] = r.revivesUsed;
  j["vv"] = r.revivesByVideo;
  j["ge"] = r.gemsEarned;
  j["gs"] = r.gemsSpent;
  j["u"] = r.upgrades;
  j["it"] = r.itemsByRarity;
  j["e"] = r.end;
  j["k"] = r.killer;
  nlohmann::json fights = nlohmann::json::array();
  for (const FightRecord& f : r.fights)
    fights.push_back({f.world, f.level, f.boss ? 1 : 0, f.won ? 1 : 0, f.rounds, f.healthLost});
  j["fi"] = std::move(fights);
  return j.dump();
}

// Text that is not JSON is caught by the discarded check, since parsing is told not to throw. A
// missing key, a wrong type or a fight that is too short throws inside the try and also gives
// false. By then r may be partly overwritten, so use it only after true.
bool decode(const std::string& line, RunRecord& r) {
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  try {
    r.index = j.at("i").get<int>();
    r.seed = j.at("s").get<std::uint64_t>();
    r.policy = j.at("p").get<std::string>();
    r.world = j.at("w").get<int>();
    r.level = j.at("l").get<int>();
    r.fightsWon = j.at("f").get<int>();
    r.rounds = j.at("r").get<int>();
    r.deaths = j.at("d").get<int>();
    r.revivesUsed = j.at("v").get<int>();
    r.revivesByVideo = j.at("vv").get<int>();
    r.gemsEarned = j.at("ge").get<int>();
    r.gemsSpent = j.at("gs").get<int>();
    r.upgrades = j.at("u").get<int>();
    r.itemsByRarity = j.at("it").get<std::array<int, 7>>();
    r.end = j.at("e").get<std::string>();
    r.killer = j.at("k").get<std::string>();
    // Lets a record be reused without keeping the fights of an earlier line.
    r.fights.clear();
    for (const auto& f : j.at("fi")) {
      FightRecord x;
      x.world = f.at(0).get<int>();
      x.level = f.at(1).get<int>();
      x.boss = f.at(2).get<int>() != 0;
      x.won = f.at(3).get<int>() != 0;
      x.rounds = f.at(4).get<int>();
      x.healthLost = f.at(5).get<int>();
      r.fights.push_back(x);
    }
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}

}  // namespace tw::sim
