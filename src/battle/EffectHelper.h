// Places a one-shot effect and removes it after a while.
#pragma once

#include <string>

#include "platform/Component.h"

class EffectHelper : public tw::Component {
 public:
  // Plays animationToPlay on the object's own animator (none when empty), puts the object at
  // (position_x, position_y) and destroys it after killMeAfter seconds.
  void setUp(float position_x, float position_y, const std::string& animationToPlay,
             float killMeAfter);
};
