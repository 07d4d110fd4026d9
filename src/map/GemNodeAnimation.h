// Events of the gem icon's "IconGemCollect" animation: a burst of gem particles, then the
// icon goes away.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

class GemNodeAnimation : public tw::Component {
 public:
  tw::Ref<tw::ParticleEmitter> gemParticles;

  void EmitGemParticles(int particles) {
    if (tw::ParticleEmitter* p = gemParticles.get()) p->emit(particles);
  }
  void Deactivate() { gameObject().setActive(false); }
};
