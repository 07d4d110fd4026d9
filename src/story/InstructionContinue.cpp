/*
 * Plays the tap effect before nextPressed(), since that step may hide the button.
 */
#include "story/InstructionContinue.h"

#include "presentation/ButtonEffects.h"
#include "story/VsliceInstructions.h"

void InstructionContinue::onPress() {
  if (ButtonEffects* fx = buttonEffects.get()) fx->validTap();
  if (VsliceInstructions* v = vsLiceInstructions.get()) v->nextPressed();
}
