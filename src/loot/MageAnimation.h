// The Tumblewick figure dressed in its equipment: the hood, robe and staff pictures of the
// equipped items go onto the figure's parts (the spellbook shows nowhere on it). Used on the
// map, in the inventory and in battle; UpdatePlayer redresses it after an equipment change.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
}

class MageAnimation : public tw::Component, public tw::StateSource {
 public:
  // The pictures worn now.
  std::string headSprite, eyesSprite, eyesHurtSprite, eyesAngrySprite, eyesBlinkSprite, hatSprite;
  std::string bodySprite, sleeveRSprite, sleeveLSprite, handRSprite, handLSprite, shoulderRSprite,
      shoulderLSprite;
  std::string staffSprite, staffJewelSprite, staffGlowSprite;

  // The figure's parts.
  tw::Ref<tw::SpriteRenderer> head, eyes, hat, body, sleeveR, sleeveL, handR, handL, handL2,
      shoulderL, shoulderR, staff, staffJewel, staffGlow, staff2, staffJewel2, staffGlow2;

  static constexpr float kFirstDressDelay = 0.01f;

  void start() override;

  // Takes the equipped items of the run (the object "Game Loop"), else the stored ones, else
  // plain level-1 items, and puts their pictures on the parts.
  void UpdatePlayer();

  // Expressions, called from the figure's animations.
  void MakeEyesAngry();
  void MakeEyesSad();
  void MakeEyesClosed();
  void MakeEyesNormal();
  tw::Sequence EyeBlink();

  TW_STATE(MageAnimation, headSprite, hatSprite, bodySprite, staffSprite)

 private:
  static void wear(const tw::Ref<tw::SpriteRenderer>& part, const std::string& sprite);
};
