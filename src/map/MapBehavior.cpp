#include "map/MapBehavior.h"

#include <spdlog/spdlog.h>

void MapBehavior::rollMap(const std::string& enemy1, const std::string& enemy2) {
  spdlog::info("Map: level rolled with {} and {}", enemy1, enemy2);
}

void MapBehavior::returnToMap() {
  mapActive = true;
}

void MapBehavior::disableMap() {
  mapActive = false;
}

void MapBehavior::mapFinished() {
  ++mapsFinished;
}
