/*
 * Loads the screen named by screenName on a tap, or on escape where onBackKey allows it.
 */
#include "loot/SideGameButton.h"

#include "platform/Engine.h"
#include "platform/Input.h"

void SideGameButton::onPress() {
  engine().loadScreen(screenName);
}

void SideGameButton::update(float) {
  if (onBackKey && engine().input().keyPressed("escape")) engine().loadScreen(screenName);
}
