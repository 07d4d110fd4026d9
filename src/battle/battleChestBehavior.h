// The reward chest of a won fight (template "postBattleChest"): it stands at (1.2, -0.7) from
// the moment it is made; its animation states are "RareChestDrop" (a boss's chest falls in),
// "RareChestOpen" and "CommonChestOpen".
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/StateSource.h"

class battleChestBehavior : public tw::Component, public tw::StateSource {
 public:
  // The chest's two faces, as configured on the template.
  std::string closed, open;
  void awake() override;
  // Shows the animation state it plays ("RareChestOpen", ...).
  std::string stateClass() const override { return "battleChestBehavior"; }
  void describe(tw::StateWriter& w) const override;
};
