#include "story/CutSceneManager.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "story/CutsceneCustomizer.h"
#include "story/CutsceneIntro.h"

void CutSceneManager::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("scene", scene_);
  w.field("playScene", playScene_);
  w.field("sceneTime", sceneTime_);
}

void CutSceneManager::show(const std::string& scene) {
  scene_ = scene;
  sceneTime_ = 0;
  if (tw::GameObject* o = gameIntro.get()) o->setActive(scene == "gameIntro");
  if (tw::GameObject* o = levelIntro.get()) o->setActive(scene == "levelIntro");
  if (tw::GameObject* o = endingScene.get()) o->setActive(scene == "ending");
}

void CutSceneManager::start() {
  tw::Preferences& prefs = engine().prefs();
  playScene_ = prefs.getString(keys::playScene);
  if (tw::GameObject* t = tapToContinue.get()) t->setActive(false);
  if (playScene_ == "intro") {
    show("gameIntro");
    prefs.setString(keys::playScene, "worldIntro");
  } else if (playScene_ == "ending") {
    show("ending");
  } else {
    // "worldIntro", "worldComplete", "levelComplete", "gameOver"; anything else is played as
    // the world's intro, so a damaged value still leads back into the game.
    if (playScene_ != "worldIntro" && playScene_ != "worldComplete" &&
        playScene_ != "levelComplete" && playScene_ != "gameOver")
      tw::log::warn("Cutscenes: unknown scene '{}', playing the world's intro", playScene_);
    show("levelIntro");
  }
}

void CutSceneManager::update(float dt) {
  sceneTime_ += dt;
  if (leaving_ || !engine().input().pointerPressed()) return;
  if (scene_ == "ending") {
    // The story starts again with the intro while the world number keeps growing.
    const tw::GameObject* tap = tapToContinue.get();
    if (!tap || !tap->activeInHierarchy()) return;
    engine().prefs().setString(keys::playScene, "intro");
    leave("Cutscenes");
    return;
  }
  if (sceneTime_ < kSkipAfter) return;
  if (scene_ == "gameIntro") {
    // A line that waits takes the press (the intro fires its "Continue"); between lines a
    // press skips the rest of the intro.
    const tw::GameObject* o = gameIntro.get();
    const CutsceneIntro* intro = o ? o->getComponent<CutsceneIntro>() : nullptr;
    if (intro && (intro->dialogShown || intro->tookPressThisFrame())) return;
  }
  skip();
}

void CutSceneManager::skip() {
  if (scene_ == "ending") return;  // only its tap prompt leaves the ending
  if (scene_ == "gameIntro") {
    introComplete();
    return;
  }
  // The level intro: where its vignette would end.
  if (playScene_ == "gameOver")
    returnToFrontEnd();
  else
    levelIntroComplete();
}

void CutSceneManager::introComplete() {
  if (scene_ != "gameIntro") return;
  show("levelIntro");
  CutsceneCustomizer* c = levelCustomizer.get();
  if (c) c->UpdateScene(engine().prefs().getInt(keys::worldLevel, 1), 0, false);
  invoke("reUpdateBoss", 0.01f, [this] { reUpdateBoss(); });
}

void CutSceneManager::reUpdateBoss() {
  if (CutsceneCustomizer* c = levelCustomizer.get()) c->destroyBoss();
}

void CutSceneManager::levelIntroComplete() {
  leave("Gameplay");
}

void CutSceneManager::returnToFrontEnd() {
  leave("Title");
}

void CutSceneManager::leave(const std::string& screen) {
  // One load: a vignette's own end and a skip may both ask in the same frame.
  if (leaving_) return;
  leaving_ = true;
  cancelInvoke();
  engine().loadScreen(screen);
}
