// Calls made by the inventory's upgrade overlay animation: the hammer's sparks and sound, and
// the moments the new level and the new bonus appear.
#pragma once

#include "platform/Ref.h"
#include "presentation/ParticleComponents.h"

class InventoryScreenBehavior;

class UpgradeAnimation : public tw::Component {
 public:
  EmitterRef impactParticles, sparkParticles;
  tw::Ref<InventoryScreenBehavior> inventory;

  void EmitImpactParticles(int n);
  void updateLevelText();
  void updateStatText();
  void playAudioForHammerHit();
  void playAudioForStatUpgrade();
};
