// Durable store writes per player action, beside the time one durable write takes on this disk:
// a level start (the game screen opened for a returning player), a won battle, and every action
// of tests/scripts/one_write_per_action.tw. Each write
// is one SQLite transaction (WAL, synchronous=FULL); the count is of commits on the database,
// and `copies` of the last-good copies that followed them (target: 1 commit, at most 1 copy).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "map/NodeBehavior.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;

// /tmp may be a RAM disk; /var/tmp is disk-backed on the usual layouts.
fs::path diskDir(const char* name) {
  fs::path base = fs::exists("/var/tmp") ? fs::path("/var/tmp") : fs::temp_directory_path();
  return base / ("tw-bench-" + std::to_string(::getpid()) + "-" + name);
}

struct Game {
  fs::path dir = diskDir("actions");
  std::unique_ptr<tw::Engine> e;
  long commits = 0;
  std::uint64_t copiesBefore = 0;
  Game() {
    fs::remove_all(dir);
    tw::EngineConfig cfg;
    cfg.dataDir = dir;
    cfg.silentAudio = true;
    cfg.seeded = true;
    cfg.seed = 7;
    e = std::make_unique<tw::Engine>(cfg);
    registerGame(*e);
    sqlite3_commit_hook(
        e->database().handle(),
        [](void* n) {
          ++*static_cast<long*>(n);
          return 0;
        },
        &commits);
  }
  ~Game() {
    e.reset();
    fs::remove_all(dir);
  }
  void startCounting() {
    commits = 0;
    copiesBefore = e->database().lastGoodCopies();
  }
  long copies() const { return long(e->database().lastGoodCopies() - copiesBefore); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e->runFrame(1.0f / 60);
  }
  GameLoop* loop() {
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
};

double msPerWrite() {
  fs::path dir = diskDir("write");
  fs::remove_all(dir);
  std::vector<double> ms;
  {
    tw::Database db(dir / "tumblewick.db");
    tw::Preferences prefs(db);
    for (int i = 0; i < 100; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      prefs.setInt("benchWrite", i);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  fs::remove_all(dir);
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

double median(std::vector<long> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : double(v[v.size() / 2]);
}

void report(benchmark::State& state, const std::vector<long>& writes,
            const std::vector<long>& copies) {
  std::vector<long> w = writes;
  std::sort(w.begin(), w.end());
  const double perWrite = msPerWrite();
  state.counters["durable_writes"] = w.empty() ? 0 : double(w[w.size() / 2]);
  state.counters["copies"] = median(copies);
  state.counters["ms_per_write"] = perWrite;
  state.counters["writes_ms"] = (w.empty() ? 0 : double(w[w.size() / 2])) * perWrite;
}

// A returning player opens the game screen: the run is rebuilt and the level's map rolled.
void BM_DurableWritesLevelStart(benchmark::State& state) {
  std::vector<long> writes, copies;
  for (auto _ : state) {
    Game g;
    g.e->prefs().setInt("beatFirstBoss", 1);
    g.startCounting();
    g.e->loadScreen("Gameplay");
    g.frames(60);
    writes.push_back(g.commits);
    copies.push_back(g.copies());
  }
  report(state, writes, copies);
}
BENCHMARK(BM_DurableWritesLevelStart)->Iterations(3)->Unit(benchmark::kMillisecond);

// A battle node visited and won.
void BM_DurableWritesWonBattle(benchmark::State& state) {
  std::vector<long> writes, copies;
  for (auto _ : state) {
    Game g;
    g.e->prefs().setInt("beatFirstBoss", 1);
    // A returning player is past the first steps: the movement tutorial's own save is not
    // part of this action.
    g.e->prefs().setInt("movementTutorialFinished", 1);
    g.e->loadScreen("Gameplay");
    g.frames(60);
    GameLoop* loop = g.loop();
    if (!loop) {
      state.SkipWithError("no Game Loop on the game screen");
      break;
    }
    auto* node = g.e->scene().createObject("Node bench")->addComponent<NodeBehavior>();
    node->nodeType = "enemy";
    node->columnNumber = 2;
    // Each call is made inside a frame in play (a tap, the last blow's timer): so here too.
    {
      tw::Database::Batch frame(g.e->database());
      loop->battleStart(node);
    }
    g.frames(2);
    g.startCounting();
    {
      tw::Database::Batch frame(g.e->database());
      loop->battleWon(false, false);
    }
    g.frames(60);
    writes.push_back(g.commits);
    copies.push_back(g.copies());
  }
  report(state, writes, copies);
}
BENCHMARK(BM_DurableWritesWonBattle)->Iterations(3)->Unit(benchmark::kMillisecond);

// Every action of the one-write-per-action script played through the driver: a level start, the
// shop's walk, purchases and exit, a gamble kept, a won fight, an item sold. Each of its
// `expectwrites` lines closes one action; the counters are the most any action made.
void BM_DurableWritesPerAction(benchmark::State& state) {
  std::ifstream in(TW_ACTIONS_SCRIPT);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) {
    state.SkipWithError("cannot read " TW_ACTIONS_SCRIPT);
    return;
  }
  long actions = 0, mostCommits = 0, mostCopies = 0, commits = 0, copies = 0;
  for (auto _ : state) {
    Game g;
    std::ostringstream out;
    tw::Driver driver(*g.e, out);
    actions = mostCommits = mostCopies = commits = copies = 0;
    g.startCounting();
    for (const std::string& line : lines) {
      if (line.rfind("expectwrites", 0) == 0) {
        // The set-up's own writes are not an action.
        if (line.find('*') == std::string::npos) {
          ++actions;
          mostCommits = std::max(mostCommits, g.commits);
          mostCopies = std::max(mostCopies, g.copies());
          commits += g.commits;
          copies += g.copies();
        }
        g.startCounting();
        continue;
      }
      std::string error;
      if (!driver.runLine(line, error)) {
        state.SkipWithError(("the actions script: " + error).c_str());
        return;
      }
    }
  }
  state.counters["actions"] = double(actions);
  state.counters["most_commits"] = double(mostCommits);
  state.counters["most_copies"] = double(mostCopies);
  state.counters["commits"] = double(commits);
  state.counters["copies"] = double(copies);
}
BENCHMARK(BM_DurableWritesPerAction)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
