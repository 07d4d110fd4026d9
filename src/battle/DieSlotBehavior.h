// A slot of the dice bar: holds one hand die and passes a tap on it to the battle. The slot's
// object is named "DieSlot N" after its current slotNumber, so the driver can tap it by name.
#pragma once

#include "items/die.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;

class DieSlotBehavior : public tw::Component, public tw::StateSource {
 public:
  int slotNumber = 0;  // 1 = leftmost
  die myDie;
  tw::ObjectRef dieActor;
  tw::Ref<BattleBarManager> battleBarManager;  // found from "BattleBar" when created
  // The veil and padlock a slot wears while it takes no tap (the child "Lock", if any).
  tw::ObjectRef lockMark;
  bool locked = false;  // shown as locked: a tutorial lock, or a slot past the fifth

  TW_STATE(DieSlotBehavior, slotNumber, dieActor, locked)

  void awake() override;
  void update(float dt) override;
  // Ignored while paused, for slots past 5 and for a locked slot; else the battle's dieClicked.
  void onPress() override;

 private:
  void nameAfterNumber();
  bool tapLocked() const;
  int shownNumber_ = -1;
};
