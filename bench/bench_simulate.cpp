// The balance simulator's cost: one whole greedy run from a new hero played in this process
// (the cost of a run on one core), and the figure, 1,000 greedy runs on 15 jobs by the
// game binary, whose target is a minute.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "sim/Policy.h"
#include "sim/RunPlayer.h"
#include "sim/RunRecord.h"

namespace {

void BM_SimulateRun(benchmark::State& s) {
  int index = 0, fights = 0, runs = 0;
  for (auto _ : s) {
    tw::sim::RunRecord r;
    const std::uint64_t seed = tw::sim::runSeed(1, index++);
    auto policy = tw::sim::makePolicy("greedy", seed);
    tw::sim::playRun({seed, 1, 8}, *policy, r);
    fights += int(r.fights.size());
    ++runs;
  }
  s.counters["fights_per_run"] = runs ? double(fights) / runs : 0;
}
BENCHMARK(BM_SimulateRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_Simulate1000Greedy15Jobs(benchmark::State& s) {
  const std::string cmd =
      std::string(TW_GAME_BINARY) + " --simulate 1000 --policy greedy --jobs 15 > /dev/null 2>&1";
  double seconds = 0;
  for (auto _ : s) {
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(cmd.c_str()) != 0) s.SkipWithError("the simulation failed");
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    s.SetIterationTime(seconds);
  }
  s.counters["wall_s"] = seconds;
  s.counters["target_s"] = 60;
  s.counters["x_target"] = seconds / 60;
}
BENCHMARK(BM_Simulate1000Greedy15Jobs)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
