// The draw button of the battle: a tap buys a fresh hand of five dice for gems.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class ButtonEffects;
class BattleBarManager;

class DrawButtonLogic : public tw::Component {
 public:
  tw::Ref<ButtonEffects> buttonEffects;
  tw::Ref<BattleBarManager> battleBarManger;
  void onPress() override;
};
