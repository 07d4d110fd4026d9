// A prepared statement that finalises itself, and the two small steps both stores share.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/Log.h"

namespace tw::sql {

struct Stmt {
  sqlite3_stmt* st = nullptr;
  Stmt(sqlite3* db, const char* sql) {
    if (db) sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  }
  ~Stmt() { sqlite3_finalize(st); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  void text(int i, const std::string& s) {
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
};

inline std::string columnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : "";
}

// Steps a write statement to completion; one log line when it does not land on disk.
// Returns whether the write landed.
inline bool finish(sqlite3* db, const char* store, Stmt& s, const char* what,
                   const std::string& key) {
  if (!db) return false;  // no store at all; the open already said so
  int rc = s.st ? sqlite3_step(s.st) : sqlite3_errcode(db);
  if (rc == SQLITE_DONE) return true;
  tw::log::error("{}: could not {} '{}' ({}); the value lives only in memory", store, what, key,
                 sqlite3_errmsg(db));
  return false;
}

}  // namespace tw::sql
