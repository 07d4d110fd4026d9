// The tiny start screen: it only hands over to the splash.
#pragma once

#include "platform/Component.h"

class DummySceneBehavior : public tw::Component {
 public:
  void start() override;
};
