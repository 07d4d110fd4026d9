#include <future>

#include "app/App.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "presentation/AudioManager.h"
#include "screens/Screens.h"

void registerGame(tw::Engine& engine) {
  auto& s = engine.screens();
  s.add("Start", buildStartScreen);
  s.add("Splash", buildSplashScreen);
  s.add("Title", buildTitleScreen);
  s.add("Cutscenes", buildCutscenesScreen);
  s.add("Gameplay", buildGameplayScreen);
  registerTemplates(engine);
  // The sounds take tens of milliseconds to make; start now so the first game screen does not
  // wait for them (the bank is made once and shared).
  static std::future<void> sounds = std::async(std::launch::async, [] { sharedSoundBank(); });
}
