// The one SQLite file that holds both stores. Opening never fails hard: a file that is not a
// readable database is moved aside to a timestamped backup beside it, one line is logged, and
// an empty database takes its place.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace tw {

class Database {
 public:
  // Opens (or creates) `file`; never throws. When even an empty database cannot be created
  // (read-only folder, full disk) the stores run in memory and say so in the log.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* handle() const { return db_; }
  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved at open, empty when nothing was moved.
  const std::filesystem::path& movedAside() const { return movedAside_; }
  bool inMemory() const { return inMemory_; }

 private:
  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  bool inMemory_ = false;
};

}  // namespace tw
