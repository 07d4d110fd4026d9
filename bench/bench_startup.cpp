// Whole-process figures of the game beside a minimal SDL program measured in the same run
// (tw_startup_floor: video, audio, a window and a renderer, one presented frame):
//   - start-up phases from process start, each beside the floor's and as a ratio to it: video,
//     audio, window and renderer, the first presented frame (target 1.2x) and the first
//     "Gameplay" frame when the game opens on it (target 1.5x);
//   - peak memory of the windowed game on "Gameplay" against the floor's peak, without sound
//     and with a sound device that plays;
//   - peak memory of a headless run that screenshots every screen.
// Needs a display (run under xvfb-run on a machine without one).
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
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  std::map<std::string, double> phases;  // phase name -> ms from process start
  double maxRssMiB = 0;
  bool ok = false;
};

double monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Reads "Start-up: NAME at MS ms" lines (the game, on standard error) or the floor's one line
// "video MS audio MS window MS first_frame MS" (standard output).
void parseLine(const std::string& line, Run& run) {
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

// Starts `args` in `dir`, reads its output lines until one contains `until` (or it ends),
// then lets it run `holdMs` more, asks it to quit and collects its peak memory. With no
// `until` the process runs to its own end. `extraEnv` (NAME=VALUE) overrides the environment.
Run spawnAndMeasure(const std::vector<std::string>& args, const fs::path& dir,
                    const std::string& until, int holdMs,
                    const std::vector<std::string>& extraEnv = {}) {
  Run run;
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return run;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, pipeFd[1], 1);
  posix_spawn_file_actions_adddup2(&fa, pipeFd[1], 2);
  posix_spawn_file_actions_addclose(&fa, pipeFd[0]);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  std::vector<std::string> env = extraEnv;
  auto overridden = [&](const char* e) {
    if (std::strncmp(e, "TW_SPAWN_NS=", 12) == 0) return true;
    for (const std::string& x : extraEnv)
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
  while (!seen && std::fgets(line, sizeof line, out)) {
    parseLine(line, run);
    seen = !until.empty() && std::strstr(line, until.c_str()) != nullptr;
  }
  if (seen && holdMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  if (seen) kill(pid, SIGTERM);  // SDL turns it into a quit event
  while (std::fgets(line, sizeof line, out)) parseLine(line, run);
  std::fclose(out);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  run.maxRssMiB = double(ru.ru_maxrss) / 1024.0;
  run.ok = until.empty() ? WIFEXITED(status) && WEXITSTATUS(status) == 0 : seen;
  return run;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

fs::path scratch() {
  fs::path d = fs::temp_directory_path() / ("tw-bench-startup-" + std::to_string(getpid()));
  fs::create_directories(d);
  return d;
}

Run floorRun(const fs::path& dir, const std::vector<std::string>& env = {}) {
  return spawnAndMeasure({TW_FLOOR_BINARY}, dir, "first_frame", 0, env);
}

Run gameRun(const fs::path& dir, const std::string& screen, const std::string& until, int holdMs,
            const std::vector<std::string>& env = {}) {
  fs::remove_all(dir / "data");
  return spawnAndMeasure(
      {TW_GAME_BINARY, "--screen", screen, "--data-dir", (dir / "data").string()}, dir, until,
      holdMs, env);
}

// Start to each phase, the game beside the floor; runs alternate so both see the same load.
void startup(benchmark::State& state, const std::string& screen, const std::string& firstPhase,
             double target) {
  const fs::path dir = scratch();
  std::map<std::string, std::vector<double>> game, floor;
  for (auto _ : state) {
    Run f = floorRun(dir);
    Run g = gameRun(dir, screen, firstPhase, 0);
    if (!f.ok || !g.ok) {
      state.SkipWithError("a run did not reach its first frame (is there a display?)");
      break;
    }
    for (auto& [k, v] : f.phases) floor[k].push_back(v);
    for (auto& [k, v] : g.phases) game[k].push_back(v);
  }
  // Each phase beside the floor's same phase and their ratio; the engine (database, screens,
  // the first screen's scene, art and text) has no floor: it is built beside the window.
  auto report = [&](const std::string& name, const std::string& mine, const std::string& theirs) {
    const double g = median(game[mine]), f = median(floor[theirs]);
    state.counters[name + "_ms"] = g;
    state.counters[name + "_floor_ms"] = f;
    state.counters[name + "_x"] = f > 0 ? g / f : 0;
  };
  report("video", "video", "video");
  report("audio", "audio", "audio");
  report("window", "window", "window");
  report("first", firstPhase, "first_frame");
  state.counters["first_target_x"] = target;
  state.counters["engine_ms"] = median(game["engine"]);
  fs::remove_all(dir);
}

void BM_StartupFirstFrame(benchmark::State& state) {
  startup(state, "Start", "first frame", 1.2);
}
BENCHMARK(BM_StartupFirstFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_StartupFirstGameplayFrame(benchmark::State& state) {
  startup(state, "Gameplay", "first \"Gameplay\" frame", 1.5);
}
BENCHMARK(BM_StartupFirstGameplayFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

// Peak memory of three seconds on the map, against the floor's peak (target: floor + 40 MiB),
// both run with `env`.
void windowedPeak(benchmark::State& state, const std::vector<std::string>& env) {
  const fs::path dir = scratch();
  std::vector<double> game, floor;
  for (auto _ : state) {
    floor.push_back(floorRun(dir, env).maxRssMiB);
    game.push_back(gameRun(dir, "Gameplay", "first \"Gameplay\" frame", 3000, env).maxRssMiB);
  }
  state.counters["peak_MiB"] = median(game);
  state.counters["peak_floor_MiB"] = median(floor);
  state.counters["over_floor_MiB"] = median(game) - median(floor);
  state.counters["over_target_MiB"] = 40;
  fs::remove_all(dir);
}

// As the machine is: without a sound card both play silently.
void BM_WindowedPeakMemory(benchmark::State& state) {
  windowedPeak(state, {});
}
BENCHMARK(BM_WindowedPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// With a sound device that plays (SDL's dummy driver) for both: the game then holds its effect
// clips and the music tracks it plays.
void BM_WindowedPeakMemoryPlayingSound(benchmark::State& state) {
  windowedPeak(state, {"SDL_AUDIODRIVER=dummy"});
}
BENCHMARK(BM_WindowedPeakMemoryPlayingSound)->Iterations(3)->Unit(benchmark::kMillisecond);

// Peak memory of a headless run that screenshots every screen (target: 64 MiB).
void BM_HeadlessScreenshotsPeakMemory(benchmark::State& state) {
  const fs::path dir = scratch();
  std::vector<double> peak;
  for (auto _ : state) {
    fs::remove_all(dir / "data");
    Run r = spawnAndMeasure({TW_GAME_BINARY, "--headless", "--seed", "7", "--data-dir",
                             (dir / "data").string(), "--script", TW_SCREENS_SCRIPT},
                            dir, "", 0);
    peak.push_back(r.maxRssMiB);
  }
  state.counters["peak_MiB"] = median(peak);
  state.counters["target_MiB"] = 64;
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessScreenshotsPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
