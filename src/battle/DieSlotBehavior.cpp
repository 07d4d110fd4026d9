#include "battle/DieSlotBehavior.h"

#include <string>

#include "battle/BattleBarManager.h"
#include "battle/DiceRun.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(DieSlotBehavior)

void DieSlotBehavior::awake() {
  if (tw::GameObject* bar = scene().find("BattleBar"))
    battleBarManager = bar->getComponent<BattleBarManager>();
}

void DieSlotBehavior::nameAfterNumber() {
  if (shownNumber_ == slotNumber) return;
  shownNumber_ = slotNumber;
  gameObject().name = "DieSlot " + std::to_string(slotNumber);
}

void DieSlotBehavior::update(float) {
  nameAfterNumber();
}

void DieSlotBehavior::onPress() {
  BattleBarManager* battle = battleBarManager.get();
  if (!battle || gamePaused(battle)) return;
  const bool locks[5] = {battle->dieSlot1Locked, battle->dieSlot2Locked, battle->dieSlot3Locked,
                         battle->dieSlot4Locked, battle->dieSlot5Locked};
  if (slotNumber < 1 || slotNumber > 5 || locks[slotNumber - 1]) return;
  battle->dieClicked(this);
}
