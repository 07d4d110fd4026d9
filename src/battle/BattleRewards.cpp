// The end of a won fight. This version marks the node cleared, removes the enemy and hands
// the run back after a short pause; the reward chest and its drops come with the reward work.
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "items/SaveKeys.h"
#include "map/NodeBehavior.h"
#include "platform/Engine.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

void BattleBarManager::endBattle() {
  BattleHost* host = gameLoop.get();
  if (NodeBehavior* node = host ? host->currentNode() : nullptr)
    engine().save().setBool(keys::saveRoom(node->nodeNumber, keys::roomCleared), true);
  if (!deathEffect.empty() && enemyActor)
    spawn(deathEffect, {enemyActor->transform().position().x, -0.25f, 0});
  prepareForRewards();
  killEnemy();
  clearRollText();
  playActor(playerActor, "victory");
  invoke("dropRewards", 1.0f, [this] { dropRewards(); });
}

void BattleBarManager::prepareForRewards() {
  if (HealthBarBehavior* bar = enemyHealthBar.get()) bar->gameObject().setActive(false);
  phase = "rewards";
  updateUIstats();
}

void BattleBarManager::killEnemy() {
  if (tw::GameObject* a = enemyActor.get()) scene().destroy(a);
  enemyActor.reset();
}

void BattleBarManager::dropRewards() {
  invoke("rewardDropComplete", 2.0f, [this] { rewardDropComplete(); });
}

void BattleBarManager::dropPower() {}
void BattleBarManager::dropHealth() {}
void BattleBarManager::dropGems() {}
void BattleBarManager::dropGemsBoss() {}

void BattleBarManager::rewardDropComplete() {
  if (tw::GameObject* chest = rewardChest.get()) scene().destroy(chest);
  killCharacterActors();
  phase = "setup";
  if (!isBoss) setOutOfBattle();
  if (BattleHost* host = gameLoop.get()) host->battleWon(isBoss, false);
}

void BattleBarManager::killCharacterActors() {
  for (tw::ObjectRef* actor : {&playerActor, &enemyActor}) {
    if (tw::GameObject* a = actor->get()) scene().destroy(a);
    actor->reset();
  }
}
