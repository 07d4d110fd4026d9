// The super attack's effect: called by the effect's own animation. Three particle stages and
// a fan of copies of the hand's dice that slam into the enemy together.
#pragma once

#include <string>

#include "platform/Component.h"
#include "presentation/ParticleComponents.h"

class UltimateAnimation : public tw::Component {
 public:
  EmitterRef stage1Particles, stage2Particles, stage2BParticles, stage3Particles;
  std::string ultimateDie;  // template of one die copy (animation int "dieSize", flag "Finish")
  int diceSpawned = 0;

  void EmitStage1Particles(int particles);
  void EmitStage2Particles(int particles);
  void EmitStage3Particles(int particles);
  // One copy per hand slot, 0.5 s spread over all of them, each turned 30 degrees more; the
  // attack follows 0.4 s after the last.
  void SpawnDice(int diceNum);
  void DieAttack();

 private:
  void spawnOne(int i, int size);
};
