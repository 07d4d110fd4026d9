// What the run shows of itself: the small widgets, and the state for the driver's dump.
#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "loot/GambleLogic.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ShopScript.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Graphics.h"
#include "presentation/AudioManager.h"
#include "story/VsliceInstructions.h"

namespace {

void setLabel(tw::ObjectRef& obj, const std::string& text) {
  if (tw::GameObject* o = obj.get())
    if (auto* l = o->getComponentInChildren<tw::TextLabel>()) l->text = text;
}

nlohmann::json name(const tw::ObjectRef& o) {
  return o ? nlohmann::json(o->name) : nlohmann::json(nullptr);
}

template <class T>
nlohmann::json name(const tw::Ref<T>& c) {
  return c ? nlohmann::json(c->gameObject().name) : nlohmann::json(nullptr);
}

}  // namespace

void GameLoop::refreshWidgets() {
  setLabel(battleGemCounter, std::to_string(gemCount));
  setLabel(levelStageText, std::to_string(worldLevel) + "-" + std::to_string(currentLevel));
}

void GameLoop::showNewItemBadge(bool on) {
  if (tw::GameObject* b = newItemBadge.get()) b->setActive(on && !inventoryOpen);
}

nlohmann::json GameLoop::stateJson() const {
  nlohmann::json j;
  j["playerHealthCurrent"] = playerHealthCurrent;
  j["playerHealthMax"] = playerHealthMax;
  j["playerPower"] = playerPower;
  j["playerPowerRaw"] = playerPowerRaw;
  j["playerPowerEquipmentBoost"] = playerPowerEquipmentBoost;
  j["playerMaxHealthRaw"] = playerMaxHealthRaw;
  j["playerMaxHealthEquipmentBoost"] = playerMaxHealthEquipmentBoost;
  j["worldLevel"] = worldLevel;
  j["currentLevel"] = currentLevel;
  j["environmentNumber"] = environmentNumber;
  j["mapColor"] = mapColor;
  j["numberOfNodesVisited"] = numberOfNodesVisited;
  j["gemCount"] = gemCount;
  j["startingGems"] = startingGems;
  j["gambleRollCost"] = gambleRollCost;
  j["damageDiceDropRate"] = damageDiceDropRate;
  j["healDiceDropRate"] = healDiceDropRate;
  j["drawDiceDropRate"] = drawDiceDropRate;
  j["actionDiceDropRate"] = actionDiceDropRate;
  j["buffDiceDropRate"] = buffDiceDropRate;
  j["dropRateIncrease"] = dropRateIncrease;
  j["spellDrawBonusRate"] = spellDrawBonusRate;
  j["headSlot"] = headSlot.toJson();
  j["bodySlot"] = bodySlot.toJson();
  j["weaponSlot"] = weaponSlot.toJson();
  j["spellBook"] = spellBook.toJson();
  auto inv = nlohmann::json::array();
  for (auto& it : playerInventory) inv.push_back(it.toJson());
  j["playerInventory"] = inv;

  j["theMapScript"] = name(theMapScript);
  j["theBattleScript"] = name(theBattleScript);
  j["theGambleScript"] = name(theGambleScript);
  j["theShopScript"] = name(theShopScript);
  j["theInventoryScript"] = name(theInventoryScript);
  j["vsliceInstructions"] = name(vsliceInstructions);
  j["mapObject"] = name(mapObject);
  j["gambleObject"] = name(gambleObject);
  j["shopObject"] = name(shopObject);
  j["inventoryObject"] = name(inventoryObject);
  j["inventoryButton"] = name(inventoryButton);
  j["drawButton"] = name(drawButton);
  j["pauseBTN"] = name(pauseBTN);
  j["battleGemCounter"] = name(battleGemCounter);
  j["overworldMage"] = name(overworldMage);
  j["levelStageText"] = name(levelStageText);

  j["currentNodeScript"] = name(currentNodeScript);
  j["audioManager"] = name(audioManager);
  j["inBattle"] = inBattle;
  j["inItemShop"] = inItemShop;
  j["inGambleScreen"] = inGambleScreen;
  j["inInventoryScreen"] = inInventoryScreen;
  j["inGemStore"] = inGemStore;
  j["inventoryOpen"] = inventoryOpen;
  j["shopOpen"] = shopOpen;
  j["lockedOut"] = lockedOut;
  j["lockedForLoginReward"] = lockedForLoginReward;
  j["paused"] = paused;
  j["toolTip"] = name(toolTip);
  j["pointer"] = name(pointer);
  auto names = [](const std::vector<tw::ObjectRef>& v) {
    auto a = nlohmann::json::array();
    for (auto& o : v) a.push_back(name(o));
    return a;
  };
  j["diceBardDice"] = names(diceBardDice);
  j["diceSlotArray"] = names(diceSlotArray);
  j["cheatsACTIVE"] = cheatsACTIVE;
  return j;
}
