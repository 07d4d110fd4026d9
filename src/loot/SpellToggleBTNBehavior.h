// Opens and closes the inventory's spell page (the back key closes it too).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class InventoryScreenBehavior;

class SpellToggleBTNBehavior : public tw::Component {
 public:
  tw::Ref<InventoryScreenBehavior> inventory;
  void onPress() override;
};
