// The gem counter shown in battle: a tap opens the gem store over the fight.
#pragma once

#include "battle/BattleHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class battleGemCounterBehavior : public tw::Component {
 public:
  tw::Ref<BattleHost> gameScript;

  void onPress() override;
};
