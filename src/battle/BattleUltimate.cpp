// The super attack and its meter: the charge, the cast's conditions and its timed chain (the
// dice consumed, the big effect, the "Ultimate" spell's double hit, a fresh hand of five and
// the round ended).
#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/LimitMeterLogic.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"

// Adds points and redraws the meter; an amount of 0 just refreshes it. Points above the maximum
// are lost: 90 + 25 with a maximum of 100 stays at 100. The "superMeterFull" event goes out on
// each call that finds the meter full, not just on the one that filled it.
void BattleBarManager::updateUltimateBar(int addUltAmount) {
  ultimatePointsCurrent += addUltAmount;
  LimitMeterLogic* meter = limitMeter ? limitMeter->getComponent<LimitMeterLogic>() : nullptr;
  if (ultimatePointsCurrent < ultimatePointsMax) {
    ultimateAvailable = false;
  } else {
    ultimatePointsCurrent = ultimatePointsMax;
    ultimateAvailable = true;
    if (BattleHost* host = gameLoop.get()) host->reportBattleEvent("superMeterFull");
  }
  if (meter) meter->UpdateMeter(ultimatePointsCurrent, ultimatePointsMax);
}

// Steps 8 and 9 of the tutorial hold the super attack back even when the meter is full and it is
// the player's phase.
bool BattleBarManager::ultimateCanCast() const {
  if (phase != "player" || !ultimateAvailable) return false;
  const BattleTutorial* tutorial = vsliceInstructions.get();
  return !(tutorial && (tutorial->tutorialStepNow() == 8 || tutorial->tutorialStepNow() == 9));
}

void BattleBarManager::castUltimate() {
  if (!ultimateCanCast()) return;
  BattleTutorial* tutorial = vsliceInstructions.get();
  // Casting in this round ends the first tutorial, frees the slots and passes on to the second
  // one. It must happen before the cast itself changes the phase.
  if (tutorialBattleRoundCount == 4 && battleTutorialOngoing) {
    if (tutorial) tutorial->TutorialEnd();
    battleTutorialOngoing = false;
    setAllSlotLocks(false);
    battle2TutorialOngoing = true;
    placePointerOnGamble = true;
  }
  BattleHost* host = gameLoop.get();
  if (host) host->reportBattleEvent("superAttackCast");
  playActor(playerActor, "cast");
  ultimateAvailable = false;
  // Zeroed first, so the call below redraws an empty meter.
  ultimatePointsCurrent = 0;
  updateUltimateBar(0);
  // Leaving "player" makes ultimateCanCast refuse another cast while the timed chain runs.
  phase = "ultimate";
  clearRollText();
  // Finds the dice through their hand slots, so it runs before they are destroyed.
  removeDieSpellsForUlt();
  destroyDice();
  clearQuest();
  // All three delays count from the cast, not from one another: the effect appears at 0.5 s, the
  // hit lands 2 s later, and the round ends 1 s after the hit. Changing one does not move the
  // others.
  invoke("ultimatePart1", 0.5f, [this] { ultimatePart1(); });
  invoke("ultimatePart2", 2.5f, [this] { ultimatePart2(); });
  invoke("ultimatePart3", 3.5f, [this] { ultimatePart3(); });
  if (host && host->battleRun().worldLevel > 2) ++enemyLosses;
}

// Uses up the spell on each die in the hand and then marks it "none". Slots without a script or a
// die are passed over.
void BattleBarManager::removeDieSpellsForUlt() {
  for (tw::GameObject* o : handSlots()) {
    auto* slot = o->getComponent<DieSlotBehavior>();
    tw::GameObject* d = slot ? slot->dieActor.get() : nullptr;
    if (auto* handDie = d ? d->getComponent<DieBehavior>() : nullptr) {
      handDie->dieSpellCast();
      handDie->diceSpell = "none";
    }
  }
}

void BattleBarManager::ultimatePart1() {
  if (tw::GameObject* fx = spawn("Prefabs/Effects/UltimateEffect", {0, 0, 0}))
    scene().destroy(fx, 4.0f);
  if (BattleHost* host = gameLoop.get())
    if (AudioManager* a = host->audio()) a->playUltimateCast();
}

// The hit is an ordinary hero's cast of the spell named "Ultimate", so bonus damage and the set
// bonus count as in castPlayerSpell. The hand is cleared after it, before ultimatePart3 deals a
// new one.
void BattleBarManager::ultimatePart2() {
  castPlayerSpell(playerSpell("Ultimate"), true);
  playUltimateHitSFX();
  destroyDiceHand();
}

// Last link of the chain. The new hand is dealt before endTurn, which runs whether or not the
// enemy survived.
void BattleBarManager::ultimatePart3() {
  // A super attack that won the fight deals no hand: the next thing is the chest.
  if (enemyHealthCurrent > 0) drawDie(5, false);
  endTurn();
}

void BattleBarManager::playUltimateHitSFX() {
  if (BattleHost* host = gameLoop.get())
    if (AudioManager* a = host->audio()) a->playVictoryStomp();
}
