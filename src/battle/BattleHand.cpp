// The hero's hand of dice: drawing (sizes by chance, counters and perks), laying out,
// emptying and the redraw bought with gems.
#include "battle/BattleBarManager.h"
#include "battle/BattleHost.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "items/ItemData.h"
#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "presentation/AudioManager.h"

namespace {

// Gate for drawDie: a draw asked for in a phase outside this list, such as "enemy", "rolling" or
// "rewards", does nothing.
bool drawsInPhase(const std::string& phase) {
  return phase == "player" || phase == "draw" || phase == "setup" || phase == "magicDraw" ||
         phase == "ultimate";
}

// Every paid perk flag is cleared; the counters take their boost from the next die on.
void payPerks(BattleRun& run, BattleBarManager& b) {
  // A perkPower of 2 adds 10 to the d20 or d10 counter, or 40 to the spell draw rate. BattleRun
  // holds references, so clearing the flag here clears it on the run's own item and one raise pays
  // once.
  if (run.headSlot.perkActive) {
    b.nthD20SinceProc += tw::roundHalfEven(run.headSlot.perkPower * 5.0f);
    run.headSlot.perkActive = false;
  }
  if (run.bodySlot.perkActive) {
    b.nthD10SinceProc += tw::roundHalfEven(run.bodySlot.perkPower * 5.0f);
    run.bodySlot.perkActive = false;
  }
  if (run.weaponSlot.perkActive) {
    run.spellDrawBonusRate += tw::roundHalfEven(run.weaponSlot.perkPower * 20.0f);
    run.weaponSlot.perkActive = false;
  }
}

// Worn items whose prefix differs are left alone. A raised flag waits on the item until payPerks
// clears it at the next die drawn, which may be in a later round.
void raisePerk(BattleRun& run, const char* prefix) {
  for (item* it : {&run.headSlot, &run.bodySlot, &run.weaponSlot})
    if (it->prefix == prefix) it->perkActive = true;
}

}  // namespace

// The phase must be "draw" before drawDie is called, or the draw would be refused. It then moves
// to "enemy", which makes dieClicked ignore taps until the enemy's dice have landed. Dice left
// over from the last round stay in the hand, and these two join them.
void BattleBarManager::beginDrawPhase() {
  phase = "draw";
  drawDie(2, false);
  wonTurn = false;
  phase = "enemy";
  endDrawPhase();
}

void BattleBarManager::endDrawPhase() {
  invoke("enemyTurn", 1.0f, [this] { enemyTurn(); });
}

// Draws up to numberOfDice dice, one at a time, since each die changes the counters that set the
// chances of the next. Once the hand holds maxHandSize dice, the remaining passes change nothing.
// The slots are laid out once, after the last die.
void BattleBarManager::drawDie(int numberOfDice, bool hasEnemySpell) {
  if (!drawsInPhase(phase)) return;
  BattleHost* host = gameLoop.get();
  if (!host) {
    tw::log::error("No Game Loop Found");
    return;
  }
  BattleRun run = host->battleRun();
  tw::Random& rng = engine().random();
  for (int i = 0; i < numberOfDice; ++i) {
    if (handSize >= maxHandSize) continue;
    ++handSize;
    // The chance is a percentage that grows with the counter: a constant of 0.02 and a counter of
    // 3 would give 0.02 * 300 = 6. Both chances are fixed before payPerks runs, so a perk paid in
    // this pass can't help this die.
    d20Chance = tw::roundHalfEven(pseudoD20Constant * (float(nthD20SinceProc) * 100.0f));
    d10Chance = tw::roundHalfEven(pseudoD10Constant * (float(nthD10SinceProc) * 100.0f));
    // Tested again for each die, so a hero who stays at or below half health earns the Berserker
    // boost with every die drawn. The half is a whole-number division: with a maximum of 25 it
    // starts at 12.
    if (run.playerHealthCurrent <= run.playerHealthMax / 2)
      raisePerk(run, "Berserker");
    else if (run.playerHealthCurrent == run.playerHealthMax)
      raisePerk(run, "Perfectionist");
    payPerks(run, *this);
    tw::log::info("d20 chance is {}", d20Chance);
    tw::log::info("d10 chance is {}", d10Chance);
    int size = 6;
    // Each test makes its own random draw, and a smaller size is tried only when the larger ones
    // failed. With a d20 chance of 10 and a d10 chance of 20, a d10 comes up in 20% of the
    // remaining 90%, which is 18% of draws.
    if (rng.range(1, 100) <= d20Chance) {
      size = 20;
      nthD20SinceProc = 1;
      ++nthD10SinceProc;
    } else if (rng.range(1, 100) <= d10Chance) {
      size = 10;
      nthD10SinceProc = 1;
      ++nthD20SinceProc;
    } else if (rng.range(1, 100) <= d8Chance) {
      size = 8;
    } else {
      // A plain d6 moves both counters on, so a run of small dice makes the large ones likelier. A
      // d20 or d10 puts its own counter back to 1 and moves on the other.
      ++nthD20SinceProc;
      ++nthD10SinceProc;
    }
    // The tutorial's choice replaces the size after the counters have been updated, so they still
    // follow the die that chance picked.
    if (BattleTutorial* t = vsliceInstructions.get(); t && t->stackDiceRefresh())
      size = rng.range(1, 2) == 1 ? 20 : 10;
    if (ItemData* data = theItemData.get()) data->playerDice.emplace_back(size, "none");
    addHandDie(size, hasEnemySpell);
  }
  setDiePositions();
}

// Makes a slot and a die as two separate children of the dice bar, linked through dieActor. Both
// start at the bar's position, and setDiePositions spreads them out later. drawDie has already
// raised handSize, so the new slot takes the last number, counted from 1.
void BattleBarManager::addHandDie(int size, bool hasEnemySpell) {
  tw::Vec3 at{0, 0, 0};
  if (tw::GameObject* bar = diceBar.get()) {
    tw::Vec3 p = bar->transform().position();
    at = {p.x, p.y, 0};
  }
  tw::GameObject* slot = spawn("DieSlot", at, diceBar.get());
  if (!slot) return;
  auto* slotScript = slot->getComponent<DieSlotBehavior>();
  if (slotScript) {
    slotScript->slotNumber = handSize;
    // The size is kept on the slot too, because offerQuest and startRoll fall back on it when the
    // die object is gone.
    slotScript->myDie = die(size, "none");
  }
  slot->name = "DieSlot " + std::to_string(handSize);
  tw::GameObject* dieObject = spawn("BasicDie", at, diceBar.get());
  if (!dieObject) return;
  if (auto* d = dieObject->getComponent<DieBehavior>()) d->setUp(size, slot, hasEnemySpell);
  if (slotScript) slotScript->dieActor = dieObject;
}

std::vector<tw::GameObject*> BattleBarManager::handSlots() const {
  // The bar may be hidden (a fight is set up before its bar shows): its children count too.
  std::vector<tw::GameObject*> slots;
  if (tw::GameObject* bar = diceBar.get()) {
    for (tw::GameObject* o : bar->transform().children())
      if (o->tag == "Dice" && !o->destroyed()) slots.push_back(o);
  } else {
    slots = scene().findAllWithTag("Dice");
  }
  return slots;
}

void BattleBarManager::setDiePositions() {
  const float X = diceBar ? diceBar->transform().position().x : 0.0f;
  // The bar shrinks to fit narrow screens; the hand closes up with it.
  const float k = diceBar ? diceBar->transform().localScale.x : 1.0f;
  const float s = spaceBetweenDieInHand * k;
  for (tw::GameObject* o : handSlots()) {
    auto* slot = o->getComponent<DieSlotBehavior>();
    if (!slot) continue;
    auto* box = o->getComponent<tw::BoxCollider>();
    const float w = box ? box->size.x * k : 0.0f;
    const float x = X - w / 2 + float(slot->slotNumber) * s - s * float(handSize) / 2;
    tw::Vec3 target{x, o->transform().position().y, 0};
    // An earlier slide may still be running when the hand changes again; it is stopped so that two
    // moves don't pull the slot to different places.
    scene().tweens().cancelAll(*o);
    // A hidden slot is put in place at once, as there is no slide to see.
    if (!o->activeInHierarchy()) {
      o->transform().setPosition(target);
      continue;
    }
    tw::TweenOptions ease = tw::eased(tw::Ease::OutQuad);
    ease.local = false;
    scene().tweens().move(*o, target, 0.5f, ease);
  }
}

void BattleBarManager::destroyDiceHand() {
  for (tw::GameObject* o : handSlots()) {
    // The die hangs on the bar beside its slot, not under it, so destroying the slot alone would
    // leave the die behind.
    if (auto* slot = o->getComponent<DieSlotBehavior>())
      if (tw::GameObject* d = slot->dieActor.get()) scene().destroy(d);
    scene().destroy(o);
  }
  handSize = 0;
  setDiePositions();
}

// Swaps the hand for up to five new dice at a price that doubles with each purchase. Without
// enough gems it opens the gem store in the hero's phase and leaves the hand as it is.
void BattleBarManager::discardAndDraw() {
  BattleHost* host = gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  if (run.cheatsACTIVE) playerBonusDamage += 5000;
  BattleTutorial* tutorial = vsliceInstructions.get();
  if (run.gemCount >= drawCost) {
    if (phase == "player") {
      if (AudioManager* a = host->audio()) a->playItemFound();
      // The price is charged before it doubles: a redraw at 10 takes 10 gems, and the next one
      // costs 20.
      host->decreaseGems(drawCost);
      drawCost *= 2;
      destroyDiceHand();
      drawDie(5, false);
    }
    updateUIstats();
    if (battle2TutorialOngoing && engine().prefs().getInt(keys::Battle2TutorialFinished) == 0) {
      if (tutorial) {
        tutorial->setTutorialStep(1);
        tutorial->BeginTutorial("battle2");
      }
      battle2TutorialOngoing = false;
    }
    const bool lowHealth = run.playerHealthCurrent <= run.playerHealthMax / 2;
    // Tiers from 6 up share one name. Tier 2 in a boss fight at half health or less is reported as
    // "redraw2BossLowHealth".
    host->reportBattleEvent("redraw" + std::to_string(std::min(redrawTier, 6)) +
                            (isBoss ? "Boss" : "") + (lowHealth ? "LowHealth" : ""));
    ++redrawTier;
  } else if (phase == "player") {
    host->openGemStore("battle");
    host->reportBattleEvent("redrawShortOfGems");
  }
  // Cleared last, because drawDie reads this flag above to force large dice.
  if (tutorial) tutorial->clearStackDiceRefresh();
}
