#include "story/TitleBehavior.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(TitleBehavior)

void TitleBehavior::start() {
  engine().targetFrameRate = 60;
  // The audio manager outlives screens; only the first visit to the title makes it.
  if (!scene().find("AudioManager(Clone)")) engine().instantiate("Prefabs/Utility/AudioManager");
}

void TitleBehavior::update(float) {
  tw::Input& in = engine().input();
  if (in.pointerPressed() && !mousePress) {
    mousePress = true;  // a double tap must not load two screens
    if (tw::Animator* a = logo.get()) a->play("logoTrans");
    invoke("loadGame", 0.4f, [this] { loadGame(); });
  }
  if (in.keyPressed("escape")) engine().quit();
}

void TitleBehavior::loadGame() {
  tw::Preferences& prefs = engine().prefs();
  if (prefs.getInt(keys::firstTimeRun) != 0) {
    engine().loadScreen("Gameplay");
    return;
  }
  prefs.setString(keys::playScene, "intro");
  prefs.setInt(keys::worldLevel, 1);
  prefs.setInt(keys::firstTimeRun, 1);
  engine().loadScreen("Cutscenes");
}
