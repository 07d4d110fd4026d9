// Helpers the battle's files share, and what the controller shows in the driver's state.
#include "battle/BattleBarManager.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Scene.h"

// The Animator is looked up on the child named "CharacterHolder", not on the actor itself. An
// emptied reference, a missing child, a missing Animator or an unknown state each end the call
// quietly, so callers need no check first, but they also get no sign that nothing played.
void BattleBarManager::playActor(const tw::ObjectRef& actor, const std::string& state) {
  tw::GameObject* a = actor.get();
  if (!a) return;
  tw::GameObject* holder = a->findChild("CharacterHolder");
  auto* anim = holder ? holder->getComponent<tw::Animator>() : nullptr;
  // Figures without the state yet keep their idle.
  if (anim && anim->hasState(state)) anim->play(state);
}

tw::GameObject* BattleBarManager::spawn(const std::string& templatePath, tw::Vec3 at,
                                        tw::GameObject* parent) {
  // The template is checked before instantiating so that a missing one costs a log line and a null
  // result. Callers have to test the pointer, as spawnImpact and showDamage do.
  if (!engine().templates().has(templatePath)) {
    tw::log::warn("battle: no template \"{}\"", templatePath);
    return nullptr;
  }
  return engine().instantiate(templatePath, at, parent);
}

tw::GameObject* BattleBarManager::spawnImpact(tw::Vec3 at, const std::string& state) {
  // Only x and y of the given point count; z is forced to 0 whatever the caller passes.
  tw::GameObject* o = spawn("Prefabs/Effects/ImpactEffect", {at.x, at.y, 0});
  if (!o) return nullptr;
  // The Animator may sit on a child of the effect. If it lacks the state, the effect is still
  // returned and still removed on time.
  if (auto* anim = o->getComponentInChildren<tw::Animator>(); anim && anim->hasState(state))
    anim->play(state);
  // The removal is scheduled here, so the returned pointer must not be kept past the 3 seconds.
  scene().destroy(o, 3.0f);
  return o;
}

// Sets the five flags to one value. Locking all and then opening a range leaves just that range
// open: setAllSlotLocks(true) followed by unlockDieSlots(1, 2) keeps slots 3 to 5 locked.
void BattleBarManager::setAllSlotLocks(bool locked) {
  dieSlot1Locked = dieSlot2Locked = dieSlot3Locked = dieSlot4Locked = dieSlot5Locked = locked;
}

void BattleBarManager::unlockDieSlots(int first, int last) {
  // Slot n lives at index n - 1, so the order of this array must follow the slot numbers.
  bool* locks[] = {&dieSlot1Locked, &dieSlot2Locked, &dieSlot3Locked, &dieSlot4Locked,
                   &dieSlot5Locked};
  // The range is inclusive and clamped to 1..5, which keeps the index inside the array: 0 to 9
  // opens all five slots, while 4 to 2 opens none. Flags are only cleared here, so slots outside
  // the range keep their state.
  for (int n = std::max(first, 1); n <= std::min(last, 5); ++n) *locks[n - 1] = false;
}

// Slot numbers count from 1, as in unlockDieSlots; 0, negatives and numbers above 5 read as
// locked.
bool BattleBarManager::slotLocked(int n) const {
  switch (n) {
    case 1:
      return dieSlot1Locked;
    case 2:
      return dieSlot2Locked;
    case 3:
      return dieSlot3Locked;
    case 4:
      return dieSlot4Locked;
    case 5:
      return dieSlot5Locked;
    default:
      return true;  // only the first five slots take taps
  }
}

namespace {
// An unset spell is written as "none", so the field is present in the state whether or not a spell
// was rolled.
std::string spellName(const std::optional<playerSpell>& s) {
  return s ? s->spellName : "none";
}
}  // namespace

// Reads the controller without changing it. The keys are plain strings beside the members, so
// renaming a member does not rename its key, and a new member stays out of the state until a line
// is added here.
void BattleBarManager::describe(tw::StateWriter& w) const {
  w.field("phase", phase);
  w.field("turnNumber", turnNumber);
  w.field("isBoss", isBoss);
  w.field("enemyName", enemyName);
  w.field("enemyLevel", enemyLevel);
  w.field("enemyHealthCurrent", enemyHealthCurrent);
  w.field("enemyHealthMax", enemyHealthMax);
  w.field("enemyPower", enemyPower);
  w.field("enemyActor", enemyActor);
  w.field("playerActor", playerActor);
  w.field("enemyLosses", enemyLosses);
  w.field("playerRoll", playerRoll);
  w.field("enemyRoll", enemyRoll);
  w.field("playerBonusRoll", playerBonusRoll);
  w.field("enemyBonusRoll", enemyBonusRoll);
  w.field("playerBonusDamage", playerBonusDamage);
  w.field("enemyBonusDamage", enemyBonusDamage);
  w.field("currentPlayerDieCount", currentPlayerDieCount);
  w.field("currentEnemyDieCount", currentEnemyDieCount);
  w.field("playerSpell1", spellName(playerSpell1));
  w.field("playerSpell2", spellName(playerSpell2));
  w.field("enemySpell1", spellName(enemySpell1));
  w.field("enemySpell2", spellName(enemySpell2));
  w.field("playerCritting", playerCritting);
  w.field("enemyCritting", enemyCritting);
  w.field("reflect", reflect);
  w.field("winnerFound", winnerFound);
  w.field("tie", tie);
  w.field("wonTurn", wonTurn);
  w.field("whoIsWinning", whoIsWinning);
  w.field("handSize", handSize);
  w.field("maxHandSize", maxHandSize);
  w.field("d20Chance", d20Chance);
  w.field("d10Chance", d10Chance);
  w.field("nthD20SinceProc", nthD20SinceProc);
  w.field("nthD10SinceProc", nthD10SinceProc);
  w.field("drawCost", drawCost);
  w.field("baseDrawCost", baseDrawCost);
  w.field("redrawTier", redrawTier);
  w.field("ultimatePointsCurrent", ultimatePointsCurrent);
  w.field("ultimateAvailable", ultimateAvailable);
  // Worked out at the moment of writing, unlike the stored flag ultimateAvailable above, so the
  // two can differ, for example outside the hero's phase.
  w.field("ultimateCanCast", ultimateCanCast());
  w.field("currentQuest", currentQuest);
  w.field("questValue1", questValue1);
  w.field("questValue2", questValue2);
  w.field("questRollReward", questRollReward);
  w.field("reflectValue", reflectValue);
  w.field("enemyPermBonusRoll", enemyPermBonusRoll);
  w.field("enemyPermBonusDamage", enemyPermBonusDamage);
  // The set bonuses belong to the host. Without one, both keys are left out rather than written as
  // zero.
  if (BattleHost* g = gameLoop.get()) {
    w.field("setBonus1", g->setBonus1());
    w.field("setBonus2", g->setBonus2());
  }
  w.field("battleTutorialOngoing", battleTutorialOngoing);
  w.field("battle2TutorialOngoing", battle2TutorialOngoing);
  w.field("tutorialBattleRoundCount", tutorialBattleRoundCount);
  w.field("playerTutorialRollNumber", playerTutorialRollNumber);
  w.field("tutorialDiceDrawn", tutorialDiceDrawn);
  w.field("dieSlot1Locked", dieSlot1Locked);
  w.field("dieSlot2Locked", dieSlot2Locked);
  w.field("dieSlot3Locked", dieSlot3Locked);
  w.field("dieSlot4Locked", dieSlot4Locked);
  w.field("dieSlot5Locked", dieSlot5Locked);
  w.field("placePointerOnGamble", placePointerOnGamble);
  w.field("rewardChest", rewardChest);
  w.field("waitingForAds", waitingForAds);
  // False both when the reference is empty and when the window exists but is inactive.
  w.field("reviveWindowShown", reviveWindow && reviveWindow->activeSelf());
}
