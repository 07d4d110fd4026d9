// Particle bursts of the level intro, called by its vignettes at their key frames.
#pragma once

#include "platform/Component.h"
#include "presentation/ParticleComponents.h"

class CutsceneAnimation : public tw::Component {
 public:
  EmitterRef nodeParticles, smokeParticles, reformParticles, fireworkParticles;

  // A node bursting: sparks and a puff of smoke together.
  void EmitNodeParticles(int particles) {
    emitParticles(nodeParticles, particles, "CutsceneAnimation.nodeParticles");
    emitParticles(smokeParticles, particles, "CutsceneAnimation.smokeParticles");
  }
  void EmitReformParticles(int particles) {
    emitParticles(reformParticles, particles, "CutsceneAnimation.reformParticles");
  }
  void EmitFireworkParticles(int particles) {
    emitParticles(fireworkParticles, particles, "CutsceneAnimation.fireworkParticles");
  }
  // A level node lighting up: sparks only.
  void EmitLevelParticles(int particles) {
    emitParticles(nodeParticles, particles, "CutsceneAnimation.nodeParticles");
  }
};
