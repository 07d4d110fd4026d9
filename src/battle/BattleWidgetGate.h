// Keeps a battle widget to the fight it belongs to. The widget is drawn while the fight goes
// on; once the enemy falls it fades out over `fadeSeconds` and its sprites and texts are
// switched off, so nothing of the fight is left over the chest, the map or the items screen.
// A `keepForRewards` widget (the hero's health and power, where the reward tokens fly) stays
// until the hero leaves the field. Only drawing is switched: the widget's objects, colliders
// and state stay as the battle left them, and come back as they were with the next fight.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;

class BattleWidgetGate : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<BattleBarManager> battle;
  bool keepForRewards = false;
  float fadeSeconds = 0.25f;
  // Whether the widget is meant to be seen now (fading out counts as not).
  bool shown = true;

  // Whether a widget of this kind belongs on the screen in the battle's present state.
  static bool wanted(const BattleBarManager& battle, bool keepForRewards);

  // Out of a fight at the start, the widget is switched off at once, with no fade.
  void start() override;
  void update(float dt) override;

  TW_STATE(BattleWidgetGate, shown, keepForRewards)

 private:
  struct Faded {
    tw::Ref<tw::Component> part;
    std::uint8_t alpha;
  };
  void beginFade();
  void stepFade(float dt);
  void switchOff();
  void switchOn();

  std::vector<Faded> fading_;
  std::vector<tw::Ref<tw::Component>> off_;
  float fadeTime_ = -1;  // time into the fade; below 0 while not fading
};
