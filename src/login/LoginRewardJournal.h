// The login chests' items that were earned but not yet put into the inventory, kept in the
// preference "pendingLoginReward" as a JSON list of {"chest": "free" or "set", "item": [its
// seven saved values]}. Written in the save that takes the chest (streak advanced, or gems
// paid) and cleared in the save that puts the items into the inventory.
#pragma once

#include <string>
#include <vector>

#include "items/item.h"

namespace tw {
class Preferences;
}  // namespace tw

namespace loginjournal {

struct Entry {
  std::string chest;  // "free" or "set"
  item reward;
};

// The stored entries; a damaged journal or entry is logged and left out.
std::vector<Entry> read(const tw::Preferences& prefs);
// Adds one entry to what is stored.
void add(tw::Preferences& prefs, const Entry& entry);
void clear(tw::Preferences& prefs);

}  // namespace loginjournal
