// Items and rooms in their whole-record stored forms; an item's seven saved strings are read by
// items/itemSavedForm.h. A damaged stored record is logged and ignored.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "items/item.h"
#include "items/itemSavedForm.h"
#include "map/Room.h"

namespace tw {
class SaveFile;
}

namespace saved {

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
