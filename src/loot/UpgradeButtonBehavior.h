// A card's upgrade button: a tap pays gems and dust for the item's next level.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class itemObjectBehavior;

class UpgradeButtonBehavior : public tw::Component {
 public:
  tw::Ref<itemObjectBehavior> theItemHolderScript;
  void onPress() override;
};
