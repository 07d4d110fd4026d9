// On the splash screen: asks the rewarded-video service for a first video, so one is ready by
// the time the player reaches the gem store or the revive window.
#pragma once

#include "platform/Component.h"

class SlashAdLoader : public tw::Component {
 public:
  void start() override;
};
