#include "items/itemSavedForm.h"

#include <algorithm>
#include <charconv>

#include "platform/Log.h"

namespace saved {

namespace {

bool isSlot(const std::string& s) {
  return s == "head" || s == "body" || s == "weapon" || s == "book";
}

bool toInt(const std::string& s, long long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Clamps v into [lo, hi], saying so when it had to.
int clampField(long long v, int lo, int hi, const char* field, const std::string& slot) {
  if (v >= lo && v <= hi) return int(v);
  int c = int(std::clamp<long long>(v, lo, hi));
  tw::log::warn("Saved {} item: {} {} out of range, using {}", slot, field, v, c);
  return c;
}

}  // namespace

std::optional<item> itemFromSavedForm(const std::vector<std::string>& f) {
  if (f.size() != 7) {
    tw::log::warn("Saved item has {} fields instead of 7; skipped", f.size());
    return std::nullopt;
  }
  if (!isSlot(f[0])) {
    tw::log::warn("Saved item has unknown slot \"{}\"; skipped", f[0]);
    return std::nullopt;
  }
  long long n[5];
  for (int i = 0; i < 5; ++i)
    if (!toInt(f[i + 1], n[i])) {
      tw::log::warn("Saved {} item: field {} (\"{}\") is not a number; skipped", f[0], i + 2,
                    f[i + 1]);
      return std::nullopt;
    }
  // Levels beyond any reachable world are damage, not progress; rolls outside their tables
  // already mean the last row, so only impossible values are clamped. A stored 0 would mean
  // "draw again", which would change the item on every load.
  int level = clampField(n[0], 1, 9999, "level", f[0]);
  int rarity = clampField(n[1], 1, 7, "rarity", f[0]);
  int roll = clampField(n[2], 1, 1000, "roll", f[0]);
  int spellLevel = clampField(n[3], 1, 1000, "spell level", f[0]);
  int preset = clampField(n[4], 1, 10, "preset spell", f[0]);
  std::string isNew = f[6];
  if (isNew != "yes" && isNew != "no") {
    tw::log::warn("Saved {} item: new flag \"{}\" is neither yes nor no, using no", f[0], isNew);
    isNew = "no";
  }
  return item(f[0], level, rarity, roll, spellLevel, preset, isNew);
}

std::vector<item> itemsFromList(const std::vector<std::string>& list) {
  std::vector<item> out;
  std::size_t i = 0;
  while (i < list.size()) {
    if (!isSlot(list[i])) {
      std::size_t next = i + 1;
      while (next < list.size() && !isSlot(list[next])) ++next;
      tw::log::warn("Saved item list out of step at entry {}; skipped {} entries", i, next - i);
      i = next;
      continue;
    }
    if (list.size() - i < 7) {
      tw::log::warn("Saved item list ends in a partial item ({} of 7 fields); skipped",
                    list.size() - i);
      break;
    }
    std::vector<std::string> seven(list.begin() + long(i), list.begin() + long(i) + 7);
    // A slot name inside the group means a field went missing: resume at that name.
    auto inner = std::find_if(seven.begin() + 1, seven.end(), isSlot);
    if (inner != seven.end()) {
      std::size_t skip = std::size_t(inner - seven.begin());
      tw::log::warn("Saved item at entry {} is missing fields; skipped", i);
      i += skip;
      continue;
    }
    if (auto it = itemFromSavedForm(seven)) out.push_back(std::move(*it));
    i += 7;
  }
  return out;
}

}  // namespace saved
