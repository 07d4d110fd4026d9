// Hides a few objects while the tutorial's box shows over them (a screen's title row, which
// the box takes the place of) and shows them again when the box goes. Only what it hid comes
// back, so an object the screen hides for its own reasons stays hidden.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class VsliceInstructions;

class RoomForTutorialBox : public tw::Component {
 public:
  tw::Ref<VsliceInstructions> tutorial;
  std::vector<tw::ObjectRef> covered;

  void update(float dt) override;

 private:
  std::vector<tw::ObjectRef> hidden_;
};
