// The battle layer: the battle controller and the hero's health bar.
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "screens/BattlefieldBackdrop.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"

BattleLayer buildBattleLayer(tw::Engine& e) {
  BattleLayer battle;
  battle.root = build::object(e, "BattleBar");
  battle.script = battle.root->addComponent<BattleBarManager>();
  battle.healthBar =
      build::object(e, "HealthBar", {}, battle.root)->addComponent<HealthBarBehavior>();
  buildBattlefield(e, battle.root, battle.script);
  return battle;
}
