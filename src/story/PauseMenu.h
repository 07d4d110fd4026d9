// The pause button on the map, the pause menu panel it opens and the menu's buttons. The
// panel is moved on and off the screen rather than made and destroyed.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/PauseHost.h"

class PauseMenuBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<PauseHost> gameLoop;
  bool mutedForAds = false;
  // Also whether the sound is off.
  TW_STATE(PauseMenuBehavior, gameLoop, mutedForAds)

  void pausePushed();
  void resumePushed();
  void mutePushed(bool adMute);
  void exitPushed();
  // Steps the game speed to the next one offered (1×, 1.5×, 2×, then 1× again).
  void speedPushed();
  // Toggles the text size between normal and large (stored; every label follows at once).
  void textSizePushed();
  // The dice games, on their own screen; the run waits in the stores.
  void diceGamesPushed();
  // The audio manager's muted switch (false when there is none).
  bool audioMuted() const;
};

class PauseButtonBehavior : public tw::Component {
 public:
  tw::Ref<PauseMenuBehavior> pauseMenuScript;
  tw::ObjectRef pauseMenuObject;
  tw::Ref<PauseHost> theGameScript;

  void start() override;
  void onPress() override;
  void onFocus(bool hasFocus) override;
  void pressed();
  // The back key while the map or the menu is the top mode.
  void backPressed();
  // Nothing else on the map holds the player, and the tutorial's boss hint has been seen (or
  // the first boss beaten).
  bool allowed() const;
};

class MenuButtonBehavior : public tw::Component {
 public:
  tw::Ref<PauseMenuBehavior> menuScript;
  tw::Ref<tw::TextLabel> myText;

  void start() override;
  void onPress() override;

 private:
  void showMuteState();
  void showSpeed();
  void showTextSize();
};
