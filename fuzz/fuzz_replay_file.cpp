// libFuzzer target: replay files as a player could send them, through the real player,
// headless. The first byte picks the form; the rest is the replay:
//   0  the bytes of a file, whatever they hold (a damaged SQLite file, another database)
//   1  a replay built from NUL-separated fields: groups of six make one event (frame, kind, x,
//      y, text, and a time step for a frame of that number), written into the replay's tables
//      beside empty stores, so that damaged rows reach the player whole
// A replay may be refused (that is the player's answer); it must never crash, hang, allocate
// without end or write outside the fuzz target's own folder.
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayer.h"

namespace {

namespace fs = std::filesystem;

// Everything the player makes goes under the fuzz target's folder: its scratch copies (through
// TMPDIR), anything relative to the working folder.
const fs::path& folder() {
  static const fs::path dir = [] {
    spdlog::set_level(spdlog::level::off);  // every refused replay logs; that is not news
    fs::path d = fuzzScratch("replay");
    fs::create_directories(d);
    fs::current_path(d);
    ::setenv("TMPDIR", d.c_str(), 1);
    return d;
  }();
  return dir;
}

void built(const fs::path& file, const std::vector<std::string>& f) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return sqlite3_close(db), void();
  std::string error;
  sqlite3_exec(db,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT, kind INTEGER "
               "NOT NULL); CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value "
               "TEXT NOT NULL); BEGIN;",
               nullptr, nullptr, nullptr);
  tw::replayfile::createTables(db, error);
  sqlite3_stmt* ev = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO replay_events(frame, kind, x, y, wx, wy, text) VALUES(?, ?, ?, "
                     "?, ?, ?, ?)",
                     -1, &ev, nullptr);
  sqlite3_stmt* fr = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO replay_frames VALUES(?, ?, '')", -1, &fr, nullptr);
  for (std::size_t i = 0; i + 5 < f.size(); i += 6) {
    const long long frame = std::strtoll(f[i].c_str(), nullptr, 10) % 120;
    sqlite3_bind_int64(ev, 1, frame);
    sqlite3_bind_text(ev, 2, f[i + 1].data(), int(f[i + 1].size()), SQLITE_TRANSIENT);
    for (int c : {3, 5}) sqlite3_bind_double(ev, c, std::strtod(f[i + 2].c_str(), nullptr));
    for (int c : {4, 6}) sqlite3_bind_double(ev, c, std::strtod(f[i + 3].c_str(), nullptr));
    sqlite3_bind_text(ev, 7, f[i + 4].data(), int(f[i + 4].size()), SQLITE_TRANSIENT);
    sqlite3_step(ev);
    sqlite3_reset(ev);
    sqlite3_bind_int64(fr, 1, frame);
    sqlite3_bind_double(fr, 2, std::strtod(f[i + 5].c_str(), nullptr));
    sqlite3_step(fr);
    sqlite3_reset(fr);
  }
  sqlite3_finalize(ev);
  sqlite3_finalize(fr);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > (1u << 16)) return 0;
  const fs::path file = folder() / "input.twr";
  std::error_code ec;
  for (const char* side : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + side, ec);
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    std::ofstream(file, std::ios::binary) << rest;
  else
    built(file, nulFields(rest));
  // A long replay is a long run, not a finding: the player itself has no frame limit.
  tw::ReplayRecord rec;
  std::string error;
  if (tw::replayfile::read(file, rec, error) && rec.frames.size() > 600) return 0;
  tw::ReplayOptions opt;
  opt.file = file;
  opt.check = true;
  std::streambuf* out = std::cout.rdbuf(nullptr);
  std::streambuf* err = std::cerr.rdbuf(nullptr);
  tw::playReplay(opt);
  std::cout.rdbuf(out);
  std::cerr.rdbuf(err);
  return 0;
}
