// What the battle HUD shows, for the driver's state dump: the labels' texts (and the roll
// totals' sizes), the bars' values, whether each tip bubble is up and what the boss card
// shows. It reads the battle controller's display references and changes nothing.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;
class BossSpeechBehavior;

class BattleHudState : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<BattleBarManager> battle;
  tw::Ref<BossSpeechBehavior> bossSpeech;

  // A bubble counts as up while it stands inside the frame the screen can show.
  static bool inView(const tw::ObjectRef& bubble);

  std::string stateClass() const override { return "BattleHud"; }
  void describe(tw::StateWriter& w) const override;
};
