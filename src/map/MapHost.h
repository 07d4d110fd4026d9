// What the map (its generator, islands and colour grade) asks of the run. The game screen's
// flow controller implements it.
#pragma once

#include "platform/Host.h"

class MapBehavior;

class MapHost : public tw::Host {
 public:
  // The world's look, 0 to 7 (the run's environmentNumber).
  virtual int environment() const = 0;
  // The colour grade drawn for this level (the run's mapColor).
  virtual int colorGrade() const = 0;
  // The map screen controller that a finished layout is handed to.
  virtual MapBehavior* mapScript() = 0;

 protected:
  ~MapHost() = default;
};
