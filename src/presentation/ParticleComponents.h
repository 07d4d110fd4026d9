// Bursts of particles called by effect animations at their key moments. Each operation makes
// the named emitter emit the given number of particles; a missing emitter is skipped.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

using EmitterRef = tw::Ref<tw::ParticleEmitter>;

// Emits n particles on the emitter; `what` names it in the one warning a missing one gets.
void emitParticles(const EmitterRef& emitter, int n, const char* what);

// Holds a reference to an emitter and passes each burst to emitParticles, which resolves the
// reference on every call, so a reassigned emitter takes effect from the next burst.
class BarPopAnimation : public tw::Component {
 public:
  EmitterRef popParticles;
  // A count of zero or less returns before the emitter is looked up, so EmitPopParticles(0) emits
  // nothing and logs nothing even when popParticles is missing.
  void EmitPopParticles(int particles) {
    // The label is the key that limits warnings, so it must differ for each field: a shared label
    // would let the first missing emitter silence the second. It carries no instance identity, so
    // two bars that both lack this emitter produce one log line between them.
    emitParticles(popParticles, particles, "BarPopAnimation.popParticles");
  }
};

// The two bursts are independent: a missing winParticles does not stop explodeParticles from
// emitting.
class WinBannerAnimation : public tw::Component {
 public:
  EmitterRef winParticles, explodeParticles;
  void EmitWinParticles(int particles) {
    emitParticles(winParticles, particles, "WinBannerAnimation.winParticles");
  }
  void EmitExplodeParticles(int particles) {
    emitParticles(explodeParticles, particles, "WinBannerAnimation.explodeParticles");
  }
};

class ImpactAnimation : public tw::Component {
 public:
  // An emitter left unset here costs nothing until its own method is called with a positive count;
  // only then is the gap logged.
  EmitterRef magicParticles, healParticles, fireParticles, lightningParticles, smokeParticles,
      buffParticles, meleeParticles, attackUpParticles, rollUpParticles, shieldParticles,
      vampParticles, vamp2Particles, thornParticles, iceParticles;
  void EmitMagicParticles(int particles) {
    emitParticles(magicParticles, particles, "ImpactAnimation.magicParticles");
  }
  void EmitHealParticles(int particles) {
    emitParticles(healParticles, particles, "ImpactAnimation.healParticles");
  }
  // Emits fire alone. Smoke needs its own EmitSmokeParticles call, with its own count.
  void EmitFireParticles(int particles) {
    emitParticles(fireParticles, particles, "ImpactAnimation.fireParticles");
  }
  void EmitLightningParticles(int particles) {
    emitParticles(lightningParticles, particles, "ImpactAnimation.lightningParticles");
  }
  void EmitSmokeParticles(int particles) {
    emitParticles(smokeParticles, particles, "ImpactAnimation.smokeParticles");
  }
  void EmitBuffParticles(int particles) {
    emitParticles(buffParticles, particles, "ImpactAnimation.buffParticles");
  }
  void EmitMeleeParticles(int particles) {
    emitParticles(meleeParticles, particles, "ImpactAnimation.meleeParticles");
  }
  void EmitAttackUpParticles(int particles) {
    emitParticles(attackUpParticles, particles, "ImpactAnimation.attackUpParticles");
  }
  void EmitRollUpParticles(int particles) {
    emitParticles(rollUpParticles, particles, "ImpactAnimation.rollUpParticles");
  }
  void EmitShieldParticles(int particles) {
    emitParticles(shieldParticles, particles, "ImpactAnimation.shieldParticles");
  }
  void EmitVampParticles(int particles) {
    emitParticles(vampParticles, particles, "ImpactAnimation.vampParticles");
  }
  // Separate from EmitVampParticles: neither call triggers the other, and each has its own warning
  // label.
  void EmitVamp2Particles(int particles) {
    emitParticles(vamp2Particles, particles, "ImpactAnimation.vamp2Particles");
  }
  void EmitThornParticles(int particles) {
    emitParticles(thornParticles, particles, "ImpactAnimation.thornParticles");
  }
  void EmitIceParticles(int particles) {
    emitParticles(iceParticles, particles, "ImpactAnimation.iceParticles");
  }
};

// Both field names also occur in ImpactAnimation. The class prefix in the labels keeps the
// warnings apart, so a missing fireParticles there does not hide one here.
class FireImpactAnimation : public tw::Component {
 public:
  EmitterRef fireParticles, smokeParticles;
  void EmitFireParticles(int particles) {
    emitParticles(fireParticles, particles, "FireImpactAnimation.fireParticles");
  }
  void EmitSmokeParticles(int particles) {
    emitParticles(smokeParticles, particles, "FireImpactAnimation.smokeParticles");
  }
};

class DeathEffectAnimation : public tw::Component {
 public:
  EmitterRef chunkParticles, explodeParticles;
  void EmitChunkParticles(int particles) {
    emitParticles(chunkParticles, particles, "DeathEffectAnimation.chunkParticles");
  }
  void EmitExplodeParticles(int particles) {
    emitParticles(explodeParticles, particles, "DeathEffectAnimation.explodeParticles");
  }
};

// Nothing here ties the beam to the charge: no state is kept between calls, so order and timing
// rest with the caller.
class BeholderAnimation : public tw::Component {
 public:
  EmitterRef chargeParticles, beamParticles;
  void EmitChargeParticles(int particles) {
    emitParticles(chargeParticles, particles, "BeholderAnimation.chargeParticles");
  }
  void EmitBeamParticles(int particles) {
    emitParticles(beamParticles, particles, "BeholderAnimation.beamParticles");
  }
};

class KnightAnimation : public tw::Component {
 public:
  EmitterRef swordParticles;
  void EmitSwordParticles(int particles) {
    emitParticles(swordParticles, particles, "KnightAnimation.swordParticles");
  }
};

class FireworksAnimation : public tw::Component {
 public:
  EmitterRef fireworksParticles;
  // The method name has the singular "Firework", while the field and its label have the plural; a
  // search for the logged name finds the field and this body, not callers.
  void EmitFireworkParticles(int particles) {
    emitParticles(fireworksParticles, particles, "FireworksAnimation.fireworksParticles");
  }
};

class TapAnimation : public tw::Component {
 public:
  EmitterRef tapParticles;
  // With the emitter missing, EmitTapParticles(5) called twice logs on the first call and is
  // silently skipped on the second.
  void EmitTapParticles(int particles) {
    emitParticles(tapParticles, particles, "TapAnimation.tapParticles");
  }
};
