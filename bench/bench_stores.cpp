// Cost of one durable store write (WAL, synchronous=FULL) on a real disk. Budget: 2 ms median.
// Also how long a database held by another program is waited for.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// /tmp may be a RAM disk on some machines; /var/tmp is disk-backed on the usual layouts.
fs::path benchDir(const char* name) {
  fs::path base = fs::exists("/var/tmp") ? fs::path("/var/tmp") : fs::temp_directory_path();
  return base / ("tw-bench-" + std::to_string(::getpid()) + "-" + name);
}

// Times each write on its own so the reported median is per write, not per batch.
template <typename Write>
void timeWrites(benchmark::State& state, Write write) {
  std::vector<double> us;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    write(us.size());
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(us.begin(), us.end());
  if (us.empty()) return;
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_PrefsSetInt(benchmark::State& state) {
  fs::path dir = benchDir("prefs");
  fs::remove_all(dir);
  {
    tw::Database db(dir / "tumblewick.db");
    tw::Preferences prefs(db);
    timeWrites(state, [&](std::size_t i) { prefs.setInt("volume", static_cast<int>(i % 100)); });
  }
  fs::remove_all(dir);
}

void BM_SaveSetStrings(benchmark::State& state) {
  fs::path dir = benchDir("save");
  fs::remove_all(dir);
  {
    tw::Database db(dir / "tumblewick.db");
    tw::SaveFile save(db);
    std::vector<std::string> head = {"head", "1", "3", "0", "12", "4", "lantern"};
    timeWrites(state, [&](std::size_t i) {
      head[2] = std::to_string(i);
      save.setStrings("headSave", head);
    });
  }
  fs::remove_all(dir);
}

// How long opening a database that another program holds exclusively waits before the game
// plays from memory: the busy wait, beside the timeout it is meant to last.
void BM_LockedStoreOpenWait(benchmark::State& state) {
  fs::path dir = benchDir("locked");
  fs::remove_all(dir);
  const fs::path file = dir / "tumblewick.db";
  {
    tw::Database db(file);
    tw::Preferences(db).setInt("gems", 1);
  }
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs;", nullptr,
               nullptr, nullptr);
  std::vector<double> ms;
  bool fromMemory = true;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    tw::Database db(file);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    fromMemory = fromMemory && db.inMemory();
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  fs::remove_all(dir);
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["wait_ms"] = ms[ms.size() / 2];
  state.counters["timeout_ms"] = tw::Database::kBusyTimeoutMs;
  if (!fromMemory) state.SkipWithError("the locked database was opened for saving");
}

}  // namespace

BENCHMARK(BM_LockedStoreOpenWait)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_SaveSetStrings)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
