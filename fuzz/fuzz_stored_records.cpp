// libFuzzer target: stored records as a damaged or hostile save would hold them. The first
// byte picks the form; the rest is the record:
//   0  an item list (strings split at NUL bytes), read as the inventory is
//   1  one item's seven saved strings
//   2  an item record and a room record as JSON
//   3  raw preference and save-file rows (NUL-separated fields), read by the stores, with the
//      run values then checked as a continued run checks them
// Every read must end in values the game can use: no crash, no throw, valid UTF-8 out.
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "core/SavedState.h"
#include "core/StoredRun.h"
#include "items/SaveKeys.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Utf8.h"

namespace {

tw::Engine& engine() {
  static std::unique_ptr<tw::Engine> e = [] {
    spdlog::set_level(spdlog::level::off);  // every damaged input logs; that is not news
    tw::EngineConfig cfg;
    cfg.dataDir = fuzzScratch("records");
    std::filesystem::create_directories(cfg.dataDir);
    std::filesystem::current_path(cfg.dataDir);  // nothing it does lands anywhere else
    cfg.silentAudio = true;
    cfg.seeded = true;
    return std::make_unique<tw::Engine>(cfg);
  }();
  return *e;
}

void check(bool ok) {
  if (!ok) __builtin_trap();
}

void storedRows(const std::vector<std::string>& f) {
  const std::filesystem::path file = fuzzScratch("records") / "rows.db";
  {
    tw::Database db(file);
    sqlite3* h = db.handle();
    sqlite3_exec(h, "BEGIN; DELETE FROM prefs; DELETE FROM save;", nullptr, nullptr, nullptr);
    sqlite3_stmt* p = nullptr;
    sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO prefs VALUES(?, ?, ?, ?)", -1, &p, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO save VALUES(?, ?, ?)", -1, &s, nullptr);
    // Groups of four fields: key, a number for ival (or text), text for sval, kind; then the
    // same fields again as a save row (key, type, value).
    for (std::size_t i = 0; i + 3 < f.size(); i += 4) {
      sqlite3_bind_text(p, 1, f[i].data(), int(f[i].size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(p, 2, std::strtoll(f[i + 1].c_str(), nullptr, 10));
      sqlite3_bind_text(p, 3, f[i + 2].data(), int(f[i + 2].size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(p, 4, f[i + 3].empty() ? 0 : f[i + 3][0] % 3);
      sqlite3_step(p);
      sqlite3_reset(p);
      sqlite3_bind_text(s, 1, f[i].data(), int(f[i].size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, f[i + 3].data(), int(f[i + 3].size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, f[i + 2].data(), int(f[i + 2].size()), SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(p);
    sqlite3_finalize(s);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  }
  tw::Database db(file);
  tw::Preferences prefs(db);
  tw::SaveFile save(db);
  nlohmann::json all = save.all();
  for (auto& [k, v] : prefs.all()) {
    check(tw::isValidUtf8(k));
    if (auto* text = std::get_if<std::string>(&v)) check(tw::isValidUtf8(*text));
  }
  check(tw::isValidUtf8(all.dump()));  // a strict dump throws on bad text
  auto items = saved::itemsFromList(save.getStrings(keys::inventorySave));
  for (const item& it : items) check(it.savedForm().size() == 7);
  saved::repairStoredRun(prefs);
  check(prefs.getInt(keys::currentLevel) >= 1 && prefs.getInt(keys::currentLevel) <= 4);
  check(prefs.getInt(keys::gems) >= 0 && prefs.getInt(keys::gems) <= saved::kStatCeiling);
  for (auto& [key, value] : all.items()) {
    save.getVec2(key);
    save.getFloat(key);
    save.getInt16(key);
    save.getInt32(key);
    save.getBool(key);
    saved::loadItem(save, key);
    saved::loadRoom(save, key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4096) return 0;
  engine();  // items draw from the engine's generator
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      for (const item& it : saved::itemsFromList(nulFields(rest)))
        check(it.savedForm().size() == 7);
      break;
    case 1:
      if (auto it = saved::itemFromSavedForm(nulFields(rest))) check(it->savedForm().size() == 7);
      break;
    case 2: {
      nlohmann::json j = nlohmann::json::parse(tw::validUtf8(rest), nullptr, false);
      saved::itemFromRecord(j);
      saved::roomFromRecord(j);
      break;
    }
    default:
      storedRows(nulFields(rest));
      break;
  }
  return 0;
}
