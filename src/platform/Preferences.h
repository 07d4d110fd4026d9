// Preference store: int and string values by key. A missing int reads 0, a missing string "".
// A write is durable when the call returns, or, inside a Database::Transaction, when the
// save ends. Text is kept valid UTF-8 (invalid bytes become U+FFFD). A write that does not
// reach the disk keeps its value in memory until the next save that lands.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/UnsavedKeys.h"

namespace tw {

class Database;

class Preferences {
 public:
  explicit Preferences(Database& db);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  // Every stored value, for the driver's state dump.
  std::map<std::string, std::variant<int, std::string>> all() const;

 private:
  using Value = std::variant<int, std::string>;
  // Writes the kept value of `key` to the table (or deletes the row when none is kept).
  void store(const std::string& key);

  Database& db_;
  std::map<std::string, Value> cache_;  // mirrors the table
  UnsavedKeys unsaved_;
};

}  // namespace tw
