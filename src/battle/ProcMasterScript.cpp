/*
 * The battle asks the query methods whether worn gear reacts to a die event. A winning roll
 * schedules each matching effect, castAndQueue casts its spell and queues its name, and update
 * shows the queued names one by one. Casting therefore never waits for the display, only the
 * callouts do.
 */
#include "battle/ProcMasterScript.h"

#include "battle/BattleBarManager.h"
#include "battle/ProcCalloutBehavior.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(ProcMasterScript)

std::string ProcMasterScript::spellOfEffect(const std::string& effect) {
  if (effect == "damage") return "procDamage";
  if (effect == "heal") return "procHeal";
  if (effect == "rollUp") return "procRollUp";
  if (effect == "attackUp") return "procAttackUp";
  return "";
}

void ProcMasterScript::update(float) {
  if (canShowProc && !procDisplayList.empty()) {
    engine().activity().motion("proc shown");
    showProc(procDisplayList.front());
    procDisplayList.erase(procDisplayList.begin());
    canShowProc = false;
    procCounter = timeBetweenProcs;
  } else if (!canShowProc) {
    // The gap is counted in updates, not seconds. With timeBetweenProcs at 3, the three updates
    // after a callout count down and the fourth shows the next name.
    procCounter -= 1;
    if (procCounter <= 0) canShowProc = true;
  }
}

void ProcMasterScript::getCurrentItems() {
  // The list is rebuilt for each query, so a change of gear counts at once. Without a host it
  // stays empty and nothing procs.
  equippedItems.clear();
  BattleHost* host = gameLoopScript.get();
  if (!host && battle) host = battle->gameLoop.get();
  if (host) {
    BattleRun run = host->battleRun();
    equippedItems = {run.weaponSlot, run.headSlot, run.bodySlot, run.spellBook};
  }
}

// Only answers whether an item matches; it casts and schedules nothing.
bool ProcMasterScript::dieRolledProc(int dieSize, bool) {
  getCurrentItems();
  for (const item& it : equippedItems)
    if (it.procActivationCase == "dieRolled" && it.procValueRequired == dieSize) return true;
  return false;
}

bool ProcMasterScript::playerWonProc(int dieSize, bool, bool, int dieRoll, int totalRoll,
                                     float delay) {
  getCurrentItems();
  bool any = false;
  for (const item& it : equippedItems) {
    const std::string& k = it.procActivationCase;
    const int v = it.procValueRequired;
    // The first three cases compare with the item's required value. "maxRoll" ignores it and hits
    // when the total equals the die size, such as 6 on a d6.
    const bool hit = (k == "dieLand" && dieSize == v) || (k == "rollValue" && dieRoll == v) ||
                     (k == "totalRoll" && totalRoll == v) ||
                     (k == "maxRoll" && dieSize == totalRoll);
    if (!hit) continue;
    any = true;
    // Copied, because a later query may rebuild equippedItems before the delay ends and a
    // reference into it would dangle.
    const std::string effect = it.procEffect;
    // Each fired trigger keeps its own effect, so two at once both cast.
    invoke("procActivated" + std::to_string(&it - equippedItems.data()), delay,
           [this, effect] { castAndQueue(effect); });
    // After several hits proc1 holds the last one's effect.
    proc1 = effect;
  }
  return any;
}

// A landing triggers no item; the call only refreshes the list, as playerLostProc does for a lost
// roll.
bool ProcMasterScript::dieLandedProc(int, bool, int, int) {
  getCurrentItems();
  return false;
}

bool ProcMasterScript::playerLostProc(int, bool, int, int) {
  getCurrentItems();
  return false;
}

// Takes one waiting effect, proc1 before proc2, and clears it first so that it is cast once. With
// both empty the empty name falls through castAndQueue without effect.
void ProcMasterScript::procActivated() {
  std::string taken;
  if (!proc1.empty()) {
    taken = proc1;
    proc1.clear();
  } else if (!proc2.empty()) {
    taken = proc2;
    proc2.clear();
  }
  castAndQueue(taken);
}

void ProcMasterScript::fireProcAfterDelay(const std::string& theProc) {
  castAndQueue(theProc);
}

void ProcMasterScript::castAndQueue(const std::string& effect) {
  // Drops the waiting copy, so a later procActivated does not cast the same effect again.
  if (proc1 == effect) proc1.clear();
  const std::string spell = spellOfEffect(effect);
  // An effect that casts nothing shows nothing either.
  if (spell.empty()) return;
  // Without a battle the cast is skipped, but the name is still queued.
  if (BattleBarManager* b = battle.get()) b->castPlayerSpell(playerSpell(spell), true);
  procDisplayList.push_back(effect);
}

void ProcMasterScript::D6Procced() {
  tw::log::info("D6 has been rolled");
  if (tw::TextLabel* t = procText.get()) t->text = "Heal Staff of D6";
  invoke("ClearProcText", procTextClearDelay, [this] { ClearProcText(); });
}

void ProcMasterScript::ClearProcText() {
  if (tw::TextLabel* t = procText.get()) t->text = "";
}

void ProcMasterScript::showProc(const std::string& procToShow) {
  BattleBarManager* b = battle.get();
  tw::GameObject* hero = b ? b->playerActor.get() : nullptr;
  // The fixed spot serves when there is no battle or no hero object to stand over.
  const tw::Vec3 at = hero ? hero->transform().position() : tw::Vec3{-1.65f, -0.65f, 0};
  tw::GameObject* o = engine().instantiate("ProcCallout", at);
  // Only the callout is lost here: the spell was cast earlier, and update removes the name from
  // the queue either way.
  if (!o) {
    tw::log::warn("procs: no \"ProcCallout\" template");
    return;
  }
  if (auto* c = o->getComponent<ProcCalloutBehavior>()) c->setUp(procToShow);
}
