// Stands in for the cutscenes until they exist: a title card for the scene asked for, then,
// after a moment or a tap, on to the game screen; a game over goes to the title instead, and
// the ending waits for a tap that starts the story again with the intro.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class CutsceneStandIn : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::TextLabel> caption;
  tw::Ref<tw::TextLabel> subtitle;
  tw::ObjectRef tapToContinue;  // the ending's tap prompt, shown only there
  float holdSeconds = 2.5f;
  float gameOverSeconds = 2.0f;
  // Also the scene it plays and the card's two lines as shown.
  TW_STATE(CutsceneStandIn, tapToContinue, holdSeconds, gameOverSeconds)

  void start() override;
  void update(float dt) override;
  void finish();

  // The card's two lines for a "playScene" value and the stored world and level.
  struct Card {
    std::string caption, subtitle;
  };
  static Card cardFor(const std::string& scene, int world, int level);

 private:
  std::string scene_;  // "playScene" when the card was made
  bool done_ = false;
};
