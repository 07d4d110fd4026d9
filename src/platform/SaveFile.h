// Typed save file: string lists, 2-vectors, 16- and 32-bit ints, floats and bools by key, plus
// records of registered layouts. A key read as a type it was not written with, or never
// written, gives the caller's fallback. Writes join the open Database::Transaction. Stored
// text is kept valid UTF-8, and a list of strings that no longer parses whole is read entry
// by entry, losing only the damaged entries. A write that does not reach the disk keeps its
// value in memory until the next save that lands.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/UnsavedKeys.h"

namespace tw {

class Database;

class SaveFile {
 public:
  explicit SaveFile(Database& db);

  void setStrings(const std::string& key, const std::vector<std::string>& v);
  void setVec2(const std::string& key, Vec2 v);
  void setInt16(const std::string& key, std::int16_t v);
  void setInt32(const std::string& key, std::int32_t v);
  void setFloat(const std::string& key, float v);
  void setBool(const std::string& key, bool v);

  std::vector<std::string> getStrings(const std::string& key,
                                      const std::vector<std::string>& fallback = {}) const;
  Vec2 getVec2(const std::string& key, Vec2 fallback = {}) const;
  std::int16_t getInt16(const std::string& key, std::int16_t fallback = 0) const;
  std::int32_t getInt32(const std::string& key, std::int32_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;

  // A record is an ordered list of typed fields stored as one value under a layout name.
  void setRecord(const std::string& key, const std::string& layout, const nlohmann::json& fields);
  std::optional<nlohmann::json> getRecord(const std::string& key, const std::string& layout) const;

  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  // key -> stored value as JSON, for the driver's dump.
  nlohmann::json all() const;

 private:
  struct Entry {
    std::string type;
    nlohmann::json value;
  };
  void put(const std::string& key, const std::string& type, nlohmann::json value);
  const Entry* get(const std::string& key, const std::string& type) const;
  // Writes the kept value of `key` to the table (or deletes the row when none is kept).
  void store(const std::string& key);

  Database& db_;
  std::map<std::string, Entry> cache_;
  UnsavedKeys unsaved_;
};

}  // namespace tw
