// Run containers on the game screen. The run's real inventory lives on GameLoop; this list is
// kept for the layout the rest of the game expects. The battle appends every die it draws.
#pragma once

#include <vector>

#include "items/die.h"
#include "items/item.h"
#include "platform/Component.h"

class ItemData : public tw::Component {
 public:
  std::vector<item> playerInventory;
  std::vector<die> playerDice;
};
