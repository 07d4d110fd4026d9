#include "story/CutsceneStandIn.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

void CutsceneStandIn::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("scene", scene_);
  w.field("caption", caption ? caption->text : std::string());
  w.field("subtitle", subtitle ? subtitle->text : std::string());
  w.field("done", done_);
}

CutsceneStandIn::Card CutsceneStandIn::cardFor(const std::string& scene, int world, int level) {
  const std::string w = std::to_string(world < 1 ? 1 : world);
  if (scene == "intro") return {"Tumblewick", "A young wizard rolls out on a big adventure"};
  if (scene == "worldIntro") return {"World " + w + " begins!", "Roll bravely, little wizard"};
  if (scene == "levelComplete") {
    // The level has already been moved on to the next one.
    const int cleared = level > 1 ? level - 1 : 1;
    return {"Level " + w + "-" + std::to_string(cleared) + " cleared!", "Onward to the next isle"};
  }
  if (scene == "worldComplete") {
    // The world number has already been moved on too.
    const std::string done = std::to_string(world > 1 ? world - 1 : 1);
    return {"World " + done + " complete!", "World " + w + " awaits"};
  }
  if (scene == "gameOver") return {"Game Over", "Dust off your hat and try again"};
  if (scene == "ending") return {"The End", "Tumblewick saved the realm... for now"};
  tw::log::warn("Cutscenes: unknown scene '{}'", scene);
  return {"Tumblewick", ""};
}

void CutsceneStandIn::start() {
  tw::Preferences& prefs = engine().prefs();
  scene_ = prefs.getString(keys::playScene);
  const Card card =
      cardFor(scene_, prefs.getInt(keys::worldLevel, 1), prefs.getInt(keys::currentLevel, 1));
  if (tw::TextLabel* c = caption.get()) c->text = card.caption;
  if (tw::TextLabel* s = subtitle.get()) s->text = card.subtitle;
  // The ending stays until a tap; a game over returns to the title 2 s into its card.
  if (tw::GameObject* t = tapToContinue.get()) t->setActive(scene_ == "ending");
  if (scene_ == "ending") return;
  invoke("finish", scene_ == "gameOver" ? gameOverSeconds : holdSeconds, [this] { finish(); });
}

void CutsceneStandIn::update(float) {
  if (engine().input().pointerPressed()) finish();
}

void CutsceneStandIn::finish() {
  if (done_) return;
  done_ = true;
  cancelInvoke("finish");
  if (scene_ == "ending") {
    // The story starts again with the intro, while the world number keeps growing.
    engine().prefs().setString(keys::playScene, "intro");
    engine().loadScreen("Cutscenes");
  } else if (scene_ == "gameOver") {
    engine().loadScreen("Title");
  } else {
    engine().loadScreen("Gameplay");
  }
}
