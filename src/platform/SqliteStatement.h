// A prepared statement that finalises itself, and the two small steps both stores share.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/Database.h"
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

// Steps a write statement to completion, inside the open save if there is one; one log line
// when it does not land (one per save, not per key). Returns whether the write landed or, in
// a save, whether it is still on its way to the commit.
inline bool finish(Database& db, const char* store, Stmt& s, const char* what,
                   const std::string& key) {
  if (!db.prepareWrite()) return false;  // no store, or the save already failed and said so
  int rc = s.st ? sqlite3_step(s.st) : sqlite3_errcode(db.handle());
  if (rc == SQLITE_DONE) return true;
  tw::log::error("{}: could not {} '{}' ({}); {}", store, what, key, sqlite3_errmsg(db.handle()),
                 db.inTransaction() ? "the whole save lives only in memory"
                                    : "the value lives only in memory");
  db.writeFailed();
  return false;
}

}  // namespace tw::sql
