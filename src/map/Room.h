// One room of a level's layout, as stored in the save file.
#pragma once

#include <cstdint>

#include "platform/Math.h"

struct Room {
  tw::Vec2 size{1, 1};
  tw::Vec2 position{0, 0};
  std::int16_t rType = 0;
  float roomDist = 1;
  bool cleared = false;
};
