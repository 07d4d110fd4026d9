// The gem store; its offers and the rewarded video come with the store work.
#pragma once

#include "platform/Component.h"

class GemStore : public tw::Component {
 public:
  // A purchase is in flight with the store; the pause menu stays shut meanwhile.
  bool waitingForStore = false;
};
