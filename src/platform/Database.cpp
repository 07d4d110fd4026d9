#include "platform/Database.h"

#include <sqlite3.h>

#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace tw {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT, kind "
    "INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT "
    "NULL);";

std::string errorOf(sqlite3* db, int rc) {
  std::string msg = sqlite3_errstr(rc);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    if (detail && msg != detail) msg += std::string(": ") + detail;
  }
  return msg;
}

// Runs a statement and collects the first column of every row; returns an error text or "".
std::string query(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    std::string err = errorOf(db, rc);
    sqlite3_finalize(st);
    return err;
  }
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (rows) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  std::string err = rc == SQLITE_DONE ? std::string() : errorOf(db, rc);
  sqlite3_finalize(st);
  return err;
}

// Opens `name` and proves it is a healthy, writable database with our tables. On failure the
// connection is closed and the reason returned; on success `out` holds it and "" is returned.
std::string probe(const std::string& name, sqlite3*& out) {
  out = nullptr;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string err;
  if (rc != SQLITE_OK) err = errorOf(db, rc);
  if (err.empty()) {
    sqlite3_extended_result_codes(db, 1);
    // A file that fails the checks must stay byte-for-byte as found, so no checkpoint on close.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    err = query(db, "SELECT count(*) FROM sqlite_master");
  }
  if (err.empty()) {
    std::vector<std::string> rows;
    err = query(db, "PRAGMA quick_check", &rows);
    if (err.empty() && (rows.size() != 1 || rows[0] != "ok"))
      err = "integrity check failed: " + (rows.empty() ? std::string("no result") : rows[0]);
  }
  if (err.empty() && sqlite3_db_readonly(db, "main") == 1) err = "file is read-only";
  if (err.empty()) {
    std::vector<std::string> rows;
    err = query(db, "PRAGMA journal_mode=WAL", &rows);
    bool memory = name == ":memory:";
    if (err.empty() && !memory && (rows.empty() || rows[0] != "wal"))
      err = "could not switch to WAL journal";
  }
  if (err.empty()) err = query(db, "PRAGMA synchronous=FULL");
  if (err.empty()) {
    char* msg = nullptr;
    rc = sqlite3_exec(db, kSchema, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) err = errorOf(db, rc) + (msg ? std::string(" (") + msg + ")" : "");
    sqlite3_free(msg);
  }
  if (!err.empty()) {
    sqlite3_close_v2(db);
    return err;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(db, 2000);
  out = db;
  return {};
}

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
  return fs::path(p.native() + suffix);
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Moves the damaged file (and its -wal/-shm companions, renamed to match) to a fresh
// ".damaged-<time>" name beside it. Returns the new name, or empty with `err` set.
fs::path moveAside(const fs::path& file, std::string& err) {
  const std::string base = file.native() + ".damaged-" + timestamp();
  fs::path target;
  for (int n = 0; n < 1000; ++n) {
    fs::path candidate = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (!present(candidate) && !present(withSuffix(candidate, "-wal")) &&
        !present(withSuffix(candidate, "-shm"))) {
      target = candidate;
      break;
    }
  }
  if (target.empty()) {
    err = "no free backup name";
    return {};
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    err = ec.message();
    return {};
  }
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = withSuffix(file, side);
    if (!present(from)) continue;
    fs::rename(from, withSuffix(target, side), ec);
    // A leftover companion would be read as part of the new database, so drop it instead.
    if (ec) fs::remove(from, ec);
  }
  return target;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file_(file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  std::string reason = probe(file.string(), db_);
  if (!reason.empty() && present(file)) {
    std::string moveErr;
    movedAside_ = moveAside(file, moveErr);
    if (movedAside_.empty()) {
      reason += "; could not move it aside: " + moveErr;
    } else {
      std::string fresh = probe(file.string(), db_);
      if (fresh.empty()) {
        tw::log::warn("Database {} was not readable ({}); moved it to {} and started an empty one",
                      file.string(), reason, movedAside_.string());
        return;
      }
      reason = "moved the unreadable file to " + movedAside_.string() + ", then " + fresh;
    }
  }
  if (reason.empty()) return;

  inMemory_ = true;
  std::string mem = probe(":memory:", db_);
  if (mem.empty())
    tw::log::error("Database {} unusable ({}); keeping data in memory, nothing will be saved",
                   file.string(), reason);
  else
    tw::log::error("Database {} unusable ({}) and no in-memory store either ({}); nothing is kept",
                   file.string(), reason, mem);
}

Database::~Database() {
  if (db_) sqlite3_close_v2(db_);
}

}  // namespace tw
