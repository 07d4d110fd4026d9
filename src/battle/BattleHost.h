// What the battle asks of the run it is part of. The game screen's flow controller implements
// it; a test can stand in with a small fake.
#pragma once

#include "platform/Host.h"

class BattleHost : public tw::Host {
 public:
  // The fight is over and the hero won (after the reward drop).
  virtual void battleWon(bool wasBoss, bool skipGamble) = 0;
  // The run's own widgets (gem counter, level caption) show the current numbers.
  virtual void refreshWidgets() = 0;

 protected:
  ~BattleHost() = default;
};
