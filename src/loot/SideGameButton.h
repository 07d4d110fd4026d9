// A button of the dice games' screens that loads another screen: the other dice game, or the
// game screen again (the back key does that too when `onBackKey` is set).
#pragma once

#include <string>

#include "platform/Component.h"

class SideGameButton : public tw::Component {
 public:
  std::string screenName = "Gameplay";
  bool onBackKey = false;
  void onPress() override;
  void update(float dt) override;
};
