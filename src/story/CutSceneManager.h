// The cutscene screen's controller. It plays the scene that "playScene" names (the game
// intro, the level intro or the ending) and, when the scene is over, loads "Gameplay" or
// "Title". A press after a scene's first second skips to where its end leads; in the game
// intro a press first answers a line that waits for it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class CutsceneCustomizer;
class CutsceneIntro;

class CutSceneManager : public tw::Component, public tw::StateSource {
 public:
  tw::ObjectRef gameIntro, levelIntro, endingScene;  // shown one at a time
  tw::ObjectRef tapToContinue;                       // the ending's tap prompt
  tw::Ref<CutsceneCustomizer> levelCustomizer;
  // A scene ignores presses this long, so the tap that led here does not skip it.
  static constexpr float kSkipAfter = 1.0f;

  void start() override;
  void update(float dt) override;

  // The game intro is over: the level intro of the stored world follows.
  void introComplete();
  void reUpdateBoss();
  void levelIntroComplete();  // loads "Gameplay"
  void returnToFrontEnd();    // loads "Title"
  // Leaves the scene for where its end would lead.
  void skip();

  // "gameIntro", "levelIntro" or "ending": the scene on screen.
  const std::string& scene() const { return scene_; }

  // Also the scene on screen, "playScene" as the screen found it, and how long the scene
  // has played.
  TW_STATE(CutSceneManager, gameIntro, levelIntro, endingScene, tapToContinue, levelCustomizer)

 private:
  void show(const std::string& scene);
  void leave(const std::string& screen);
  std::string scene_, playScene_;
  float sceneTime_ = 0;
  bool leaving_ = false;
};

// The intro's "skipButton": skips the game intro at once, even while a line waits.
class CutsceneSkipButton : public tw::Component {
 public:
  tw::Ref<CutSceneManager> manager;
  void onPress() override {
    if (CutSceneManager* m = manager.get()) m->skip();
  }
};
