// The title screen: the first press starts the game (cutscenes for a new player), the back
// key quits.
#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class TitleBehavior : public tw::Component, public tw::StateSource {
 public:
  bool mousePress = false;
  tw::Ref<tw::Animator> logo;
  TW_STATE(TitleBehavior, mousePress, logo)

  void start() override;
  void update(float dt) override;
  void loadGame();
};
