// The hero's and the enemy's spells. This version keeps the chain and its timing (a waiting
// spell is cast one per second, the hero's first, then the enemy's, then the round is
// decided); what a spell does to the fight comes with the spell work, so castPlayerSpell has
// no effect yet.
#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "platform/Scene.h"

void BattleBarManager::resolveDiceSpells(DieBehavior* theDie) {
  if (!theDie) return;
  (playerSpell1 ? playerSpell2 : playerSpell1) = playerSpell(theDie->diceSpell);
  dieCastingSpell = theDie;
  theDie->dieSpellCast();
  dieSpellDelayFinished();
}

void BattleBarManager::dieSpellDelayFinished() {
  const std::string dead = checkForDeath();
  if (dead == "player") {
    killPlayer();
    return;
  }
  if (dead == "enemy") {
    invoke("endTurn", 0.25f, [this] { endTurn(); });
    return;
  }
  DieBehavior* d = dieCastingSpell.get();
  tw::GameObject* slot = d ? d->mySlot.get() : nullptr;
  auto* slotScript = slot ? slot->getComponent<DieSlotBehavior>() : nullptr;
  if (slotScript) startRoll(slotScript, 0.15f);
}

void BattleBarManager::castPlayerSpells() {
  if (playerSpell1) {
    castPlayerSpell(*playerSpell1, true);
    playerSpell1.reset();
    if (playerSpell2)
      invoke("castPlayerSpells", 1.0f, [this] { castPlayerSpells(); });
    else
      invoke("castEnemySpell", 1.0f, [this] { castEnemySpell(); });
  } else if (playerSpell2) {
    castPlayerSpell(*playerSpell2, true);
    playerSpell2.reset();
    invoke("castEnemySpell", 1.0f, [this] { castEnemySpell(); });
  } else {
    castEnemySpell();
  }
}

void BattleBarManager::castPlayerSpell(const playerSpell&, bool) {}

void BattleBarManager::castEnemySpell() {
  if (enemyHealthCurrent < 1) {
    endTurn();
  } else if (enemySpell1) {
    castPlayerSpell(*enemySpell1, false);
    enemySpell1.reset();
    if (enemySpell2)
      invoke("castEnemySpell", 1.0f, [this] { castEnemySpell(); });
    else
      invoke("checkForWinner", 1.0f, [this] { checkForWinner(); });
  } else if (enemySpell2) {
    castPlayerSpell(*enemySpell2, false);
    enemySpell2.reset();
    invoke("checkForWinner", 1.0f, [this] { checkForWinner(); });
  } else {
    checkForWinner();
  }
}
