// The battle controller. This version keeps the contract the game flow relies on: it accepts
// a fight and reports it won after a short while; the real fight comes with the battle work.
#pragma once

#include "battle/BattleHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class BattleBarManager : public tw::Component {
 public:
  tw::Ref<BattleHost> gameLoop;
  float standInFightSeconds = 1.0f;  // how long the stand-in fight lasts
  bool inFight = false;
  bool isBoss = false;
  int nodeNumber = 0, battleNumber = 0;
  int uiRefreshes = 0;  // how often the display was refreshed
  // Set when the tutorial battle's super attack is cast: the map then points at the chance
  // island once it is revealed.
  bool placePointerOnGamble = false;

  void setUpBattle(int nodeNumber, int battleNumber, bool isABoss);
  void setOutOfBattle();
  // Shows health, power, gems and the spell-die chances.
  void updateUIstats();
};
