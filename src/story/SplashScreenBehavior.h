// The studio splash: places the logo for the screen's shape, then hands over to the title.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

class SplashScreenBehavior : public tw::Component {
 public:
  tw::ObjectRef studioLogo;
  bool StartTimer = false;

  void update(float dt) override;
  void setUpUI();
  void loadGame();
};
