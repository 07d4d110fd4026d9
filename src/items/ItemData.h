// Run container on the game screen. The run's real inventory lives on GameLoop; this list is
// kept for the layout the rest of the game expects.
#pragma once

#include <vector>

#include "items/item.h"
#include "platform/Component.h"

class ItemData : public tw::Component {
 public:
  std::vector<item> playerInventory;
};
