/*
 * Moves a run between a SQLite file and a ReplayRecord, and makes the digests that frames are
 * compared by. The stores' copy has to be in the file before createTables adds the record's
 * tables, because a backup replaces the whole target. On playback, read loads the record, and
 * extractStores copies the file and drops those tables again.
 */
#include "app/ReplayFile.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/Input.h"

namespace tw::replayfile {

namespace {

bool exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

// A number column as a float: anything that is not a number (text, a blob, nothing) reads as
// NaN, so that the replay's check refuses it rather than taking it for 0.
float number(sqlite3_stmt* s, int i) {
  // Asked before any conversion, since sqlite3_column_double would turn text such as "abc" into 0.
  const int type = sqlite3_column_type(s, i);
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nanf("");
  const double v = sqlite3_column_double(s, i);
  // Converting a double beyond float's range is undefined in C++, so 1e300 becomes infinity, which
  // an isfinite test then rejects.
  if (std::fabs(v) > double(std::numeric_limits<float>::max()))
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return float(v);
}

std::string column(sqlite3_stmt* s, int i) {
  // The pointer lasts until the next step or finalize, hence the copy; SQL NULL gives an empty
  // string.
  const unsigned char* t = sqlite3_column_text(s, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// Runs `sql` and calls `row` for each result row.
template <typename Row>
bool eachRow(sqlite3* db, const char* sql, std::string& error, Row row) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
  // Finalized on failure too: an open statement would keep sqlite3_close from closing the
  // database.
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) return error = sqlite3_errmsg(db), false;
  return true;
}

}  // namespace

bool createTables(sqlite3* db, std::string& error) {
  return exec(db,
              "CREATE TABLE replay_meta(key TEXT PRIMARY KEY, value TEXT);"
              "CREATE TABLE replay_frames(frame INTEGER PRIMARY KEY, dt REAL, digest TEXT);"
              "CREATE TABLE replay_events(id INTEGER PRIMARY KEY, frame INTEGER, kind TEXT,"
              " x REAL, y REAL, wx REAL, wy REAL, text TEXT);"
              "CREATE TABLE replay_clock(id INTEGER PRIMARY KEY, frame INTEGER, source TEXT,"
              " value TEXT);",
              error);
}

bool read(const std::filesystem::path& file, ReplayRecord& out, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "cannot open " + file.string();
    // SQLite can hand out a handle even when opening fails, so it still has to be closed.
    sqlite3_close(db);
    return false;
  }
  // Opening reads little, so a file that is no database usually fails at the first query. Events
  // go by id to keep the order of several within one frame. A failure part way leaves `out` partly
  // filled.
  bool ok =
      eachRow(db, "SELECT key, value FROM replay_meta", error,
              [&](sqlite3_stmt* s) { out.meta[column(s, 0)] = column(s, 1); }) &&
      eachRow(db, "SELECT frame, dt, digest FROM replay_frames ORDER BY frame", error,
              [&](sqlite3_stmt* s) {
                out.frames.push_back(
                    {std::uint64_t(sqlite3_column_int64(s, 0)), number(s, 1), column(s, 2)});
              }) &&
      eachRow(db, "SELECT frame, kind, x, y, wx, wy, text FROM replay_events ORDER BY id", error,
              [&](sqlite3_stmt* s) {
                out.events.push_back({std::uint64_t(sqlite3_column_int64(s, 0)), column(s, 1),
                                      number(s, 2), number(s, 3), number(s, 4), number(s, 5),
                                      column(s, 6)});
              }) &&
      eachRow(db, "SELECT source, value FROM replay_clock ORDER BY id", error,
              [&](sqlite3_stmt* s) { out.clock[column(s, 0)].push_back(column(s, 1)); });
  sqlite3_close(db);
  if (!ok) error = file.string() + " is not a replay (" + error + ")";
  return ok;
}

bool backup(sqlite3* from, const std::filesystem::path& to, std::string& error) {
  sqlite3* dst = nullptr;
  if (sqlite3_open(to.c_str(), &dst) != SQLITE_OK) {
    error = "cannot create " + to.string();
    sqlite3_close(dst);
    return false;
  }
  sqlite3_backup* b = sqlite3_backup_init(dst, "main", from, "main");
  // -1 copies all remaining pages in one step, so SQLITE_DONE is the one good result.
  int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(dst);
  if (b) sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(dst);
  sqlite3_close(dst);
  return rc == SQLITE_DONE;
}

bool extractStores(const std::filesystem::path& replay, const std::filesystem::path& target,
                   std::string& error) {
  sqlite3* src = nullptr;
  if (sqlite3_open_v2(replay.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "cannot open " + replay.string();
    sqlite3_close(src);
    return false;
  }
  bool ok = backup(src, target, error);
  sqlite3_close(src);
  if (!ok) return false;
  sqlite3* dst = nullptr;
  // The replay itself was opened read-only; the tables are dropped from the copy.
  ok = sqlite3_open(target.c_str(), &dst) == SQLITE_OK &&
       exec(dst,
            "DROP TABLE IF EXISTS replay_meta; DROP TABLE IF EXISTS replay_frames;"
            "DROP TABLE IF EXISTS replay_events; DROP TABLE IF EXISTS replay_clock;",
            error);
  sqlite3_close(dst);
  return ok;
}

std::string frameDigest(const std::string& stateJson, const Input& input) {
  const Vec2 p = input.pointerScreen();
  char pointer[64];
  // With state {} and the pointer held at 10, 20.5, the text hashed is "{}|10,20.5,1".
  std::snprintf(pointer, sizeof pointer, "|%.9g,%.9g,%d", double(p.x), double(p.y),
                input.pointerHeld() ? 1 : 0);
  return digest(stateJson + pointer);
}

std::string digest(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  // unsigned char keeps bytes above 127 from spreading sign bits into h, and the product wraps
  // modulo 2^64. Digests are compared as text, so changing a constant or the padding makes
  // existing recordings differ.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace tw::replayfile
