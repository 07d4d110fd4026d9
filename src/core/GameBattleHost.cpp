// What the run hands the battle (BattleHost).
#include <nlohmann/json.hpp>

#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "loot/InventoryScreenBehavior.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"

// The values are matched to BattleRun's fields by position, so the two orders must change
// together. Swapping two neighbours of one type, such as current and maximum health, would still
// compile and hand the battle wrong numbers.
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

namespace {
std::string activeOrNone(const std::string& bonus) {
  return bonus.empty() ? "none" : bonus;
}
}  // namespace

// Gives "none" both for an empty bonus and for a missing inventory screen, so the result is never
// empty.
std::string GameLoop::setBonus1() const {
  const InventoryScreenBehavior* inv = theInventoryScript.get();
  return inv ? activeOrNone(inv->setBonus1) : "none";
}

std::string GameLoop::setBonus2() const {
  const InventoryScreenBehavior* inv = theInventoryScript.get();
  return inv ? activeOrNone(inv->setBonus2) : "none";
}

// The entry point is handed on unchanged; the battle's gem counter passes "battle".
void GameLoop::openGemStore(const std::string& entryPoint) {
  if (GemStore* s = gemStoreScript.get())
    s->StoreSetup(entryPoint);
  else
    tw::log::error("No Gem Store Found");
}

// Adds the world and level at the time of the call, so callers pass only a name.
void GameLoop::reportBattleEvent(const std::string& name) {
  reportEvent(name, {{"world", worldLevel}, {"level", currentLevel}});
}
