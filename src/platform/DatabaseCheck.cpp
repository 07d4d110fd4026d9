#include "platform/DatabaseCheck.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Log.h"

namespace tw::dbcheck {

namespace {

namespace fs = std::filesystem;

// The two tables in the shape the stores write them, column by column.
struct Column {
  const char* name;
  const char* type;
  bool notNull;
  bool primaryKey;
};
struct TableShape {
  const char* name;
  std::vector<Column> columns;
  const char* create;
};
const TableShape kTables[] = {
    {"prefs",
     {{"key", "TEXT", false, true},
      {"ival", "INTEGER", false, false},
      {"sval", "TEXT", false, false},
      {"kind", "INTEGER", true, false}},
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT, kind INTEGER NOT NULL)"},
    {"save",
     {{"key", "TEXT", false, true}, {"type", "TEXT", true, false}, {"value", "TEXT", true, false}},
     "CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)"},
};

// The schema the last-good copy is attached as while a table takes its rows.
constexpr const char* kCopySchema = "tw_lastgood";

std::string sqlName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string sqlText(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// The columns of `schema`.`name` as PRAGMA table_info gives them; `same` when they are the
// columns of `t`, in order.
Step readShape(sqlite3* db, const std::string& schema, const TableShape& t,
               std::vector<std::string>& have, bool& same) {
  have.clear();
  same = true;
  sqlite3_stmt* st = nullptr;
  std::string info = "PRAGMA " + schema + ".table_info(" + t.name + ")";
  if (int rc = sqlite3_prepare_v2(db, info.c_str(), -1, &st, nullptr); rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return failed(db, rc);
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto text = [&](int c) {
      const unsigned char* p = sqlite3_column_text(st, c);
      return std::string(p ? reinterpret_cast<const char*>(p) : "");
    };
    std::size_t i = have.size();
    have.push_back(text(1));
    if (i >= t.columns.size() || have[i] != t.columns[i].name ||
        sqlite3_stricmp(text(2).c_str(), t.columns[i].type) != 0 ||
        (sqlite3_column_int(st, 3) != 0) != t.columns[i].notNull ||
        (sqlite3_column_int(st, 5) != 0) != t.columns[i].primaryKey)
      same = false;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return failed(db, rc);
  same = same && have.size() == t.columns.size();
  return {};
}

std::string columnList(const TableShape& t) {
  std::string cols;
  for (const Column& c : t.columns) cols += std::string(cols.empty() ? "" : ", ") + c.name;
  return cols;
}

// Adds the rows of the last-good copy's table `t` that `db` lacks, when the copy passes its
// check and holds that table in the game's shape. Returns how many came; 0 when none could.
long long rowsFromCopy(sqlite3* db, const TableShape& t, const fs::path& copy) {
  std::error_code ec;
  if (copy.empty() || !fs::is_regular_file(copy, ec)) return 0;
  sqlite3_stmt* at = nullptr;
  sqlite3_prepare_v2(db, (std::string("ATTACH DATABASE ? AS ") + kCopySchema).c_str(), -1, &at,
                     nullptr);
  const std::string uri = uriOf(copy, "?immutable=1");
  sqlite3_bind_text(at, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
  const int rc = at ? sqlite3_step(at) : SQLITE_ERROR;
  sqlite3_finalize(at);
  if (rc != SQLITE_DONE) return 0;
  long long added = 0;
  std::vector<std::string> rows;
  std::vector<std::string> have;
  bool same = false;
  Step s = query(db, std::string("PRAGMA ") + kCopySchema + ".quick_check", &rows);
  if (s.ok() && rows.size() == 1 && rows[0] == "ok") {
    rows.clear();
    s = query(db,
              std::string("SELECT type FROM ") + kCopySchema +
                  ".sqlite_master WHERE name = " + sqlText(t.name),
              &rows);
    if (s.ok() && rows.size() == 1 && rows[0] == "table")
      s = readShape(db, kCopySchema, t, have, same);
    if (s.ok() && same) {
      const std::string cols = columnList(t);
      s = query(db, std::string("INSERT OR IGNORE INTO main.") + t.name + "(" + cols + ") SELECT " +
                        cols + " FROM " + kCopySchema + "." + t.name);
      if (s.ok()) added = sqlite3_changes(db);
    }
  }
  query(db, std::string("DETACH DATABASE ") + kCopySchema);
  return added;
}

// Objects that would make the stores' writes fail or change what they write: a trigger on one
// of the game's tables, an index of our own making on it. Their SQL is logged, they are dropped.
Step dropStrangers(sqlite3* db, const TableShape& t) {
  sqlite3_stmt* st = nullptr;
  const char* sql =
      "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND"
      " ((type = 'trigger') OR (type = 'index' AND sql IS NOT NULL))";
  if (int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr); rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return failed(db, rc);
  }
  sqlite3_bind_text(st, 1, t.name, -1, SQLITE_STATIC);
  struct Stranger {
    std::string type, name, sql;
  };
  std::vector<Stranger> found;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto text = [&](int c) {
      const unsigned char* p = sqlite3_column_text(st, c);
      return std::string(p ? reinterpret_cast<const char*>(p) : "");
    };
    found.push_back({text(0), text(1), text(2)});
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return failed(db, rc);
  for (const Stranger& s : found) {
    Step d = query(
        db, "DROP " + std::string(s.type == "trigger" ? "TRIGGER " : "INDEX ") + sqlName(s.name));
    if (!d.ok()) return d;
    tw::log::warn("Database: dropped the {} '{}' on table '{}', which is not the game's ({})",
                  s.type, s.name, t.name, s.sql);
  }
  return {};
}

// Whether a table exists as the stores write it; a table of another shape is renamed (kept
// inside the database) and rebuilt, with what rows can be carried over. A view in a table's
// place is kept aside as a table of its rows.
Step ensureShape(sqlite3* db, const TableShape& t, std::vector<std::string>& keptAside,
                 const fs::path& lastGood) {
  std::vector<std::string> kind;
  Step s = query(db,
                 std::string("SELECT type FROM sqlite_master WHERE type IN ('table', 'view',"
                             " 'index') AND name = ") +
                     sqlText(t.name) + " COLLATE NOCASE",
                 &kind);
  if (!s.ok()) return s;
  const std::string type = kind.empty() ? "" : kind[0];
  if (type == "index") {
    s = query(db, std::string("DROP INDEX ") + sqlName(t.name));
    if (!s.ok()) return s;
    tw::log::warn("Database: an index held the name of table '{}'; dropped it", t.name);
  }
  if (type == "table") {
    s = dropStrangers(db, t);
    if (!s.ok()) return s;
  }
  std::vector<std::string> have;
  bool same = false;
  if (type == "table" || type == "view") {
    s = readShape(db, "main", t, have, same);
    if (!s.ok()) return s;
  }
  if (type == "table" && same) return {};
  if (type != "table" && type != "view") {
    s = query(db, t.create);
    if (!s.ok()) return s;
    if (const long long n = rowsFromCopy(db, t, lastGood); n > 0)
      tw::log::warn(
          "Database: table '{}' was missing; rebuilt it with the {} rows of the last-good copy",
          t.name, n);
    return {};
  }

  // Kept aside under a fresh name, so that nothing in it is lost.
  std::string aside;
  for (int n = 0; n < 1000 && aside.empty(); ++n) {
    std::string candidate = std::string(t.name) + "_kept_" + timestamp();
    if (n > 0) candidate += '_' + std::to_string(n);
    std::vector<std::string> rows;
    s = query(db, "SELECT name FROM sqlite_master WHERE name = " + sqlText(candidate), &rows);
    if (!s.ok()) return s;
    if (rows.empty()) aside = candidate;
  }
  if (aside.empty()) return {SQLITE_ERROR, "no free name to keep the table aside"};
  s = query(db, "SAVEPOINT reshape");
  if (!s.ok()) return s;
  if (type == "view") {
    // A view cannot be renamed: its rows become a table under the kept name. A view that
    // cannot be read (it names a table that is gone) is kept as its SQL in the log only.
    s = query(db, "CREATE TABLE " + sqlName(aside) + " AS SELECT * FROM " + t.name);
    if (!s.ok()) {
      tw::log::warn("Database: view '{}' in place of a table cannot be read ({}); dropped it",
                    t.name, s.why);
      aside.clear();
      have.clear();
      s = {};
    }
    if (s.ok()) s = query(db, std::string("DROP VIEW ") + t.name);
  } else {
    s = query(db, std::string("ALTER TABLE ") + t.name + " RENAME TO " + sqlName(aside));
  }
  if (s.ok()) s = query(db, t.create);
  // Rows that have every column the stores need come across; the stores check their values.
  bool carried = !aside.empty();
  std::string notNull;
  for (const Column& c : t.columns) {
    bool found = false;
    for (const std::string& h : have) found = found || h == c.name;
    carried = carried && found;
    if (c.notNull || c.primaryKey)
      notNull += std::string(notNull.empty() ? " WHERE " : " AND ") + c.name + " IS NOT NULL";
  }
  const std::string cols = columnList(t);
  if (s.ok() && carried)
    s = query(db, std::string("INSERT OR IGNORE INTO ") + t.name + "(" + cols + ") SELECT " + cols +
                      " FROM " + sqlName(aside) + notNull);
  if (!s.ok()) {
    query(db, "ROLLBACK TO reshape");
    query(db, "RELEASE reshape");
    return s;
  }
  s = query(db, "RELEASE reshape");
  if (!s.ok()) return s;
  if (!aside.empty()) keptAside.push_back(aside);
  const long long fromCopy = rowsFromCopy(db, t, lastGood);
  std::string rebuilt = carried ? " with its rows" : " empty";
  if (fromCopy > 0)
    rebuilt = (carried ? " with its rows and " : " with the ") + std::to_string(fromCopy) +
              " rows of the last-good copy";
  tw::log::warn("Database: {} '{}' was not in the game's shape; {} and rebuilt it{}", type, t.name,
                aside.empty() ? "kept nothing of it" : "kept it as '" + aside + "'", rebuilt);
  return {};
}

}  // namespace

Step failed(sqlite3* db, int rc) {
  std::string msg = sqlite3_errstr(rc);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    if (detail && msg != detail) msg += std::string(": ") + detail;
  }
  return {rc & 0xff, msg};
}

Step query(sqlite3* db, const std::string& sql, std::vector<std::string>* rows) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    Step s = failed(db, rc);
    sqlite3_finalize(st);
    return s;
  }
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (rows) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  Step s = rc == SQLITE_DONE ? Step{} : failed(db, rc);
  sqlite3_finalize(st);
  return s;
}

bool isDamage(int rc) {
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::string uriOf(const fs::path& file, const char* params) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    } else {
      uri += char(c);
    }
  }
  return uri + params;
}

Step check(sqlite3* db, bool memory, std::vector<std::string>& keptAside,
           const fs::path& lastGood) {
  Step s = query(db, "SELECT count(*) FROM sqlite_master");
  if (s.ok()) {
    std::vector<std::string> rows;
    s = query(db, "PRAGMA quick_check", &rows);
    if (s.ok() && (rows.size() != 1 || rows[0] != "ok"))
      s = {SQLITE_CORRUPT,
           "integrity check failed: " + (rows.empty() ? std::string("no result") : rows[0])};
  }
  if (s.ok() && sqlite3_db_readonly(db, "main") == 1) s = {SQLITE_READONLY, "file is read-only"};
  if (s.ok() && !memory) {
    std::vector<std::string> rows;
    s = query(db, "PRAGMA journal_mode=WAL", &rows);
    if (s.ok() && (rows.empty() || rows[0] != "wal"))
      s = {SQLITE_CANTOPEN, "could not switch to the WAL journal"};
  }
  if (s.ok()) s = query(db, "PRAGMA synchronous=FULL");
  for (const TableShape& t : kTables)
    if (s.ok()) s = ensureShape(db, t, keptAside, lastGood);
  return s;
}

long long storedRows(sqlite3* db) {
  std::vector<std::string> rows;
  Step s = query(db, "SELECT (SELECT count(*) FROM prefs) + (SELECT count(*) FROM save)", &rows);
  return s.ok() && rows.size() == 1 ? std::atoll(rows[0].c_str()) : -1;
}

Step checkCopy(const fs::path& file, long long* rows) {
  sqlite3* src = nullptr;
  // Nothing writes the copy while the game starts, so it is read as it lies on the disk.
  int rc = sqlite3_open_v2(uriOf(file, "?immutable=1").c_str(), &src,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  Step s = rc == SQLITE_OK ? Step{} : failed(src, rc);
  if (s.ok()) {
    std::vector<std::string> out;
    s = query(src, "PRAGMA quick_check", &out);
    if (s.ok() && (out.size() != 1 || out[0] != "ok"))
      s = {SQLITE_CORRUPT, "integrity check failed"};
  }
  if (s.ok() && rows) *rows = storedRows(src);
  sqlite3_close_v2(src);
  return s;
}

}  // namespace tw::dbcheck
