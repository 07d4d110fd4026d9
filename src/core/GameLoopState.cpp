// What the run shows of itself: the small widgets, and the state for the driver's dump.
#include <nlohmann/json.hpp>

#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "login/loginRewardHolder.h"
#include "loot/GambleLogic.h"
#include "loot/GemStore.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ShopScript.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "presentation/AudioManager.h"
#include "story/VsliceInstructions.h"

namespace {

// Does nothing when the reference is empty or no TextLabel is found, so callers need no checks of
// their own.
void setLabel(tw::ObjectRef& obj, const std::string& text) {
  if (tw::GameObject* o = obj.get())
    if (auto* l = o->getComponentInChildren<tw::TextLabel>()) l->text = text;
}

}  // namespace

// World 3, level 2 shows as "3-2".
void GameLoop::refreshWidgets() {
  setLabel(battleGemCounter, std::to_string(gemCount));
  setLabel(levelStageText, std::to_string(worldLevel) + "-" + std::to_string(currentLevel));
}

// An open inventory wins over the request. Nothing is remembered, so a badge refused here needs
// another call once the inventory closes.
void GameLoop::showNewItemBadge(bool on) {
  if (tw::GameObject* b = newItemBadge.get()) b->setActive(on && !inventoryOpen);
}

// The braces fill RunItems by position, so this order must follow its declaration.
RunItems GameLoop::runItems() {
  return {playerInventory, headSlot, bodySlot, weaponSlot, spellBook, gemCount};
}

RunStats GameLoop::runStats() {
  return {playerHealthCurrent, playerHealthMax, playerPower, playerPowerRaw,
          playerMaxHealthRaw,  worldLevel,      currentLevel};
}

tw::GameObject* GameLoop::mapLayer() {
  return theMapScript ? &theMapScript->gameObject() : nullptr;
}

// Without a gem store the answer is false; the pointer is tested before it is read.
bool GameLoop::storeWaiting() const {
  return gemStoreScript && gemStoreScript->waitingForStore;
}

bool GameLoop::battleWaitsForVideo() const {
  return theBattleScript && theBattleScript->waitingForAds;
}

// With no battle present nobody is revived and the call only leaves an error in the log.
void GameLoop::reviveFromVideo() {
  if (BattleBarManager* b = theBattleScript.get())
    b->revivePlayer();
  else
    tw::log::error("No Battle Found");
}

// The declared fields, and the open modes, bottom first.
void GameLoop::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("modes", modes_.modes());
}
