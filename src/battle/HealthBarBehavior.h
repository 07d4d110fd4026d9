// A health bar of the battle (the hero's, and the enemy's on the object "EnemyHealthBar"): a
// front bar that follows the value quickly and a back bar that catches up a moment later, so a
// hit shows as a bright strip draining away. A bar that shows damage wakes the worn gear's
// "Fighter" perk (the hero's bar) or "Ramper" perk (the enemy's).
#pragma once

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "platform/Tween.h"

namespace tw {
class TextLabel;
}

class HealthBarBehavior : public tw::Component, public tw::StateSource {
 public:
  // Both bars are scaled horizontally about their left end; the front one is current / max.
  tw::ObjectRef fill, tempFill;
  tw::Ref<tw::TextLabel> myText;
  // The run whose worn gear the perks belong to; unset, the object "Game Loop" is asked.
  tw::Ref<LootHost> gameLoop;
  int currentHealth = 0, maxHealth = 0;
  float scaleTime = 0.15f;
  float tempFillDelay = 0.1f;
  static constexpr float kTempFillTime = 0.15f;

  void start() override;

  // Sets both bars at once.
  void setUp(int current, int max);
  // Both bars grow (or shrink) to the value together.
  void healed(int current, int max);
  // The front bar drops to the value, the back bar follows after tempFillDelay.
  void damaged(int current, int max);

  // current / max, 0 when there is no maximum, never outside 0..1.
  float targetScale() const;
  float fillShown() const;
  float tempFillShown() const;

  void describe(tw::StateWriter& w) const override;
  std::string stateClass() const override { return "HealthBarBehavior"; }

 private:
  void refreshText();
  void tweenBar(tw::ObjectRef& bar, tw::TweenId& id, float time, float delay);
  void wakePerks();
  tw::TweenId fillTween_ = 0, tempTween_ = 0;
};
