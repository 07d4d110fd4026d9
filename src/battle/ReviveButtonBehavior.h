// The revive window's buttons, told apart by their object's name: "Restart Button" ends the
// run, "Ad Button" starts a rewarded video for the revive, "GemReviveButton" revives for 5
// gems (or opens the gem store from the revive window with fewer).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class BattleBarManager;

class ReviveButtonBehavior : public tw::Component {
 public:
  static constexpr int kReviveGems = 5;
  tw::Ref<BattleBarManager> battleScript;

  // Asks the gem store for a video in advance.
  void start() override;
  void onPress() override;
};
