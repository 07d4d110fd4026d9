// A tap area over a fighter or one of its stats: a tap asks the battle for the next tip line
// of its kind ("player", "enemy", "limitbreak", "playerad", "enemyad", "playerhpbar",
// "enemyhpbar").
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattleBarManager;

class PlayerThoughtBubble : public tw::Component, public tw::StateSource {
 public:
  std::string colliderType;
  tw::Ref<BattleBarManager> _BattleBarManager;

  void onPress() override;

  TW_STATE(PlayerThoughtBubble, colliderType)
};
