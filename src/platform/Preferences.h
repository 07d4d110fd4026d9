// Preference store: int and string values by key. A missing int reads 0, a missing string "".
// A write is durable when the call returns, or, inside a Database::Transaction, when the
// save ends. Text is kept valid UTF-8 (invalid bytes become U+FFFD).
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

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
  void remember(const std::string& key, bool landed);

  Database& db_;
  std::map<std::string, Value> cache_;  // mirrors the table
  std::set<std::string> unsaved_;       // keys whose last write did not reach the disk
  std::set<std::string> pending_;       // written in the open save, not yet committed
  int listener_ = 0;
};

}  // namespace tw
