// The hero's and the enemy's spells. This version keeps the chain and its timing (a waiting
// spell is cast one per second, the hero's first, then the enemy's, then the round is
// decided) and a spell's damage; its other effects (heals, bonuses, shields, reflect, crits,
// extra dice) and the impacts by name come with the spell work.
#include <algorithm>

#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/HealthBarBehavior.h"
#include "platform/Math.h"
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

void BattleBarManager::castPlayerSpell(const playerSpell& theSpell, bool playerCast) {
  BattleHost* host = gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  if (theSpell.doesDamage) {
    const int attack = playerCast ? playerBonusDamage + run.playerPower
                                  : enemyPower + enemyBonusDamage + enemyPermBonusDamage;
    const int D = tw::roundHalfEven(theSpell.powerPercent * float(attack));
    const tw::ObjectRef& target = playerCast ? enemyActor : playerActor;
    showDamage(D, target ? target->transform().position() : tw::Vec3{}, false, false);
    if (playerCast) {
      enemyHealthCurrent = std::max(0, enemyHealthCurrent - D);
      if (HealthBarBehavior* bar = enemyHealthBar.get())
        bar->damaged(enemyHealthCurrent, enemyHealthMax);
      playActor(enemyActor, "enemyHurt");
    } else {
      run.playerHealthCurrent = std::max(0, run.playerHealthCurrent - D);
      if (HealthBarBehavior* bar = playerHealthBar.get())
        bar->damaged(run.playerHealthCurrent, run.playerHealthMax);
      playActor(playerActor, "hurt");
    }
  }
  playActor(playerCast ? playerActor : enemyActor, playerCast ? "cast" : "enemyCast");
}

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
