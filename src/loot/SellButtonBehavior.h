// A card's sell button: the first tap shows the price and asks again, the second sells.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class itemObjectBehavior;

class SellButtonBehavior : public tw::Component {
 public:
  tw::Ref<itemObjectBehavior> theItemHolderScript;
  bool confirm = false;
  void onPress() override;
};
