// The map screen controller. This version keeps the contract the game flow relies on (the map
// is shown, accepts input or not); the generated layout and its nodes come with the map work.
#pragma once

#include <string>

#include "platform/Component.h"

class MapBehavior : public tw::Component {
 public:
  bool mapActive = false;  // true while the map is the active mode
  int mapsFinished = 0;    // how many generated maps were handed over

  // Builds or restores the level's map and places the hero.
  void rollMap(const std::string& enemy1, const std::string& enemy2);
  // The map is shown and accepts input again.
  void returnToMap();
  // The map stops accepting input.
  void disableMap();
  // The generator has created every node of the current map.
  void mapFinished();
};
