/*
 * Condenses run records into figures per policy and level, and prints them as a table. figuresOf
 * goes through the records once for each policy, gathers counts and samples in maps keyed by level
 * ordinal, then flattens them into a list without gaps. printSummary only formats that result, and
 * the chart draws from the same function, so table and plot agree.
 */
#include "sim/SimSummary.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tw::sim {

// Undoes levelOrdinal for ordinals from 0 up: 5 gives 5 / 4 + 1 = 2 and 5 % 4 + 1 = 2, so "2-2".
std::string levelName(int ordinal) {
  return std::to_string(ordinal / 4 + 1) + "-" + std::to_string(ordinal % 4 + 1);
}

namespace {

// Works on a copy, so sorting leaves the caller's samples in their order. An even count averages
// the middle two: {1, 2, 4, 9} gives 3, and {1, 2} gives 1.5 because the divisor is 2.0.
double median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::string fixed(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// 3 of 8 gives "37.5%". A whole of 0 gives "-", as there is no share to show.
std::string percent(int part, int whole) {
  return whole ? fixed(100.0 * part / whole, 1) + "%" : "-";
}

// Text that fills or exceeds its column still gets one space, so two columns never run together.
std::string padded(const std::string& s, std::size_t width) {
  return s.size() >= width ? s + " " : s + std::string(width - s.size(), ' ');
}

}  // namespace

std::vector<PolicyFigures> figuresOf(const SimOptions& opt, const std::vector<RunRecord>& runs) {
  std::vector<PolicyFigures> all;
  const int start = levelOrdinal(opt.fromWorld, 1);
  for (const std::string& policy : opt.policies) {
    PolicyFigures p;
    p.policy = policy;
    std::map<int, LevelFigures> levels;
    std::map<int, std::vector<int>> rounds, lost;
    std::map<std::string, int> killers;
    std::vector<int> fightsWon;
    // Starting from the first level gives even a policy without records one row of zeros, so its
    // levels are never empty.
    int last = start;
    for (const RunRecord& r : runs) {
      if (r.policy != policy) continue;
      ++p.runs;
      fightsWon.push_back(r.fightsWon);
      // A cleared run stands on the level after its last boss; it did not play it.
      int reached = levelOrdinal(r.world, r.level);
      if (r.end == "cleared") reached -= 1;
      last = std::max(last, reached);
      // A run counts for each level up to its last, not just for that one: reaching ordinal 2 from
      // 0 adds one to 0, 1 and 2. That makes `reached` a survival figure that cannot rise from one
      // level to the next.
      for (int o = start; o <= reached; ++o) ++levels[o].reached;
      // Only the death that ended the run counts here; deaths followed by a revive do not.
      if (r.end == "killed") {
        ++levels[reached].endedHere;
        ++killers[r.killer];
      }
      if (r.end == "cleared") ++p.cleared;
      if (r.end == "stuck") ++p.stuck;
      for (const FightRecord& f : r.fights) {
        const int o = levelOrdinal(f.world, f.level);
        LevelFigures& l = levels[o];
        ++l.fights;
        if (f.boss && f.won) ++l.bossBeaten;
        rounds[o].push_back(f.rounds);
        lost[o].push_back(f.healthLost);
      }
    }
    // Indexing the maps creates empty entries for levels without fights, so each ordinal from
    // start to last gets its row, with medians of 0.
    for (int o = start; o <= last; ++o) {
      LevelFigures l = levels[o];
      l.ordinal = o;
      l.medianRounds = median(rounds[o]);
      l.medianHealthLost = median(lost[o]);
      p.levels.push_back(l);
    }
    p.killers.assign(killers.begin(), killers.end());
    // The map yields names in alphabetical order and the stable sort keeps it among equal counts,
    // so the output is repeatable.
    std::stable_sort(p.killers.begin(), p.killers.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    p.medianFightsWon = median(fightsWon);
    all.push_back(std::move(p));
  }
  return all;
}

void printSummary(std::ostream& out, const SimOptions& opt, const std::vector<RunRecord>& runs,
                  double seconds) {
  const std::vector<PolicyFigures> figures = figuresOf(opt, runs);
  // Wall time times jobs approximates the total core time: 60 s on 4 jobs for 120 runs is 2 s a
  // run.
  const double perRun = runs.empty() ? 0 : seconds * std::max(1, opt.jobs) / double(runs.size());
  out << runs.size() << " runs from world " << opt.fromWorld << " (seed " << opt.seed
      << ", at most " << opt.worlds << " worlds) in " << fixed(seconds, 1) << " s on "
      << std::max(1, opt.jobs) << " jobs: " << fixed(perRun, 3) << " s a run on one core\n";
  for (const PolicyFigures& p : figures) {
    out << "\n"
        << p.policy << ": " << p.runs << " runs, median " << fixed(p.medianFightsWon, 1)
        << " fights won, " << p.cleared << " cleared, " << p.stuck << " stuck\n";
    out << "level  reach    boss beaten  ended here  fights  rounds/fight  health lost/fight\n";
    for (const LevelFigures& l : p.levels)
      out << padded(levelName(l.ordinal), 7) << padded(percent(l.reached, p.runs), 9)
          << padded(percent(l.bossBeaten, p.runs), 13) << padded(percent(l.endedHere, p.runs), 12)
          << padded(std::to_string(l.fights), 8) << padded(fixed(l.medianRounds, 1), 14)
          << fixed(l.medianHealthLost, 1) << "\n";
    out << "ended by:";
    std::size_t shown = 0;
    for (const auto& [who, n] : p.killers) {
      // Compares before it increments, so five killers are printed and the sixth ends the loop. By
      // the next line `shown` is already 1 for the first name, hence the comma from 2 on.
      if (shown++ == 5) break;
      out << (shown > 1 ? "," : "") << " " << who << " " << percent(n, p.runs);
    }
    out << (p.killers.empty() ? " no death" : "") << "\n";
  }
  out.flush();
}

}  // namespace tw::sim
