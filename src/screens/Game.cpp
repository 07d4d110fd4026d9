/*
 * Binds seven screen names to the functions that build them, so a screen is looked up by name,
 * then registers the templates.
 */
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "screens/Screens.h"

void registerGame(tw::Engine& engine) {
  auto& s = engine.screens();
  s.add("Start", buildStartScreen);
  s.add("Splash", buildSplashScreen);
  s.add("Title", buildTitleScreen);
  s.add("Cutscenes", buildCutscenesScreen);
  s.add("Gameplay", buildGameplayScreen);
  s.add("DicePick", buildDicePickScreen);
  s.add("HighRoll", buildHighRollScreen);
  registerTemplates(engine);
}
