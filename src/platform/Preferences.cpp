/*
 * Reads the whole prefs table into a map at construction and answers reads from that map alone. A
 * setter or deleteKey() changes the map first and then calls store(), which makes the key's row
 * match it: replaced when the map holds the key, deleted when it does not. Each write's outcome
 * goes to unsaved_, whose callback is store() with just the key, so a repeated write takes the
 * value held by then.
 */
#include "platform/Preferences.h"

#include <sqlite3.h>

#include <climits>

#include "platform/Database.h"
#include "platform/Log.h"
#include "platform/SqliteStatement.h"
#include "platform/Utf8.h"

namespace tw {

namespace {

using sql::columnText;
using sql::finish;
using sql::Stmt;

// These numbers are kept in the kind column, and store() writes them as literals in its SQL, so
// both places must change together.
enum Kind : int { kInt = 0, kString = 1 };

}  // namespace

Preferences::Preferences(Database& db)
    : db_(db), unsaved_(db, "Preferences", [this](const std::string& key) { store(key); }) {
  Stmt s(db_.handle(), "SELECT key, kind, ival, sval FROM prefs");
  if (!s.st) return;
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    std::string key = columnText(s.st, 0);
    if (!isValidUtf8(key)) {
      // Under a repaired name it could never be found again; it is simply not read.
      tw::log::warn("Preferences: ignoring entry whose key is not valid UTF-8 ('{}')",
                    validUtf8(key));
      continue;
    }
    int kind = sqlite3_column_int(s.st, 1);
    sqlite3_int64 ival = sqlite3_column_int64(s.st, 2);
    // A stored 3000000000 is above INT_MAX, so it falls through to the warning instead of being
    // cut down to some other int.
    if (kind == kInt && sqlite3_column_type(s.st, 2) == SQLITE_INTEGER && ival >= INT_MIN &&
        ival <= INT_MAX) {
      cache_[key] = static_cast<int>(ival);
    } else if (kind == kString && sqlite3_column_type(s.st, 3) != SQLITE_NULL) {
      std::string text = columnText(s.st, 3);
      if (!isValidUtf8(text)) {
        // Only the cached copy is repaired; the row keeps its bytes, so this happens at each load
        // until the key gets another value or is deleted.
        text = validUtf8(text);
        tw::log::warn("Preferences: '{}' held text that is not valid UTF-8; replaced the bad bytes",
                      key);
      }
      cache_[key] = std::move(text);
    } else {
      tw::log::warn("Preferences: ignoring damaged entry '{}'", key);
    }
  }
  // Rows read before a failure stay in the cache.
  if (rc != SQLITE_DONE)
    tw::log::error("Preferences: could not read stored values ({})", sqlite3_errmsg(db_.handle()));
}

Preferences::~Preferences() = default;

int Preferences::getInt(const std::string& key, int fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return fallback;
  // A key that holds a string gives the fallback here, though hasKey() says true for it.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void Preferences::setInt(const std::string& name, int value) {
  const std::string key = validUtf8(name);
  // Rewriting the value that is already on disk would cost a sync for nothing (some callers
  // store every frame).
  if (auto it = cache_.find(key);
      it != cache_.end() && it->second == Value(value) && !unsaved_.waiting(key))
    return;
  cache_[key] = value;
  store(key);
}

void Preferences::setString(const std::string& name, const std::string& text) {
  const std::string key = validUtf8(name);
  // Repaired before the comparison, because the cache holds repaired text: raw invalid bytes would
  // never match it and would be written again on every call.
  const std::string value = validUtf8(text);
  if (auto it = cache_.find(key);
      it != cache_.end() && it->second == Value(value) && !unsaved_.waiting(key))
    return;
  cache_[key] = value;
  store(key);
}

void Preferences::store(const std::string& key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Stmt s(db_.handle(), "DELETE FROM prefs WHERE key = ?");
    if (s.st) s.text(1, key);
    unsaved_.wrote(key, finish(db_, "Preferences", s, "delete", key));
    return;
  }
  const int* number = std::get_if<int>(&it->second);
  // Parameter 2 is ival in the first form and sval in the second, so both binds below use index 2.
  Stmt s(db_.handle(),
         number ? "INSERT OR REPLACE INTO prefs(key, ival, sval, kind) VALUES(?, ?, NULL, 0)"
                : "INSERT OR REPLACE INTO prefs(key, ival, sval, kind) VALUES(?, NULL, ?, 1)");
  if (s.st) {
    s.text(1, key);
    if (number)
      sqlite3_bind_int64(s.st, 2, *number);
    else
      s.text(2, std::get<std::string>(it->second));
  }
  unsaved_.wrote(key, finish(db_, "Preferences", s, "store", key));
}

bool Preferences::hasKey(const std::string& key) const {
  return cache_.count(key) != 0;
}

void Preferences::deleteKey(const std::string& key) {
  cache_.erase(key);
  store(key);
}

std::map<std::string, std::variant<int, std::string>> Preferences::all() const {
  return cache_;
}

}  // namespace tw
