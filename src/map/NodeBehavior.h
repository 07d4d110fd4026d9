// A map node: the encounter the hero walks to. The flow reads its boss flag and column and
// asks it to open its neighbours when its encounter ends.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"

class NodeBehavior : public tw::Component {
 public:
  int nodeNumber = 0;
  int columnNumber = 0;
  bool isBoss = false;
  std::string nodeType = "enemy";  // "start", "enemy", "gamble", "gem", "shop", "boss", "clear"
  int nearbyChecks = 0;            // how often its neighbours were opened
  bool cleared = false;            // the node has been visited

  // Neighbouring nodes become reachable.
  void checkNearbyNodes() { ++nearbyChecks; }

  // Called once by the generator after nodeNumber and cleared are set; `type` is the node
  // kind text. The environment is not used yet.
  void setUp(const std::string& /*environment*/, const std::string& type) {
    nodeType = type;
    gameObject().name = "Node " + std::to_string(nodeNumber);
    // Until the node art exists the kind shows as the tint of a plain disc.
    if (auto* s = getComponent<tw::SpriteRenderer>()) s->color = kindTint(type);
  }

  static tw::Color kindTint(const std::string& type) {
    if (type == "start") return {120, 220, 120, 255};
    if (type == "enemy") return {220, 80, 70, 255};
    if (type == "gamble") return {170, 110, 230, 255};
    if (type == "gem") return {90, 210, 235, 255};
    if (type == "shop") return {240, 200, 70, 255};
    if (type == "boss") return {140, 20, 30, 255};
    return {150, 150, 150, 255};  // "clear"
  }
};
