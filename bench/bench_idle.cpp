// Idle CPU of the windowed game on its calm screens (the title, the map with nothing
// happening, the pause menu) beside the floor loop: tw_startup_floor clearing and presenting
// at 60 frames a second. Each run is its own process; the figure is the process's CPU seconds
// per wall second over a few seconds once the screen has settled (target: 2x the floor's).
// Needs a display (run under xvfb-run on a machine without one); the pause menu is opened
// with a real key press through xdotool.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Sample {
  double cores = 0;
  bool ok = false;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// utime + stime of `pid` in seconds, or -1 when it is gone.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return -1;
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atof(field.c_str());
    if (i == 15) stime = std::atof(field.c_str());
  }
  return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

int run(const std::vector<std::string>& args, const fs::path& log) {
  std::string cmd;
  for (const std::string& a : args) cmd += "'" + a + "' ";
  return std::system((cmd + ">'" + log.string() + "' 2>&1").c_str());
}

// Starts `args` with its output in `log`, waits until the log shows `ready`, calls `settle`,
// waits `warm`, then measures its CPU over `measure` and asks it to quit.
Sample idleCpu(const std::vector<std::string>& args, const fs::path& log, const std::string& ready,
               const std::function<bool()>& settle, std::chrono::milliseconds warm,
               std::chrono::milliseconds measure) {
  Sample s;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return s;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  bool seen = false;
  while (!seen && Clock::now() < deadline && cpuSeconds(pid) >= 0) {
    seen = slurp(log).find(ready) != std::string::npos;
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (seen && settle()) {
    std::this_thread::sleep_for(warm);
    const double c0 = cpuSeconds(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(measure);
    const double c1 = cpuSeconds(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    s.ok = c0 >= 0 && c1 >= c0;
    s.cores = s.ok ? (c1 - c0) / wall : 0;
  }
  kill(pid, SIGTERM);  // SDL turns it into a quit event
  int status = 0;
  waitpid(pid, &status, 0);
  return s;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

enum class Screen { Title, Map, Pause };

void idle(benchmark::State& state, Screen screen) {
  const fs::path dir = fs::temp_directory_path() / ("tw-bench-idle-" + std::to_string(getpid()));
  fs::create_directories(dir);
  if (screen == Screen::Pause && std::system("command -v xdotool >/dev/null 2>&1") != 0) {
    state.SkipWithError("the pause menu is opened with xdotool, which is not installed");
    return;
  }
  constexpr auto warm = std::chrono::milliseconds(2000), measure = std::chrono::milliseconds(4000);
  std::vector<double> game, floor;
  for (auto _ : state) {
    Sample f = idleCpu(
        {TW_FLOOR_BINARY, "--present-for", "60"}, dir / "floor.log", "first_frame",
        [] { return true; }, warm, measure);
    const fs::path data = dir / "data";
    fs::remove_all(data);
    std::string first = "Title";
    if (screen != Screen::Title) {
      // A continued run past every tutorial, its map stored: the window opens on that map.
      first = "Gameplay";
      if (run({TW_GAME_BINARY, "--headless", "--no-replay", "--seed", "3", "--data-dir",
               data.string(), "--script", TW_IDLE_MAP_SCRIPT},
              dir / "setup.log") != 0) {
        state.SkipWithError("the map's set-up script failed (see setup.log)");
        break;
      }
    }
    auto settle = [screen] {
      if (screen != Screen::Pause) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      // The back key on the map opens the pause menu.
      return std::system("xdotool mousemove 640 360 key Escape") == 0;
    };
    // As a player runs it: recording its replay.
    Sample g = idleCpu({TW_GAME_BINARY, "--screen", first, "--data-dir", data.string()},
                       dir / "game.log", "Start-up: first frame", settle, warm, measure);
    if (!f.ok || !g.ok) {
      state.SkipWithError("a run did not reach its screen (is there a display?)");
      break;
    }
    floor.push_back(f.cores);
    game.push_back(g.cores);
  }
  state.counters["cpu_cores"] = median(game);
  state.counters["floor_cores"] = median(floor);
  state.counters["x_floor"] = median(floor) > 0 ? median(game) / median(floor) : 0;
  state.counters["target_x"] = 2;
  fs::remove_all(dir);
}

void BM_IdleCpuTitle(benchmark::State& state) {
  idle(state, Screen::Title);
}
BENCHMARK(BM_IdleCpuTitle)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_IdleCpuMap(benchmark::State& state) {
  idle(state, Screen::Map);
}
BENCHMARK(BM_IdleCpuMap)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_IdleCpuPauseMenu(benchmark::State& state) {
  idle(state, Screen::Pause);
}
BENCHMARK(BM_IdleCpuPauseMenu)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
