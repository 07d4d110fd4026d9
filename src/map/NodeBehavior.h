// A map node: the encounter the hero walks to. The flow reads its boss flag and column and
// asks it to open its neighbours when its encounter ends.
#pragma once

#include <string>

#include "platform/Component.h"

class NodeBehavior : public tw::Component {
 public:
  int nodeNumber = 0;
  int columnNumber = 0;
  bool isBoss = false;
  std::string nodeType = "enemy";  // "start", "enemy", "gamble", "gem", "shop", "boss", "clear"
  int nearbyChecks = 0;            // how often its neighbours were opened

  // Neighbouring nodes become reachable.
  void checkNearbyNodes() { ++nearbyChecks; }
};
