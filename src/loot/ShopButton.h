// A tappable part of the shop: the three offers ("health", "statboost", "shopitem"), the exit
// ("exit") and the gem store ("store"). Taps are ignored while the item comparison is open.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class ShopScript;

class ShopButton : public tw::Component {
 public:
  std::string buttonName;
  tw::Ref<ShopScript> shopScript;

  void onPress() override;
};
