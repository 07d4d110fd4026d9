// The login reward screen ("Prefabs/UI/LoginRewardScreen"): the free chest, the set chest for
// gems, the streak text, its own gem counter, and the close button that grows in once the free
// chest is open. LoginBTNbehavior forwards the taps of its three buttons.
#pragma once

#include <string>

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class Animator;
class TextLabel;
}  // namespace tw
class loginRewardHolder;

class LoginBehavior : public tw::Component, public tw::StateSource {
 public:
  static constexpr int kSetPrice = 59;

  // The run, found on "Game Loop" when the screen first becomes active.
  tw::Ref<LootHost> gameLoop;
  // The map's holder that opened the screen.
  tw::Ref<loginRewardHolder> loginHolder;
  tw::Ref<tw::Animator> treasureChestAnimator;
  tw::Ref<tw::Animator> setChestAnimator;
  tw::ObjectRef closeBTN, freeBTN, setBTN;
  tw::Ref<tw::Animator> setButtonAnimator;
  tw::Ref<tw::TextLabel> streakText;
  tw::ObjectRef gemIcon;
  tw::Ref<tw::TextLabel> setButtonText;
  tw::ObjectRef setButtonTextHolder;
  bool rewardGiven = false;
  bool setBought = false;
  bool closeVisible = false;

  TW_STATE(LoginBehavior, treasureChestAnimator, setChestAnimator, closeBTN, freeBTN, setBTN,
           streakText, gemIcon, setButtonText, rewardGiven, setBought, closeVisible)

  void start() override;

  void freeItemPressed();
  void setItemPressed();
  void closePressed();
  void showCloseBTN();
};

class LoginBTNbehavior : public tw::Component {
 public:
  tw::Ref<LoginBehavior> loginBehavior;
  void onPress() override;
};
