// Shows or hides the upgrade buttons on the inventory's equipped cards.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class InventoryScreenBehavior;

class UpgradeToggleBTNBehavior : public tw::Component {
 public:
  tw::Ref<InventoryScreenBehavior> inventory;
  void onPress() override;
};
