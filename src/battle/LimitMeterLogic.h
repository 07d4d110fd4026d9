// The super-attack meter: shows the charge and casts the super attack when tapped full.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;
class ButtonEffects;

class LimitMeterLogic : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<BattleBarManager> battleBarManager;
  tw::Ref<ButtonEffects> buttonEffects;
  tw::ObjectRef fill, glow;
  float shownFraction = 0;

  TW_STATE(LimitMeterLogic, shownFraction)

  void onPress() override;
  // The bars fill upwards to points / max; a full meter plays "meterFull".
  void UpdateMeter(int points, int max);
};
