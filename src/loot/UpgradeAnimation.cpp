/*
 * Turns the animation's events into particle bursts, text refreshes on the inventory screen and
 * sounds. The text and sound calls quietly do nothing when the inventory or the audio manager is
 * absent.
 */
#include "loot/UpgradeAnimation.h"

#include "loot/InventoryScreenBehavior.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"

namespace {
// The manager is looked up by name at each call, so no reference is kept that could go stale.
AudioManager* audioOf(const tw::Component& c) {
  tw::GameObject* o = c.scene().find("AudioManager(Clone)");
  return o ? o->getComponent<AudioManager>() : nullptr;
}
}  // namespace

void UpgradeAnimation::EmitImpactParticles(int n) {
  emitParticles(impactParticles, n, "UpgradeAnimation.impactParticles");
  emitParticles(sparkParticles, n, "UpgradeAnimation.sparkParticles");
}

void UpgradeAnimation::updateLevelText() {
  if (InventoryScreenBehavior* inv = inventory.get()) inv->updateUpgradeLevelText();
}

void UpgradeAnimation::updateStatText() {
  if (InventoryScreenBehavior* inv = inventory.get()) inv->updateUpgradeStatText();
}

void UpgradeAnimation::playAudioForHammerHit() {
  if (AudioManager* a = audioOf(*this)) a->playCritHit();
}

void UpgradeAnimation::playAudioForStatUpgrade() {
  if (AudioManager* a = audioOf(*this)) a->playItemFound();
}
