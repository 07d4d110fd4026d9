// The frame every screen is laid out in. The camera always shows 3.2 world units of height;
// its width follows the screen's shape, from 4.27 units at 4:3 to 7.59 at the widest 21:9.
#pragma once

#include "platform/Math.h"

namespace frame {

// Backdrops cover this much: the widest screen, with room for a shaken camera.
inline constexpr tw::Vec2 kBleed{8.0f, 3.6f};
// What must be seen or tapped stays inside the 4:3 centre, which every screen shows.
inline constexpr tw::Vec2 kSafe{4.26f, 3.2f};

}  // namespace frame
