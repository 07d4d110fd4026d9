/*
 * Keeps every readable row of the save table in cache_ as a type name and a JSON value, and
 * answers all reads from there. The constructor fills the cache, repairing or skipping damaged
 * rows. Setters go through put(), which updates the cache first and then calls store() to write
 * that key; deleteKey() erases first, so the same store() removes the row. The result of each
 * write goes to unsaved_, which holds store() as its callback.
 */
#include "platform/SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/Database.h"
#include "platform/Log.h"
#include "platform/SqliteStatement.h"
#include "platform/Utf8.h"

namespace tw {

namespace {

using sql::columnText;
using sql::finish;
using sql::Stmt;

using json = nlohmann::json;

// A record's layout is part of its type name: layout "level" is stored as "record:level", so
// reading it under another layout fails the type check in get().
constexpr const char* kRecordPrefix = "record:";

// JSON has no NaN or infinity, so those travel as strings. Finite floats widen to double
// exactly and are printed with round-trip precision, so they come back bit-identical.
json floatToJson(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return static_cast<double>(v);
}

// Accepts exactly what floatToJson() can produce. For example 1e39 is refused, as the largest
// float is about 3.4e38.
bool isFloat(const json& j) {
  // A number past a float's range would not convert; it is damage like any other.
  if (j.is_number()) return std::fabs(j.get<double>()) <= double(std::numeric_limits<float>::max());
  return j.is_string() && (j == "nan" || j == "inf" || j == "-inf");
}

// Expects a value that passed isFloat(): whatever is neither a number nor an infinity comes back
// as NaN.
float floatFromJson(const json& j) {
  if (j.is_number()) return static_cast<float>(j.get<double>());
  if (j == "inf") return std::numeric_limits<float>::infinity();
  if (j == "-inf") return -std::numeric_limits<float>::infinity();
  return std::numeric_limits<float>::quiet_NaN();
}

bool isIntIn(const json& j, std::int64_t lo, std::int64_t hi) {
  // The parser gives non-negative integers as unsigned, so 40000 read as an int16 is refused here
  // against 32767. Comparing unsigned keeps huge values from wrapping to negative ones. The low
  // bound needs no check because callers pass a negative one.
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
  // A number written with a fraction, even 3.0, is not an integer here.
  if (!j.is_number_integer()) return false;
  std::int64_t v = j.get<std::int64_t>();
  return v >= lo && v <= hi;
}

// Whether a stored value has the shape its type name promises; the getters rely on it.
bool fits(const std::string& type, const json& v) {
  if (type == "strings") {
    if (!v.is_array()) return false;
    for (const json& s : v)
      if (!s.is_string()) return false;
    return true;
  }
  if (type == "vec2") return v.is_array() && v.size() == 2 && isFloat(v[0]) && isFloat(v[1]);
  if (type == "int16")
    return isIntIn(v, std::numeric_limits<std::int16_t>::min(),
                   std::numeric_limits<std::int16_t>::max());
  if (type == "int32")
    return isIntIn(v, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max());
  if (type == "float") return isFloat(v);
  if (type == "bool") return v.is_boolean();
  // Only the outer list is checked; the number and types of a record's fields are left to whoever
  // reads it.
  if (type.rfind(kRecordPrefix, 0) == 0) return v.is_array();
  return false;
}

// A list of strings whose text does not parse as a whole, read entry by entry so that one bad
// entry (a broken escape, a stray value) costs only itself. Empty when it is not a list at all.
std::optional<json> salvageStrings(const std::string& text, std::size_t& dropped) {
  // Walks the text by hand, cutting out one entry at a time and parsing each alone. For
  // ["a","b\q",3,"c"] it keeps "a" and "c" and sets dropped to 2: one broken escape, one number.
  std::size_t i = 0;
  auto skipSpace = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  skipSpace();
  if (i >= text.size() || text[i] != '[') return std::nullopt;
  ++i;
  json out = json::array();
  dropped = 0;
  while (true) {
    skipSpace();
    // The end of the text closes the list as well as a bracket does, so a list cut short still
    // gives the entries before the cut.
    if (i >= text.size() || text[i] == ']') break;
    std::size_t start = i;
    if (text[i] == '"') {
      // A backslash skips the character after it, so an escaped quote does not end the string.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      // Steps over the closing quote. When the string never closes, i ends up past the text, which
      // is why the length below is clamped.
      ++i;
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != ']') ++i;
    }
    // With exceptions off, a failed parse gives a discarded value, which is not a string and so
    // counts as dropped. An empty slot between two commas does too.
    json entry = json::parse(text.substr(start, std::min(i, text.size()) - start), nullptr, false);
    if (entry.is_string())
      out.push_back(std::move(entry));
    else
      ++dropped;
    skipSpace();
    // The comma is optional, so two strings with a missing comma between them are both kept.
    if (i < text.size() && text[i] == ',') ++i;
  }
  return out;
}

}  // namespace

SaveFile::SaveFile(Database& db)
    : db_(db), unsaved_(db, "SaveFile", [this](const std::string& key) { store(key); }) {
  Stmt s(db_.handle(), "SELECT key, type, value FROM save");
  // If the query cannot be prepared, the save starts out empty and reads give their fallbacks.
  if (!s.st) return;
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    std::string key = columnText(s.st, 0);
    std::string type = columnText(s.st, 1);
    if (!isValidUtf8(key)) {
      tw::log::warn("SaveFile: ignoring entry whose key is not valid UTF-8 ('{}')", validUtf8(key));
      continue;
    }
    std::string text = columnText(s.st, 2);
    if (!isValidUtf8(text)) {
      text = validUtf8(text);
      tw::log::warn("SaveFile: '{}' held text that is not valid UTF-8; replaced the bad bytes",
                    key);
    }
    json value = json::parse(text, nullptr, false);
    std::size_t dropped = 0;
    if (value.is_discarded() && type == "strings") {
      if (auto salvaged = salvageStrings(text, dropped)) {
        value = std::move(*salvaged);
        tw::log::warn("SaveFile: '{}' had {} damaged entries; kept the {} others", key, dropped,
                      value.size());
      }
    }
    // Checking the shape here lets the getters convert without checks of their own. A skipped row
    // is not deleted from the table; it stays until its key is written or deleted.
    if (value.is_discarded() || !fits(type, value)) {
      tw::log::warn("SaveFile: ignoring damaged entry '{}' (stored as '{}')", key, type);
      continue;
    }
    cache_[key] = Entry{std::move(type), std::move(value)};
  }
  // Rows read before the error stay in the cache.
  if (rc != SQLITE_DONE)
    tw::log::error("SaveFile: could not read stored values ({})", sqlite3_errmsg(db_.handle()));
}

void SaveFile::put(const std::string& name, const std::string& type, nlohmann::json value) {
  // Invalid UTF-8 would make every later dump throw; the stored and the kept value both have
  // the bad bytes replaced.
  const std::string key = validUtf8(name);
  // Records come from the caller with any strings inside, so they are cleaned by a round trip
  // through text. setStrings() cleans its own entries, and the other types hold no caller text. A
  // raw NaN or infinity among the fields becomes null on the way.
  if (type.rfind(kRecordPrefix, 0) == 0)
    value = json::parse(value.dump(-1, ' ', false, json::error_handler_t::replace), nullptr, false);
  // The cache must be set before store(), which takes the value from there and would delete the
  // row if it found none.
  cache_[key] = Entry{type, std::move(value)};
  store(key);
}

void SaveFile::store(const std::string& key) {
  auto it = cache_.find(key);
  // No kept value means the key was deleted, so a repeated store() of it deletes again instead of
  // bringing back an old value.
  if (it == cache_.end()) {
    Stmt s(db_.handle(), "DELETE FROM save WHERE key = ?");
    if (s.st) s.text(1, key);
    unsaved_.wrote(key, finish(db_, "SaveFile", s, "delete", key));
    return;
  }
  const std::string text = it->second.value.dump(-1, ' ', false, json::error_handler_t::replace);
  Stmt s(db_.handle(), "INSERT OR REPLACE INTO save(key, type, value) VALUES(?, ?, ?)");
  if (s.st) {
    s.text(1, key);
    s.text(2, it->second.type);
    s.text(3, text);
  }
  unsaved_.wrote(key, finish(db_, "SaveFile", s, "store", key));
}

// A missing key is silent, while a type mismatch is logged. The pointer lasts only until the key
// is deleted, so callers copy the value out at once.
const SaveFile::Entry* SaveFile::get(const std::string& key, const std::string& type) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return nullptr;
  if (it->second.type != type) {
    tw::log::warn("SaveFile: '{}' holds {}, read as {}; using the fallback", key, it->second.type,
                  type);
    return nullptr;
  }
  return &it->second;
}

void SaveFile::setStrings(const std::string& key, const std::vector<std::string>& v) {
  json list = json::array();
  for (const std::string& s : v) list.push_back(validUtf8(s));
  put(key, "strings", std::move(list));
}
void SaveFile::setVec2(const std::string& key, Vec2 v) {
  put(key, "vec2", json::array({floatToJson(v.x), floatToJson(v.y)}));
}
void SaveFile::setInt16(const std::string& key, std::int16_t v) {
  put(key, "int16", v);
}
void SaveFile::setInt32(const std::string& key, std::int32_t v) {
  put(key, "int32", v);
}
void SaveFile::setFloat(const std::string& key, float v) {
  put(key, "float", floatToJson(v));
}
void SaveFile::setBool(const std::string& key, bool v) {
  put(key, "bool", v);
}

std::vector<std::string> SaveFile::getStrings(const std::string& key,
                                              const std::vector<std::string>& fallback) const {
  const Entry* e = get(key, "strings");
  // The conversion cannot fail on type: the entry came from setStrings() or passed fits() on
  // loading.
  return e ? e->value.get<std::vector<std::string>>() : fallback;
}
Vec2 SaveFile::getVec2(const std::string& key, Vec2 fallback) const {
  const Entry* e = get(key, "vec2");
  return e ? Vec2{floatFromJson(e->value[0]), floatFromJson(e->value[1])} : fallback;
}
std::int16_t SaveFile::getInt16(const std::string& key, std::int16_t fallback) const {
  const Entry* e = get(key, "int16");
  return e ? e->value.get<std::int16_t>() : fallback;
}
std::int32_t SaveFile::getInt32(const std::string& key, std::int32_t fallback) const {
  const Entry* e = get(key, "int32");
  return e ? e->value.get<std::int32_t>() : fallback;
}
float SaveFile::getFloat(const std::string& key, float fallback) const {
  const Entry* e = get(key, "float");
  return e ? floatFromJson(e->value) : fallback;
}
bool SaveFile::getBool(const std::string& key, bool fallback) const {
  const Entry* e = get(key, "bool");
  return e ? e->value.get<bool>() : fallback;
}

void SaveFile::setRecord(const std::string& key, const std::string& layout,
                         const nlohmann::json& fields) {
  // Any earlier value under the key stays. A value that is not a list would be thrown out by
  // fits() on the next load.
  if (!fields.is_array()) {
    tw::log::warn("SaveFile: record '{}' ({}) is not a list of fields; not stored", key, layout);
    return;
  }
  put(key, kRecordPrefix + layout, fields);
}

std::optional<nlohmann::json> SaveFile::getRecord(const std::string& key,
                                                  const std::string& layout) const {
  const Entry* e = get(key, kRecordPrefix + layout);
  if (!e) return std::nullopt;
  return e->value;
}

bool SaveFile::hasKey(const std::string& key) const {
  // True whatever the type, so a typed read of the same key may still give its fallback.
  return cache_.count(key) != 0;
}

void SaveFile::deleteKey(const std::string& key) {
  // Erasing first makes store() take its delete branch.
  cache_.erase(key);
  store(key);
}

nlohmann::json SaveFile::all() const {
  json out = json::object();
  // Type names are left out, and non-finite floats show as the strings "nan", "inf" and "-inf".
  for (const auto& [key, entry] : cache_) out[key] = entry.value;
  return out;
}

}  // namespace tw
