// The daily login chest on the map; its countdown and rewards come with the login work.
#pragma once

#include "platform/Component.h"

class loginRewardHolder : public tw::Component {
 public:
  // The gem store was opened from the reward screen (the camera stays with the store).
  bool wentToGemStore = false;
};
