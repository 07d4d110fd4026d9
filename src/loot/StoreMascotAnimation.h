// The gem store's mascot. Its idle animation calls RandomIdle at the end of each pass, which
// picks the next pass: most values keep the plain idle, a few pick a blink, a hop or a wave.
#pragma once

#include "platform/Component.h"

class StoreMascotAnimation : public tw::Component {
 public:
  // Sets the animator's integer parameter "Idle" to a uniform integer in [0, 12].
  void RandomIdle();
};
