// Particle bursts called by a card's animations (the explosion of a sold card).
#pragma once

#include "presentation/ParticleComponents.h"

class ItemObjectAnimation : public tw::Component {
 public:
  EmitterRef chunkParticles, explodeParticles, gemParticles, dustParticles;
  void EmitChunkParticles(int n) {
    emitParticles(chunkParticles, n, "ItemObjectAnimation.chunkParticles");
  }
  void EmitExplodeParticles(int n) {
    emitParticles(explodeParticles, n, "ItemObjectAnimation.explodeParticles");
  }
  void EmitGemParticles(int n) {
    emitParticles(gemParticles, n, "ItemObjectAnimation.gemParticles");
  }
  void EmitDustParticles(int n) {
    emitParticles(dustParticles, n, "ItemObjectAnimation.dustParticles");
  }
};
