// The gamble chest as the guided first run sees it: the script locks one button or the other
// while it points at the right one, and ends the guided gamble.
#pragma once

#include "platform/Host.h"

class TutorialGamble : public tw::Host {
 public:
  // Locks (true) or frees the gamble's left and right buttons.
  virtual void lockGambleButtons(bool left, bool right) = 0;
  // The guided gamble is over: the dice roll freely from now on.
  virtual void endGuidedGamble() = 0;

 protected:
  ~TutorialGamble() = default;
};
