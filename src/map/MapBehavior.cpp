#include "map/MapBehavior.h"

#include <vector>

#include "map/IslandGenerator.h"
#include "platform/Log.h"

void MapBehavior::rollMap(const std::string& enemy1, const std::string& enemy2) {
  std::vector<IslandGenerator*> islands;
  gameObject().getComponentsInChildren(islands);
  for (auto* g : islands) g->CreateIslands();
  tw::log::info("Map: level rolled with {} and {}", enemy1, enemy2);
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
