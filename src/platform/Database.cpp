#include "platform/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "platform/DatabaseCheck.h"
#include "platform/Log.h"

namespace tw {

namespace {

namespace fs = std::filesystem;
using dbcheck::check;
using dbcheck::failed;
using dbcheck::isDamage;
using dbcheck::query;
using dbcheck::Step;
using dbcheck::timestamp;
using dbcheck::uriOf;

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
  return fs::path(p.native() + suffix);
}

// Moves the damaged file (and its -wal/-shm companions, renamed to match) to a fresh
// ".<label>-<time>" name beside it; with `companionsOnly`, only the companions (a -wal left
// without its database). Returns the new name, or empty with `err` set.
fs::path moveAside(const fs::path& file, const char* label, std::string& err,
                   bool companionsOnly = false) {
  const std::string base = file.native() + "." + label + "-" + timestamp();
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
  if (!companionsOnly) fs::rename(file, target, ec);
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

// A database file that holds nothing: missing, or cut to no bytes.
bool holdsNothing(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return true;
  return fs::is_regular_file(status) && fs::file_size(file, ec) == 0 && !ec;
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

Database::Database(Scratch) {
  inMemory_ = true;
  Step s;
  db_ = openConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
  std::vector<std::string> ignored;
  if (db_) s = check(db_, true, ignored);
  if (!db_ || !s.ok()) tw::log::error("Database: no scratch store in memory ({})", s.why);
}

void Database::openFile() {
  std::error_code ec;
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) {
    // Under a file, or where nothing may be made: say which, not "read-only".
    openInMemory("the save folder cannot be made", false,
                 folder.string() + ": " + (ec ? ec.message() : std::string("not a folder")));
    return;
  }

  // One copy of the game owns the save; another one plays on a copy in memory. A browser
  // page locks the save itself (Web Locks; a file lock there always succeeds) and says so.
  if (std::getenv("TW_SAVE_IN_USE")) {
    openInMemory("the save is in use by another copy of the game", true, "another tab has it");
    return;
  }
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

  // A -wal or -shm without its database belongs to no file that is here: applied to a new
  // one it would mix another save into it, so it is moved aside whole.
  const bool nothing = holdsNothing(file_);
  const bool missing = nothing && !present(file_);
  if (nothing && (present(withSuffix(file_, "-wal")) || present(withSuffix(file_, "-shm")))) {
    std::string err;
    const fs::path aside = moveAside(file_, "orphan", err, true);
    if (aside.empty()) {
      openInMemory("the save file cannot be read or written", false,
                   "a -wal without its database could not be moved aside (" + err + ")");
      return;
    }
    tw::log::warn("Database {}: its -wal or -shm was there without the database; moved them to {}",
                  file_.string(), aside.string() + "-wal/-shm");
  }

  Step s;
  db_ = openConnection(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
  if (db_) {
    // A file that fails the checks must stay byte-for-byte as found, so no checkpoint on close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A save that is gone or empty beside a healthy last-good copy: the copy is the save.
    std::string note;
    if (nothing && present(lastGoodOf(file_)) && restoreLastGood(note))
      tw::log::warn("Database {} was {}; restored the last-good copy made {}", file_.string(),
                    missing ? "missing" : "empty", restoredLastGood_);
    else if (!note.empty())
      tw::log::warn("Database {} was {}; started an empty one{}", file_.string(),
                    missing ? "missing" : "empty", note);
    s = check(db_, false, tablesKeptAside_, lastGoodOf(file_));
  }
  if (!s.ok() && isDamage(s.rc) && present(file_)) {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    std::string moveErr;
    movedAside_ = moveAside(file_, "damaged", moveErr);
    if (movedAside_.empty()) {
      tw::log::error("Database {} is damaged ({}) and could not be moved aside ({})",
                     file_.string(), s.why, moveErr);
      openInMemory("the save file is damaged", false, "could not move it aside");
      return;
    }
    const std::string why = s.why;
    std::string lastGood;
    restoredLastGood_.clear();
    tablesKeptAside_.clear();
    db_ = openConnection(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, s);
    if (db_) {
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      restoreLastGood(lastGood);
      s = check(db_, false, tablesKeptAside_, lastGoodOf(file_));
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
    guardLastGood();
    return;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  restoredLastGood_.clear();
  // Not damage: the file stays exactly as it is, and the game plays what can be read.
  openInMemory(isDamage(s.rc) ? "the save file is damaged" : reasonFor(s.rc, file_),
               !isDamage(s.rc), s.why);
}

void Database::guardLastGood() {
  // The store the game starts from should hold at least what the copy holds; when it holds
  // less (a save that was lost before this start), the copy is not replaced by it.
  long long copyRows = -1;
  const fs::path copy = lastGoodOf(file_);
  if (!present(copy) || !dbcheck::checkCopy(copy, &copyRows).ok()) return;
  const long long rows = dbcheck::storedRows(db_);
  if (rows >= 0 && copyRows > rows) lastGoodFloor_ = copyRows;
}

void Database::startingAfresh() {
  lastGoodFloor_ = 0;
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
  // A save that cannot be read at all still has its last-good copy: played from memory.
  std::string note;
  if (db_ && copied == "nothing could be read" && present(file_) && present(lastGoodOf(file_)) &&
      restoreLastGood(note)) {
    check(db_, true, ignored);
    copied = "playing the last-good copy made " + restoredLastGood_ + " from memory";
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
  Step s = dbcheck::checkCopy(copy);
  if (s.ok()) {
    sqlite3* src = openConnection(uriOf(copy, "?immutable=1"), SQLITE_OPEN_READONLY, s);
    if (src) {
      sqlite3_backup* b = sqlite3_backup_init(db_, "main", src, "main");
      const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(db_);
      if (b) sqlite3_backup_finish(b);
      if (rc != SQLITE_DONE) s = failed(db_, rc);
      sqlite3_close_v2(src);
    }
  }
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
  if (lastGoodFloor_ > 0) {
    const long long rows = dbcheck::storedRows(db_);
    if (rows >= 0 && rows < lastGoodFloor_) {
      if (!floorLogged_)
        tw::log::warn(
            "Database: the save holds {} values and its last-good copy {}; the copy is kept "
            "until the save holds as many or a new game starts",
            rows, lastGoodFloor_);
      floorLogged_ = true;
      return;
    }
    lastGoodFloor_ = 0;
  }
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
    if (ec)
      s = {SQLITE_IOERR, ec.message()};
    else
      ++lastGoodCopies_;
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

Database::Batch::Batch(Database& db) : db_(db) {
  ++db_.depth_;
  ++db_.batches_;
}

Database::Batch::~Batch() {
  --db_.batches_;
  if (--db_.depth_ == 0) db_.commit();
}

Database::Transaction::~Transaction() {
  if (--db_.depth_ == 0) db_.commit();
}

bool Database::prepareWrite() {
  if (!db_) return false;
  if (depth_ == 0) return true;
  if (depth_ > batches_) groupWrote_ = true;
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
  // Values an earlier save could not store are written again by this one, whatever it holds.
  const bool flushing = waiting_ && !broken_;
  if (flushing) {
    groupWrote_ = true;  // what waited is written as a save of its own
    ++depth_;
    for (auto& [id, f] : flushers_) f();
    --depth_;
  }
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
  const bool group = groupWrote_;
  began_ = false;
  broken_ = false;
  groupWrote_ = false;
  if (ok && flushing) waiting_ = false;
  if (ok && wrote && group && !inMemory_) copyLastGood();
  for (auto& [id, f] : commitListeners_) f(ok);
}

void Database::valuesWaiting() {
  waiting_ = true;
}

void Database::wroteAlone() {
  // A lone write that lands is a save like any other: what waits goes with it.
  if (waiting_ && depth_ == 0) Transaction flush(*this);
}

int Database::onFlush(std::function<void()> f) {
  flushers_.emplace_back(++nextListener_, std::move(f));
  return nextListener_;
}

int Database::onCommit(std::function<void(bool)> f) {
  commitListeners_.emplace_back(++nextListener_, std::move(f));
  return nextListener_;
}

void Database::removeListener(int id) {
  std::erase_if(commitListeners_, [id](auto& l) { return l.first == id; });
  std::erase_if(flushers_, [id](auto& l) { return l.first == id; });
}

}  // namespace tw
