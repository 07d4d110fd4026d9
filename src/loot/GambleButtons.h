// The gamble's buttons. The right one rolls ("ROLL!", then "AGAIN    " and the price) or moves
// on to the next chest ("NEXT PRIZE"); the left one leaves ("STOP") or takes the prize
// ("KEEP"); the store button opens the gem store. GambleButtonEffects is the right button's
// press feedback.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "platform/Tween.h"

class GambleLogic;

class RightButtonGambleScript : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<GambleLogic> gambleLogic;
  tw::Ref<tw::TextLabel> buttonText;
  tw::ObjectRef gemIcon;
  bool canContinue = false;  // next-prize mode
  bool goTapFlag = false;    // the press effect plays on a tap

  TW_STATE(RightButtonGambleScript, canContinue, goTapFlag, shownText)

  void update(float dt) override;
  void onPress() override;

 private:
  std::string shownText;
};

class LeftButtonGambleScript : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<GambleLogic> gambleLogic;
  tw::Ref<tw::TextLabel> buttonText;

  TW_STATE(LeftButtonGambleScript, shownText)

  // The back key presses this button (STOP or KEEP) while it is shown, and is swallowed
  // while it is not.
  void start() override;
  void update(float dt) override;
  void onPress() override;

 private:
  std::string shownText = "STOP";
};

class GambleShopButton : public tw::Component {
 public:
  tw::Ref<GambleLogic> gambleLogic;
  void onPress() override;
};

class GambleButtonEffects : public tw::Component {
 public:
  tw::Ref<tw::ParticleEmitter> particleA, particleB;

  // Plays "gambleButtonPress" on the button's animator.
  void validTap();
  // Eases the horizontal and vertical scale back to 1 over `time` seconds.
  void returnToScale(float time);
  void EmitParticleA(int particles);
  void EmitParticleB(int particles);
};
