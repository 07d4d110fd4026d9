// Stands in for the cutscenes until they exist: a title card for the scene asked for, then
// on to the game screen after a moment or a tap.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

class CutsceneStandIn : public tw::Component {
 public:
  tw::Ref<tw::TextLabel> caption;
  tw::Ref<tw::TextLabel> subtitle;
  float holdSeconds = 2.5f;

  void start() override;
  void update(float dt) override;
  void finish();

  // The card's two lines for a "playScene" value and the stored world and level.
  struct Card {
    std::string caption, subtitle;
  };
  static Card cardFor(const std::string& scene, int world, int level);

 private:
  bool done_ = false;
};
