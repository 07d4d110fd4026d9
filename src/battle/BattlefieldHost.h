// What the battlefield's dressing asks of the run: the world's look, the level's colour grade
// and whether the fight is at the boss node. The game screen's flow controller implements it.
#pragma once

#include "platform/Host.h"

class BattlefieldHost : public tw::Host {
 public:
  // The world's look, 0 to 7 (the run's environmentNumber).
  virtual int environment() const = 0;
  // The colour grade of this level's game screen (the run's mapColor).
  virtual int colorGrade() const = 0;
  // The node being fought at is the level's boss.
  virtual bool bossNode() const = 0;

 protected:
  ~BattlefieldHost() = default;
};
