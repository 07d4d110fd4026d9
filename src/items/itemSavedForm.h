// An item's saved form: the seven strings (slot, level, rarity, roll, spell level, preset
// spell, new flag) it is rebuilt from. Stored data is outside input: a damaged entry is
// repaired where its meaning is clear (a value clamped into range) and skipped where it is not
// (an unknown slot, a field that is not a number), with one log line each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/item.h"

namespace saved {

// Rebuilds an item from its seven saved strings, through the game's item constructor.
std::optional<item> itemFromSavedForm(const std::vector<std::string>& seven);

// Reads a list of items stored seven strings each. A group that does not start with a slot
// name is out of step: entries are skipped up to the next slot name.
std::vector<item> itemsFromList(const std::vector<std::string>& list);

}  // namespace saved
