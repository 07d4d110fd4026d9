// The studio splash: places the logo for the screen's shape, then hands over to the title.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/StateSource.h"

class SplashScreenBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::ObjectRef studioLogo;
  bool StartTimer = false;
  TW_STATE(SplashScreenBehavior, studioLogo, StartTimer)

  void update(float dt) override;
  void setUpUI();
  void loadGame();
};
