// The gem counter shown in battle: a tap opens the gem store over the fight.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class GemStore;

class battleGemCounterBehavior : public tw::Component {
 public:
  tw::Ref<GemStore> gemStore;

  void onPress() override;
};
