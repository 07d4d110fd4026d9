// A second tappable super-attack meter drawn as six pips; a tap casts the super attack. Each
// pip is a sixth of the charge.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
}
class BattleBarManager;
class ButtonEffects;

class LuckMeterLogic : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<BattleBarManager> _BattleBarManger;
  tw::Ref<ButtonEffects> _ButtonEffects;
  tw::Ref<tw::SpriteRenderer> meter0, meter1, meter2, meter3, meter4, meter5;
  int litPips = 0;

  TW_STATE(LuckMeterLogic, litPips)

  void onPress() override;
  // Follows the battle's charge: points * 6 / max pips lit (whole sixths).
  void update(float dt) override;
  static int pipsFor(int points, int max);
};
