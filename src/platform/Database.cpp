#include "platform/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace tw {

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

// The outcome of one step of the open: SQLite's primary result code and a readable reason.
struct Step {
  int rc = SQLITE_OK;
  std::string why;
  bool ok() const { return rc == SQLITE_OK; }
};

Step failed(sqlite3* db, int rc) {
  std::string msg = sqlite3_errstr(rc);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    if (detail && msg != detail) msg += std::string(": ") + detail;
  }
  return {rc & 0xff, msg};
}

// Runs a statement and collects the first column of every row.
Step query(sqlite3* db, const std::string& sql, std::vector<std::string>* rows = nullptr) {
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

std::string sqlName(const std::string& name) {
  return "\"" + name + "\"";
}

// Whether a table exists as the stores write it; a table of another shape is renamed (kept
// inside the database) and rebuilt, with what rows can be carried over.
Step ensureShape(sqlite3* db, const TableShape& t, std::vector<std::string>& keptAside) {
  sqlite3_stmt* st = nullptr;
  std::string info = std::string("PRAGMA table_info(") + t.name + ")";
  if (int rc = sqlite3_prepare_v2(db, info.c_str(), -1, &st, nullptr); rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return failed(db, rc);
  }
  std::vector<std::string> have;
  bool same = true;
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
  if (have.empty()) return query(db, t.create);
  if (same && have.size() == t.columns.size()) return {};

  // Kept aside under a fresh name, so that nothing in it is lost.
  std::string aside;
  for (int n = 0; n < 1000 && aside.empty(); ++n) {
    std::string candidate = std::string(t.name) + "_kept_" + timestamp();
    if (n > 0) candidate += '_' + std::to_string(n);
    std::vector<std::string> rows;
    Step s = query(db, "SELECT name FROM sqlite_master WHERE name = '" + candidate + "'", &rows);
    if (!s.ok()) return s;
    if (rows.empty()) aside = candidate;
  }
  if (aside.empty()) return {SQLITE_ERROR, "no free name to keep the table aside"};
  Step s = query(db, "SAVEPOINT reshape");
  if (!s.ok()) return s;
  s = query(db, std::string("ALTER TABLE ") + t.name + " RENAME TO " + sqlName(aside));
  if (s.ok()) s = query(db, t.create);
  // Rows that have every column the stores need come across; the stores check their values.
  bool carried = true;
  std::string cols, notNull;
  for (const Column& c : t.columns) {
    bool found = false;
    for (const std::string& h : have) found = found || h == c.name;
    carried = carried && found;
    cols += std::string(cols.empty() ? "" : ", ") + c.name;
    if (c.notNull || c.primaryKey)
      notNull += std::string(notNull.empty() ? " WHERE " : " AND ") + c.name + " IS NOT NULL";
  }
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
  keptAside.push_back(aside);
  tw::log::warn(
      "Database: table '{}' was not in the game's shape; kept it as '{}' and rebuilt it{}", t.name,
      aside, carried ? " with its rows" : " empty");
  return {};
}

// Proves the open connection is a healthy, writable database with our tables.
Step check(sqlite3* db, bool memory, std::vector<std::string>& keptAside) {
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
    if (s.ok()) s = ensureShape(db, t, keptAside);
  return s;
}

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
  return fs::path(p.native() + suffix);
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

sqlite3* openConnection(const std::string& name, int flags, Step& s) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    s = failed(db, rc);
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
  s = {};
  return db;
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

// Whether new files can be made beside the database (SQLite needs its -wal and -shm there).
bool folderWritable(const fs::path& file) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  int writable = 1;
  if (vfs && vfs->xAccess(vfs, dir.c_str(), SQLITE_ACCESS_READWRITE, &writable) != SQLITE_OK)
    return true;
  return writable != 0;
}

// The reason the player is given when a file problem keeps saves in memory.
std::string reasonFor(int rc, const fs::path& file) {
  if (!folderWritable(file)) return "the save folder is read-only";
  switch (rc) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "the save is locked by another program";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "the save folder is read-only";
    case SQLITE_FULL:
      return "the disk is full";
    default:
      return "the save file cannot be read or written";
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file_(file) {
  openFile();
}

void Database::openFile() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);

  // One copy of the game owns the save; another one plays on a copy in memory.
  const fs::path lock = withSuffix(file_, ".lock");
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) lockFd_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (err == EWOULDBLOCK) {
      openInMemory("the save is in use by another copy of the game", true, "its lock is held");
      return;
    }
  }

  Step s;
  db_ = openConnection(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
  if (db_) {
    // A file that fails the checks must stay byte-for-byte as found, so no checkpoint on close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    s = check(db_, false, tablesKeptAside_);
  }
  if (!s.ok() && isDamage(s.rc) && present(file_)) {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    std::string moveErr;
    movedAside_ = moveAside(file_, moveErr);
    if (movedAside_.empty()) {
      tw::log::error("Database {} is damaged ({}) and could not be moved aside ({})",
                     file_.string(), s.why, moveErr);
      openInMemory("the save file is damaged", false, "could not move it aside");
      return;
    }
    const std::string why = s.why;
    std::string lastGood;
    db_ = openConnection(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
    if (db_) {
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      restoreLastGood(lastGood);
      s = check(db_, false, tablesKeptAside_);
    }
    if (!restoredLastGood_.empty())
      tw::log::warn(
          "Database {} was damaged ({}); moved it to {} and restored the last-good copy made {}",
          file_.string(), why, movedAside_.string(), restoredLastGood_);
    else
      tw::log::warn("Database {} was damaged ({}); moved it to {} and started an empty one{}",
                    file_.string(), why, movedAside_.string(), lastGood);
  }
  if (s.ok()) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_commit_hook(
        db_,
        [](void* self) {
          ++static_cast<Database*>(self)->durableWrites_;
          return 0;
        },
        this);
    return;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  // Not damage: the file stays exactly as it is, and the game plays what can be read.
  openInMemory(isDamage(s.rc) ? "the save file is damaged" : reasonFor(s.rc, file_),
               !isDamage(s.rc), s.why);
}

void Database::openInMemory(const std::string& why, bool copyFromFile, const std::string& detail) {
  inMemory_ = true;
  savingDisabled_ = why;
  Step s;
  db_ = openConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
  if (!db_) {
    tw::log::error("Database {}: {}, and no store in memory either ({}); nothing is kept",
                   file_.string(), why, s.why);
    return;
  }
  std::string copied = "nothing could be read";
  if (copyFromFile && present(file_)) {
    // Read-only first; a folder where not even the shared-memory file can be made still
    // lets the checkpointed file be read as immutable.
    for (const char* params : {"?mode=ro", "?immutable=1"}) {
      Step o;
      sqlite3* src = openConnection(uriOf(file_, params), SQLITE_OPEN_READONLY, o);
      if (!src) continue;
      sqlite3_busy_timeout(src, 300);  // the open has already waited
      sqlite3_backup* b = sqlite3_backup_init(db_, "main", src, "main");
      int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(db_);
      if (b) sqlite3_backup_finish(b);
      sqlite3_close_v2(src);
      if (rc == SQLITE_DONE) {
        copied = "playing the stored game from memory";
        break;
      }
    }
  }
  std::vector<std::string> ignored;
  s = check(db_, true, ignored);
  if (!s.ok()) {
    // A copy that is itself unreadable is dropped for an empty store.
    sqlite3_close_v2(db_);
    db_ = openConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
    if (db_) check(db_, true, ignored);
    copied = "nothing could be read";
  }
  tw::log::error("Database {}: {} ({}); {}; progress will not be saved", file_.string(), why,
                 detail, copied);
}

fs::path Database::lastGoodOf(const fs::path& file) {
  return withSuffix(file, ".lastgood");
}

bool Database::restoreLastGood(std::string& note) {
  const fs::path copy = lastGoodOf(file_);
  if (!present(copy)) return false;
  struct stat st {};
  const bool dated = ::stat(copy.c_str(), &st) == 0;
  // Nothing writes the copy while the game starts, so it is read as it lies on the disk.
  Step s;
  sqlite3* src = openConnection(uriOf(copy, "?immutable=1"), SQLITE_OPEN_READONLY, s);
  if (src) {
    std::vector<std::string> rows;
    s = query(src, "PRAGMA quick_check", &rows);
    if (s.ok() && (rows.size() != 1 || rows[0] != "ok"))
      s = {SQLITE_CORRUPT, "integrity check failed"};
  }
  if (s.ok()) {
    sqlite3_backup* b = sqlite3_backup_init(db_, "main", src, "main");
    const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(db_);
    if (b) sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) s = failed(db_, rc);
  }
  if (src) sqlite3_close_v2(src);
  if (!s.ok()) {
    note = " (the last-good copy is damaged too: " + s.why + ")";
    return false;
  }
  char when[32] = "an unknown time";
  std::tm tm{};
  if (dated && localtime_r(&st.st_mtime, &tm))
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &tm);
  restoredLastGood_ = when;
  return true;
}

namespace {

Step syncPath(const fs::path& p, int flags) {
  const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return {SQLITE_IOERR, std::strerror(errno)};
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  return rc == 0 ? Step{} : Step{SQLITE_IOERR, std::strerror(err)};
}

}  // namespace

void Database::copyLastGood() {
  // Written whole beside the copy, synced, and only then renamed over it: a kill at any
  // moment leaves the old copy or the new one. A stale half-written file is just replaced.
  const fs::path copy = lastGoodOf(file_), fresh = withSuffix(copy, "-new");
  std::error_code ec;
  fs::remove(fresh, ec);
  fs::remove(withSuffix(fresh, "-journal"), ec);
  Step s;
  sqlite3* dst = openConnection(fresh.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
  // No journal: an unfinished file is never renamed into place, so it never counts.
  if (dst) s = query(dst, "PRAGMA journal_mode=OFF");
  if (s.ok()) {
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", db_, "main");
    const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(dst);
    if (b) sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) s = failed(dst, rc);
  }
  if (dst) sqlite3_close_v2(dst);
  if (s.ok()) s = syncPath(fresh, O_RDONLY);
  if (s.ok()) {
    fs::rename(fresh, copy, ec);
    if (ec) s = {SQLITE_IOERR, ec.message()};
  }
  if (s.ok())
    s = syncPath(file_.has_parent_path() ? file_.parent_path() : fs::path("."),
                 O_RDONLY | O_DIRECTORY);
  if (!s.ok()) {
    fs::remove(fresh, ec);
    tw::log::warn("Database: could not refresh the last-good copy {} ({}); the old one stays",
                  copy.string(), s.why);
  }
}

Database::~Database() {
  if (db_) sqlite3_close_v2(db_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

Database::Transaction::Transaction(Database& db) : db_(db) {
  ++db_.depth_;
}

Database::Transaction::~Transaction() {
  if (--db_.depth_ == 0) db_.commit();
}

bool Database::prepareWrite() {
  if (!db_) return false;
  if (depth_ == 0) return true;
  if (broken_) return false;
  if (!began_) {
    Step s = query(db_, "BEGIN IMMEDIATE");
    if (!s.ok()) {
      tw::log::error("Database: could not start a save ({}); it lives only in memory", s.why);
      broken_ = true;
      return false;
    }
    began_ = true;
  }
  return true;
}

void Database::writeFailed() {
  // SQLite ends the whole transaction on some errors; the rest of the save must not land
  // on its own.
  if (depth_ > 0 && began_ && sqlite3_get_autocommit(db_)) {
    began_ = false;
    broken_ = true;
  } else if (depth_ > 0 && began_) {
    broken_ = true;
  }
}

void Database::commit() {
  bool ok = !broken_;
  const bool wrote = began_;
  if (began_) {
    Step s = broken_ ? query(db_, "ROLLBACK") : query(db_, "COMMIT");
    if (!broken_ && !s.ok()) {
      tw::log::error("Database: a save did not reach the disk ({}); it lives only in memory",
                     s.why);
      if (!sqlite3_get_autocommit(db_)) query(db_, "ROLLBACK");
      ok = false;
    }
  }
  began_ = false;
  broken_ = false;
  if (ok && wrote && !inMemory_) copyLastGood();
  for (auto& [id, f] : commitListeners_) f(ok);
}

int Database::onCommit(std::function<void(bool)> f) {
  commitListeners_.emplace_back(++nextListener_, std::move(f));
  return nextListener_;
}

void Database::removeListener(int id) {
  std::erase_if(commitListeners_, [id](auto& l) { return l.first == id; });
}

}  // namespace tw
