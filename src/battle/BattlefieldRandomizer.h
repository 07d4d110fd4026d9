// Dresses the battle's backdrop anew for every fight: the world's art on the ground, the two
// landscape layers and the carpet, a random variant and mirror for each layer, the boss carpet
// at a boss, and the world's weather. The developer key "r" rerolls it and steps the grade.
#pragma once

#include "battle/BattlefieldHost.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattlefieldRandomizer : public tw::Component, public tw::StateSource {
 public:
  int world = 0;  // the look index
  bool spawnParticles = true;
  tw::Ref<BattlefieldHost> gameScript;
  tw::ObjectRef layer2, layer3, clouds, ground;
  tw::ObjectRef carpet;  // optional
  tw::Ref<tw::Animator> layer2Anim, layer3Anim, cloudsAnim, groundAnim, carpetAnim;
  tw::Ref<tw::SpriteRenderer> layer2Render, layer3Render, cloudsRender, groundRender, carpetRender;

  // What the last RandomBG drew: variants 1 or 2, mirrored layers, and the boss carpet.
  int layer2Variant = 0, layer3Variant = 0, cloudsVariant = 0, groundVariant = 0;
  bool layer2Flipped = false, layer3Flipped = false, cloudsFlipped = false, groundFlipped = false,
       bossCarpet = false;
  TW_STATE(BattlefieldRandomizer, world, spawnParticles, gameScript, layer2Variant, layer3Variant,
           cloudsVariant, groundVariant, layer2Flipped, layer3Flipped, cloudsFlipped, groundFlipped,
           bossCarpet)

  void start() override;
  void update(float dt) override;
  // Every variant of the current world's layers (which one the fight draws is only drawn
  // when it starts).
  void artAhead(std::vector<std::string>& names) const override;

  // New variants, mirrors and particles for the current world.
  void RandomBG();

 private:
  void lookUp();
  bool lookedUp_ = false;
};

// The backdrop's part of setting up a battle, on the battle's art holder: RandomBG, then the
// game screen's colour grade. Logs and skips what the holder lacks.
void dressBattlefield(tw::GameObject* battleArtHolder);
