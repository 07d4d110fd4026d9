// The checks the save database passes at open, shared by Database's open and its last-good
// copy: each step gives SQLite's primary result code and a readable reason. Only the game's two
// tables matter: one missing, of another shape or of another kind (a view) is rebuilt, with
// what rows it held or, when it held none we can use, the rows of the last-good copy.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tw::dbcheck {

struct Step {
  int rc = SQLITE_OK;
  std::string why;
  bool ok() const { return rc == SQLITE_OK; }
};

Step failed(sqlite3* db, int rc);
// Runs a statement and collects the first column of every row.
Step query(sqlite3* db, const std::string& sql, std::vector<std::string>* rows = nullptr);
bool isDamage(int rc);
// Local time as YYYYMMDD-HHMMSS, for names of files and tables kept aside.
std::string timestamp();
// A file: URI for `file` with its query `params` ("?mode=ro").
std::string uriOf(const std::filesystem::path& file, const char* params);

// Proves the open connection is a healthy, writable database with the game's tables. A table
// rebuilt without rows takes them from `lastGood` when that copy holds it whole (empty path:
// no copy). Tables renamed aside are added to `keptAside`.
Step check(sqlite3* db, bool memory, std::vector<std::string>& keptAside,
           const std::filesystem::path& lastGood = {});

// Rows of the game's tables in `db` ("main"), -1 when they cannot be counted.
long long storedRows(sqlite3* db);
// Whether the copy at `file` passes SQLite's check (read as it lies, nothing written).
Step checkCopy(const std::filesystem::path& file, long long* rows = nullptr);

}  // namespace tw::dbcheck
