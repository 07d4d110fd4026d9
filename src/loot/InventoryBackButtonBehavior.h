// Back from the inventory's item list to its slots view (the back key does the same).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class InventoryScreenBehavior;

class InventoryBackButtonBehavior : public tw::Component {
 public:
  tw::Ref<InventoryScreenBehavior> inventory;
  void onPress() override;
};
