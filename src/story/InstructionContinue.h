// The tutorial's NEXT button: a tap shows the next step of the current phase.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class VsliceInstructions;
class ButtonEffects;

class InstructionContinue : public tw::Component {
 public:
  tw::Ref<VsliceInstructions> vsLiceInstructions;
  // On the button's face, so that its squash never undoes the step hiding the button.
  tw::Ref<ButtonEffects> buttonEffects;

  void onPress() override;
};
