// The hero's health bar. Shows a heal to (current, max).
#pragma once

#include "platform/Component.h"

class HealthBarBehavior : public tw::Component {
 public:
  int shownCurrent = 0, shownMax = 0;
  void healed(int current, int max) {
    shownCurrent = current;
    shownMax = max;
  }
};
