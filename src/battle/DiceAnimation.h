// The animation side of a rolling die: its clips call these at their key frames to show the
// number, burst particles and light the spell colours.
#pragma once

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "presentation/ParticleComponents.h"

class DiceAnimation : public tw::Component, public tw::StateSource {
 public:
  int roll = 1;
  std::vector<std::string> dieNums;  // 20 pictures; entry n - 1 shows n
  tw::Ref<tw::SpriteRenderer> dieNumber;
  tw::Color magicColor, magicGlowColor;
  tw::Ref<tw::SpriteRenderer> magicColorRender, magicGlowRender;
  EmitterRef impactParticles, explodeParticles, critParticles;
  tw::Ref<tw::Animator> dieAnimator;  // found among its children when first active
  TW_STATE(DiceAnimation, roll)

  void start() override;
  // The spell layers show only while the animator's flag "Magic" is set.
  void update(float dt) override;
  void showMagicLayers();

  void ShowResult();
  void ClearResult();
  void EmitImpactParticles(int n) { emitParticles(impactParticles, n, "impactParticles"); }
  void EmitExplodeParticles(int n) { emitParticles(explodeParticles, n, "explodeParticles"); }
  void EmitCritParticles(int n) { emitParticles(critParticles, n, "critParticles"); }
  void SetGlow();
  void SetMagic(bool magicTrue);

 private:
  void findAnimator();
};

// The same burst for impact effects (the die break): mirrored with its object.
class DiceImpactAnimation : public tw::Component {
 public:
  EmitterRef explodeParticles;
  void EmitExplodeParticles(int particles);
};
