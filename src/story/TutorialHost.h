// What the guided first run asks of the game screen: its stack of modes, so that a step's tap
// gate holds only while the step's own mode (the map, the battle, the gamble) is on top.
#pragma once

#include "platform/Host.h"

namespace tw {
class ModeStack;
}

class TutorialHost : public tw::Host {
 public:
  virtual tw::ModeStack& modes() = 0;

 protected:
  ~TutorialHost() = default;
};
