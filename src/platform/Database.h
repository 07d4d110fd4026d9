// The one SQLite file that holds both stores. Opening never fails hard, and only real damage
// moves a file: a database that SQLite reports as corrupt or as not a database is moved aside
// to a timestamped backup beside it, one line is logged, and an empty database takes its
// place. Everything else keeps the file as it is and plays on a copy in memory:
// - the save is in use by another copy of the game (an advisory lock beside the file);
// - the database stays busy or locked past the busy timeout;
// - the folder or file is read-only, the disk is full, or the file cannot be read or written.
// In memory the stored game still plays (what could be read is copied in); nothing is written
// back, and savingDisabled() says why, so the screen can tell the player.
//
// Writes: each store write is one statement; a Transaction groups the writes of one save so
// that they reach the disk all or nothing, as one durable write. A Batch around one frame (one
// player action) joins every save made in it into one commit, so an action costs one sync.
//
// Last-good copy: after every commit that lands on the file with a save group in it (never a
// lone write alone, and once for a whole Batch), the database is copied to
// `<file>.lastgood` (SQLite's backup, written to `<file>.lastgood-new`, synced, then renamed
// over the old copy), so a kill leaves the old copy or the new one, never a broken one. When
// the file is damaged at open, it is moved aside as before and a healthy last-good copy takes
// its place (one log line); a damaged copy is ignored and the stores start empty. So does a
// main file that is missing or empty (an orphan -wal or -shm beside it is moved aside, never
// applied to the new file); one that cannot be read plays the copy from memory. A copy is never
// replaced by a store that holds fewer values than the copy did at open, unless a new game
// starts (startingAfresh).
//
// A value that could not be stored (a full disk) waits in its store; the next save that lands
// writes it too, whatever that save covers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace tw {

class Database {
 public:
  // Opens (or creates) `file`; never throws.
  explicit Database(const std::filesystem::path& file);
  // A scratch store that lives in memory only, empty at the start and never written to a
  // file (no lock, no last-good copy, nothing for the player to be told): the balance
  // simulator plays its runs on one.
  struct Scratch {};
  explicit Database(Scratch);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* handle() const { return db_; }
  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved at open, empty when nothing was moved.
  const std::filesystem::path& movedAside() const { return movedAside_; }
  // Tables of the wrong shape that were renamed inside the database and rebuilt.
  const std::vector<std::string>& tablesKeptAside() const { return tablesKeptAside_; }
  bool inMemory() const { return inMemory_; }
  // When the open put the last-good copy in place of a damaged, missing, empty or unreadable
  // file: the local time that copy was made ("YYYY-MM-DD HH:MM"); empty otherwise.
  const std::string& restoredLastGood() const { return restoredLastGood_; }
  static std::filesystem::path lastGoodOf(const std::filesystem::path& file);
  // Empty while saves reach the file; otherwise a short reason ("the save folder is
  // read-only", "the save is in use by another copy of the game", ...).
  const std::string& savingDisabled() const { return savingDisabled_; }

  // Commits that reached the file since open: each costs one sync of the journal.
  std::uint64_t durableWrites() const { return durableWrites_; }

  // How long a write waits for another connection's lock before it gives up.
  static constexpr int kBusyTimeoutMs = 3000;

  // One save: the store writes made while it lives are committed together when the outermost
  // one ends. Nested ones join the outer one. A failed save is rolled back whole and logged;
  // the values stay in the stores' memory and the stores are told (onCommit).
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Database& db_;
  };
  bool inTransaction() const { return depth_ > 0; }

  // The writes made while it lives, lone ones and save groups alike, are one commit at its
  // end, followed by at most one last-good copy (only when a save group wrote in it). The
  // engine holds one around each frame. Nested in a Transaction, it just joins it. Batches
  // may end in any order.
  class Batch {
   public:
    explicit Batch(Database& db);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Database& db_;
  };

  // Last-good copies made since open.
  std::uint64_t lastGoodCopies() const { return lastGoodCopies_; }

  // For the stores. Before a write statement: starts the open save's transaction; false when
  // the statement must not run (the save has already failed, or there is no store at all).
  bool prepareWrite();
  // After a write statement that failed: the open save will be rolled back whole.
  void writeFailed();
  // Called with whether it landed at the end of every save; returns an id for removeListener.
  int onCommit(std::function<void(bool landed)> f);
  // Called inside every save about to commit while some store has values waiting: the store
  // writes them again into that save. Returns an id for removeListener.
  int onFlush(std::function<void()> f);
  void removeListener(int id);
  // For the stores: a write did not reach the disk, so its value waits for the next save.
  void valuesWaiting();
  // For the stores: a write outside any save landed; values waiting are written after it.
  void wroteAlone();
  // The player chose a new game: the next save may replace the last-good copy whatever it holds.
  void startingAfresh();

 private:
  void openFile();
  void openInMemory(const std::string& why, bool copyFromFile, const std::string& detail);
  void commit();
  bool restoreLastGood(std::string& note);
  void copyLastGood();
  void guardLastGood();

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::string restoredLastGood_;
  std::vector<std::string> tablesKeptAside_;
  sqlite3* db_ = nullptr;
  int lockFd_ = -1;
  bool inMemory_ = false;
  std::string savingDisabled_;
  std::uint64_t durableWrites_ = 0;
  std::uint64_t lastGoodCopies_ = 0;
  int depth_ = 0;
  int batches_ = 0;          // open Batches; the rest of depth_ are save groups
  bool groupWrote_ = false;  // a save group wrote in the open commit
  bool began_ = false;
  bool broken_ = false;
  bool waiting_ = false;         // a store holds values that did not reach the disk
  long long lastGoodFloor_ = 0;  // values the copy held at open, when the save held fewer
  bool floorLogged_ = false;
  int nextListener_ = 0;
  std::vector<std::pair<int, std::function<void(bool)>>> commitListeners_;
  std::vector<std::pair<int, std::function<void()>>> flushers_;
};

}  // namespace tw
