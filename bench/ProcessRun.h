// Whole-process runs for the benchmarks: a program started with its output read line by line,
// its start-up phases and its peak memory collected. A memory figure never depends on what
// the benchmark process itself holds, nor on which benchmarks ran before: a spawned program's
// peak is measured through tw_peak (bench/peak_launcher.cpp), and a benchmark that measures
// its own process runs alone in a fresh copy of tw_bench (runAlone).
#pragma once

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace twbench {

namespace fs = std::filesystem;

struct Run {
  std::map<std::string, double> phases;  // phase name -> ms from process start
  double maxRssMiB = 0;
  bool ok = false;
};

// This process's resident memory now.
inline double residentMiB() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      in >> kb;
      return kb / 1024;
    }
    in.ignore(1 << 12, '\n');
  }
  return 0;
}

inline double monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Reads "Start-up: NAME at MS ms" lines (the game, on standard error), the floor's one line
// "video MS audio MS window MS first_frame MS" (standard output) and tw_peak's last line.
inline void parseLine(const std::string& line, Run& run) {
  if (line.rfind("tw_peak_kib ", 0) == 0) {
    run.maxRssMiB = std::strtod(line.c_str() + 12, nullptr) / 1024.0;
    return;
  }
  auto at = line.find("Start-up: ");
  if (at != std::string::npos) {
    auto rest = line.substr(at + 10);
    auto sep = rest.rfind(" at ");
    if (sep == std::string::npos) return;
    run.phases[rest.substr(0, sep)] = std::strtod(rest.c_str() + sep + 4, nullptr);
    return;
  }
  char name[4][32];
  double v[4];
  if (std::sscanf(line.c_str(), "%31s %lf %31s %lf %31s %lf %31s %lf", name[0], &v[0], name[1],
                  &v[1], name[2], &v[2], name[3], &v[3]) == 8)
    for (int i = 0; i < 4; ++i) run.phases[name[i]] = v[i];
}

struct SpawnOptions {
  std::string until;             // read output until a line contains this; empty: run to the end
  int holdMs = 0;                // then let it run this much longer before asking it to quit
  std::vector<std::string> env;  // NAME=VALUE overrides
  bool ownPeak = false;          // measure the peak through tw_peak
  // Every output line, as it comes (after `until` too).
  std::function<void(const std::string&)> onLine;
};

// Starts `args` in `dir`, reads its output lines (standard output and error) until one
// contains `until` (or it ends), then lets it run `holdMs` more, asks it to quit and collects
// its peak memory.
inline Run spawnAndMeasure(std::vector<std::string> args, const fs::path& dir,
                           const SpawnOptions& o) {
  Run run;
  if (o.ownPeak) args.insert(args.begin(), TW_PEAK_BINARY);
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return run;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, pipeFd[1], 1);
  posix_spawn_file_actions_adddup2(&fa, pipeFd[1], 2);
  posix_spawn_file_actions_addclose(&fa, pipeFd[0]);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  std::vector<std::string> env = o.env;
  auto overridden = [&](const char* e) {
    if (std::strncmp(e, "TW_SPAWN_NS=", 12) == 0) return true;
    for (const std::string& x : o.env)
      if (std::strncmp(e, x.c_str(), x.find('=') + 1) == 0) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) env.emplace_back(*e);
  char spawnNs[64];
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  std::snprintf(spawnNs, sizeof spawnNs, "TW_SPAWN_NS=%.0f", monotonicNs());
  env.emplace_back(spawnNs);
  for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  close(pipeFd[1]);
  if (rc != 0) {
    close(pipeFd[0]);
    return run;
  }
  FILE* out = fdopen(pipeFd[0], "r");
  char line[4096];
  bool seen = false;
  auto take = [&] {
    parseLine(line, run);
    if (o.onLine) o.onLine(line);
  };
  while (!seen && std::fgets(line, sizeof line, out)) {
    take();
    seen = !o.until.empty() && std::strstr(line, o.until.c_str()) != nullptr;
  }
  if (seen && o.holdMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.holdMs));
  if (seen) kill(pid, SIGTERM);  // SDL turns it into a quit event (tw_peak passes it on)
  while (std::fgets(line, sizeof line, out)) take();
  std::fclose(out);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  if (!o.ownPeak) run.maxRssMiB = double(ru.ru_maxrss) / 1024.0;
  run.ok = o.until.empty() ? WIFEXITED(status) && WEXITSTATUS(status) == 0 : seen;
  return run;
}

// The old form: no own peak, no line callback.
inline Run spawnAndMeasure(const std::vector<std::string>& args, const fs::path& dir,
                           const std::string& until, int holdMs,
                           const std::vector<std::string>& extraEnv = {}) {
  return spawnAndMeasure(args, dir, SpawnOptions{until, holdMs, extraEnv, false, {}});
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline fs::path scratch(const std::string& what = "startup") {
  fs::path d = fs::temp_directory_path() / ("tw-bench-" + what + "-" + std::to_string(getpid()));
  fs::create_directories(d);
  return d;
}

// For a benchmark that measures its own process (resident memory, growth): in tw_bench as
// started, runs a fresh tw_bench for `name` alone, copies its counters into `state` and
// returns true (the caller returns at once); in that fresh copy, returns false and the caller
// measures. Either way no figure depends on the benchmarks that ran before.
inline bool runAlone(benchmark::State& state, const std::string& name) {
  const char* alone = std::getenv("TW_BENCH_ALONE");
  if (alone && name == alone) return false;
  const fs::path dir = scratch("alone");
  std::string json;
  Run r = spawnAndMeasure(
      {fs::read_symlink("/proc/self/exe").string(), "--benchmark_filter=^" + name + "(/|$)",
       "--benchmark_out_format=json", "--benchmark_out=" + (dir / "out.json").string()},
      dir, SpawnOptions{"", 0, {"TW_BENCH_ALONE=" + name}, false, {}});
  fs::path outFile = dir / "out.json";
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(outFile), nullptr, false);
  fs::remove_all(dir);
  for (auto _ : state) {
  }
  const nlohmann::json* found = nullptr;
  if (doc.is_object() && doc.contains("benchmarks"))
    for (const auto& b : doc["benchmarks"])
      if (b.value("run_type", "") == "iteration") found = &b;
  if (!r.ok || !found) {
    state.SkipWithError(("the run of " + name + " alone failed").c_str());
    return true;
  }
  if (found->value("error_occurred", false)) {
    state.SkipWithError(found->value("error_message", std::string("failed")).c_str());
    return true;
  }
  static const char* kOwn[] = {"name",
                               "family_index",
                               "per_family_instance_index",
                               "run_name",
                               "run_type",
                               "repetitions",
                               "repetition_index",
                               "threads",
                               "iterations",
                               "real_time",
                               "cpu_time",
                               "time_unit"};
  if (found->contains("label")) state.SetLabel((*found)["label"].get<std::string>());
  for (const auto& [key, value] : found->items()) {
    if (!value.is_number() ||
        std::any_of(std::begin(kOwn), std::end(kOwn), [&](const char* k) { return key == k; }))
      continue;
    state.counters[key] = value.get<double>();
  }
  return true;
}

}  // namespace twbench
