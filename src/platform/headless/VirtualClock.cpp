/*
 * Steps the engine by whole fixed frames; framesFor rounds, so 0.26 s, or 15.6 frames, becomes 16.
 */
#include "platform/headless/VirtualClock.h"

#include <cmath>

#include "platform/Engine.h"

namespace tw {

void VirtualClock::run(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.runFrame(kFrame);
}

int VirtualClock::framesFor(float seconds) {
  return int(std::lround(seconds * 60.0f));
}

}  // namespace tw
