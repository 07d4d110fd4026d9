// Items and rooms in their stored forms. Stored data is outside input: a damaged item entry is
// repaired where its meaning is clear (a value clamped into range) and skipped where it is not
// (an unknown slot, a field that is not a number), with one log line each.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "items/item.h"
#include "map/Room.h"

namespace tw {
class SaveFile;
}

namespace saved {

// Rebuilds an item from its seven saved strings, through the game's item constructor.
std::optional<item> itemFromSavedForm(const std::vector<std::string>& seven);

// Reads a list of items stored seven strings each. A group that does not start with a slot
// name is out of step: entries are skipped up to the next slot name.
std::vector<item> itemsFromList(const std::vector<std::string>& list);

// The whole-record layouts: an item's fields, in the registered order, and a room's.
nlohmann::json itemRecord(const item& it);
item itemFromRecord(const nlohmann::json& fields);
nlohmann::json roomRecord(const Room& r);
std::optional<Room> roomFromRecord(const nlohmann::json& fields);

void saveItem(tw::SaveFile& save, const std::string& key, const item& it);
std::optional<item> loadItem(const tw::SaveFile& save, const std::string& key);
void saveRoom(tw::SaveFile& save, const std::string& key, const Room& r);
std::optional<Room> loadRoom(const tw::SaveFile& save, const std::string& key);

}  // namespace saved
