/*
 * Turns a press on a slot of the dice bar into a click on the battle controller. Each update names
 * the object after its number and shows or hides the lock mark. A press works out the lock anew,
 * so it does not rely on the last update.
 */
#include "battle/DieSlotBehavior.h"

#include <string>

#include "battle/BattleBarManager.h"
#include "battle/DiceRun.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(DieSlotBehavior)

void DieSlotBehavior::awake() {
  if (tw::GameObject* bar = scene().find("BattleBar"))
    battleBarManager = bar->getComponent<BattleBarManager>();
  lockMark = gameObject().findChild("Lock");
}

bool DieSlotBehavior::tapLocked() const {
  // Slots above 5 are locked whatever the battle says. A number below 1 counts as unlocked here,
  // so onPress refuses it separately.
  if (slotNumber > 5) return true;
  const BattleBarManager* battle = battleBarManager.get();
  if (!battle || slotNumber < 1) return false;
  const bool locks[5] = {battle->dieSlot1Locked, battle->dieSlot2Locked, battle->dieSlot3Locked,
                         battle->dieSlot4Locked, battle->dieSlot5Locked};
  return locks[slotNumber - 1];
}

void DieSlotBehavior::nameAfterNumber() {
  if (shownNumber_ == slotNumber) return;
  shownNumber_ = slotNumber;
  gameObject().name = "DieSlot " + std::to_string(slotNumber);
}

void DieSlotBehavior::update(float) {
  nameAfterNumber();
  // A die that takes no tap says so, so that a tap that does nothing is not a mystery.
  locked = tapLocked();
  if (tw::GameObject* mark = lockMark.get()) mark->setActive(locked);
}

void DieSlotBehavior::onPress() {
  BattleBarManager* battle = battleBarManager.get();
  if (!battle || gamePaused(battle)) return;
  if (slotNumber < 1 || tapLocked()) return;
  battle->dieClicked(this);
}
