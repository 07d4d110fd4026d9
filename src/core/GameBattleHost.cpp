// What the run hands the battle (BattleHost).
#include <nlohmann/json.hpp>

#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"

BattleRun GameLoop::battleRun() {
  return {playerHealthCurrent,
          playerHealthMax,
          playerPower,
          worldLevel,
          currentLevel,
          numberOfNodesVisited,
          gemCount,
          mapColor,
          damageDiceDropRate,
          healDiceDropRate,
          drawDiceDropRate,
          actionDiceDropRate,
          spellDrawBonusRate,
          headSlot,
          bodySlot,
          weaponSlot,
          spellBook,
          cheatsACTIVE,
          buffDiceDropRate};
}

void GameLoop::openGemStore(const std::string& entryPoint) {
  if (GemStore* s = gemStoreScript.get())
    s->StoreSetup(entryPoint);
  else
    tw::log::error("No Gem Store Found");
}

void GameLoop::reportBattleEvent(const std::string& name) {
  reportEvent(name, {{"world", worldLevel}, {"level", currentLevel}});
}
