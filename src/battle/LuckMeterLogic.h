// A second tappable super-attack meter drawn as six pips; a tap casts the super attack.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tw {
class SpriteRenderer;
}
class BattleBarManager;
class ButtonEffects;

class LuckMeterLogic : public tw::Component {
 public:
  tw::Ref<BattleBarManager> battleBarManager;
  tw::Ref<ButtonEffects> buttonEffects;
  tw::Ref<tw::SpriteRenderer> meter0, meter1, meter2, meter3, meter4, meter5;

  void onPress() override;
};
