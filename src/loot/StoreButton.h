// The gem store's buttons: StoreButton with buttonName "ad" starts a rewarded video (refused
// while one is on its way), "exit" moves the store out of view; StoreExitButton leaves the
// store and gives back the screen that opened it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class GemStore;

class StoreButton : public tw::Component {
 public:
  tw::Ref<GemStore> gemStore;
  std::string buttonName = "ad";
  void onPress() override;
};

class StoreExitButton : public tw::Component {
 public:
  tw::Ref<GemStore> gemStore;
  void onPress() override;
};
