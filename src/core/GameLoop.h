// The game screen's one controller: the run's state (hero stats, gems, world and level,
// spell-die chances, equipment and inventory) and the flow between map, battle, gamble, shop
// and inventory, across levels and worlds. One lifetime covers one level; everything that
// must outlive it is stored and rebuilt by clearForRun.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleHost.h"
#include "battle/BattlefieldHost.h"
#include "items/item.h"
#include "loot/LootHost.h"
#include "map/MapHost.h"
#include "platform/Component.h"
#include "platform/ModeStack.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/PauseHost.h"
#include "story/TutorialHost.h"

class MapBehavior;
class NodeBehavior;
class BattleBarManager;
class GambleLogic;
class ShopScript;
class InventoryScreenBehavior;
class VsliceInstructions;
class loginRewardHolder;
class GemStore;
class AudioManager;
class HealthBarBehavior;
namespace tw {
class Camera;
}

// The subsystems reach it through the hosts they own (BattleHost, LootHost, MapHost,
// PauseHost, TutorialHost), so none of them includes this header.
class GameLoop : public tw::Component,
                 public tw::StateSource,
                 public BattleHost,
                 public BattlefieldHost,
                 public LootHost,
                 public MapHost,
                 public PauseHost,
                 public TutorialHost {
 public:
  // Stats.
  int playerHealthCurrent = 0;
  int playerHealthMax = 0;
  int playerPower = 0;
  int playerPowerRaw = 1;
  float playerPowerEquipmentBoost = 1.0f;
  int playerMaxHealthRaw = 26;
  float playerMaxHealthEquipmentBoost = 1.0f;

  // Progress and economy.
  int worldLevel = 1;
  int currentLevel = 1;
  int environmentNumber = 0;
  int mapColor = 0;
  int numberOfNodesVisited = 0;
  int gemCount = 0;
  int startingGems = 20;
  int gambleRollCost = 1;

  // Spell-die chances, whole percent. Configured on the screen; not reset by clearForRun.
  int damageDiceDropRate = 0;
  int healDiceDropRate = 0;
  int drawDiceDropRate = 0;
  int actionDiceDropRate = 0;
  int buffDiceDropRate = 0;
  int dropRateIncrease = 10;
  int spellDrawBonusRate = 0;

  // Equipment.
  item headSlot, bodySlot, weaponSlot, spellBook;
  std::vector<item> playerInventory;

  // Scene wiring.
  tw::Ref<MapBehavior> theMapScript;
  tw::Ref<BattleBarManager> theBattleScript;
  tw::Ref<GambleLogic> theGambleScript;
  tw::Ref<ShopScript> theShopScript;
  tw::Ref<InventoryScreenBehavior> theInventoryScript;
  tw::Ref<VsliceInstructions> vsliceInstructions;
  tw::Ref<loginRewardHolder> loginScript;
  tw::Ref<GemStore> gemStoreScript;
  tw::Ref<HealthBarBehavior> healthBar;
  tw::ObjectRef mapObject, gambleObject, shopObject, inventoryObject;
  tw::ObjectRef inventoryButton, drawButton, pauseBTN, battleGemCounter;
  tw::ObjectRef overworldMage, levelStageText;
  tw::ObjectRef newItemBadge;
  tw::Ref<tw::Camera> theCamera;

  // Flow state.
  tw::Ref<NodeBehavior> currentNodeScript;
  tw::Ref<AudioManager> audioManager;
  // What is open on the game screen, bottom first: "map" always, then any of "travel" (the
  // hero walks or a node is visited), "battle", "gamble", "shop", "inventory", "hint" (the
  // first-item hint), "shopCompare" (the shop's compare view), "login" (the login reward
  // screen), "gemStore", "pause". The flags below
  // are written only from it (modesChanged); open and close modes instead.
  tw::ModeStack& modes() override { return modes_; }
  const tw::ModeStack& modes() const { return modes_; }
  using Flag = tw::ModeFlag<GameLoop>;
  Flag inBattle;              // "battle"
  Flag inItemShop;            // "shop"
  Flag inGambleScreen;        // "gamble"
  Flag inInventoryScreen;     // "inventory"
  Flag inGemStore;            // "gemStore"
  Flag inventoryOpen;         // "inventory"
  Flag shopOpen;              // never set: the shop holds the map through "shop"
  Flag lockedOut;             // "travel"
  Flag lockedForLoginReward;  // "hint" or "login"
  Flag paused;                // "pause"
  tw::ObjectRef toolTip, pointer;
  std::string pointerTarget;  // what the first-gamble hint's hand points at ("" none)
  // Where the login reward screen is shown, away from the map.
  tw::Vec2 loginRewardPosition{-10, -10};
  std::vector<tw::ObjectRef> diceBardDice;
  std::vector<tw::ObjectRef> diceSlotArray;
  bool cheatsACTIVE = false;

  TW_STATE(GameLoop,
           // Stats.
           playerHealthCurrent, playerHealthMax, playerPower, playerPowerRaw,
           playerPowerEquipmentBoost, playerMaxHealthRaw, playerMaxHealthEquipmentBoost,
           // Progress and economy.
           worldLevel, currentLevel, environmentNumber, mapColor, numberOfNodesVisited, gemCount,
           startingGems, gambleRollCost,
           // Spell-die chances.
           damageDiceDropRate, healDiceDropRate, drawDiceDropRate, actionDiceDropRate,
           buffDiceDropRate, dropRateIncrease, spellDrawBonusRate,
           // Equipment.
           headSlot, bodySlot, weaponSlot, spellBook, playerInventory,
           // Scene wiring.
           theMapScript, theBattleScript, theGambleScript, theShopScript, theInventoryScript,
           vsliceInstructions, loginScript, gemStoreScript, mapObject, gambleObject, shopObject,
           inventoryObject, inventoryButton, drawButton, pauseBTN, battleGemCounter, overworldMage,
           levelStageText, theCamera,
           // Flow state.
           currentNodeScript, audioManager, inBattle, inItemShop, inGambleScreen, inInventoryScreen,
           inGemStore, inventoryOpen, shopOpen, lockedOut, lockedForLoginReward, paused, toolTip,
           pointer, pointerTarget, diceBardDice, diceSlotArray, cheatsACTIVE)

  // Run state.
  void calculateStats() override;
  void increasePlayerPower(int amount);
  void increasePlayerMaxHealth(int amount);
  void increaseGems(int amount) override;
  void decreaseGems(int amount) override;
  void healPlayer();
  void healPlayerNode();
  void increaseHealDropRate();
  void increaseDamageDropRate();
  void increaseActionDropRate();
  void increaseDrawDropRate();
  void increaseBuffDropRate();
  void giveRandomBuff();
  void clearForRun();
  void resetStatsForDeath() override;
  void resetData();
  void saveStats() override;

  // Flow.
  void battleStart(NodeBehavior* nodeInQuestion) override;
  void gambleStart(NodeBehavior* nodeInQuestion, bool isBossGamble) override;
  void shopStart(NodeBehavior* nodeInQuestion) override;
  void artAheadFor(const std::string& nodeType) override;
  // The swirl every way into a fight, chest or shop opens with: named with what the node opens
  // (on the walk there), not held while the map only shows.
  std::string transitionArt;
  void battleWon(bool wasBoss, bool skipGamble) override;
  void gambleClosed(bool wasBossGamble) override;
  void shopClosed() override;
  void inventoryButtonPressed() override;
  void killToolTips() override;
  void nodeVisited() override { ++numberOfNodesVisited; }
  void clearMapForNewLevel();
  std::string pickItemClass(bool excludeBook) override;
  void DiceBarHide() override;
  void DiceBarAppear();
  void DiceSlotsHide();
  void DiceSlotsAppear();
  void showReviewPrompt();
  void startBossGamble() { gambleStart(nullptr, true); }
  void initializePlay();
  void ChooseMapColor(int world);

  // The gamble re-roll price for a world and level.
  static int gambleRollCostFor(int world, int level);
  // Power and maximum health raws a run restarted in `world` begins with.
  static std::pair<int, int> restartStatsFor(int world);

  // The small widgets that show the run (gem counter, level caption, new-item badge).
  void refreshWidgets() override;
  void showNewItemBadge(bool on) override;

  // What the hosts hand out.
  tw::GameObject& gameObject() const override { return Component::gameObject(); }
  RunItems runItems() override;
  RunStats runStats() override;
  tw::GameObject* pauseButton() override { return pauseBTN.get(); }
  int rollCost() const override { return gambleRollCost; }
  tw::GameObject* itemsButton() override { return inventoryButton.get(); }
  int environment() const override { return environmentNumber; }
  int colorGrade() const override { return mapColor; }
  bool bossNode() const override;
  MapBehavior* mapScript() override { return theMapScript.get(); }
  int world() const override { return worldLevel; }
  int level() const override { return currentLevel; }
  // The shop holds the map through its mode, so an open shop (inItemShop) counts as shopOpen.
  bool mapInputLocked() const override {
    return lockedOut || inventoryOpen || shopOpen || inItemShop || lockedForLoginReward || paused;
  }
  bool gemStoreOpen() const override { return inGemStore; }
  tw::GameObject* mapHero() override { return overworldMage.get(); }
  void reportMapEvent(const char* name) override;
  void mapShown() override;
  void mapHidden() override;
  void gambleNodeRevealedOnTutorialMap(tw::GameObject& node) override;
  bool cheatsOn() const override { return cheatsACTIVE; }
  AudioManager* audio() override { return audioManager.get(); }
  tw::GameObject* mapLayer() override;
  bool storeWaiting() const override;
  BattleRun battleRun() override;
  NodeBehavior* currentNode() override { return currentNodeScript.get(); }
  bool gamePaused() const override { return paused; }
  void openGemStore(const std::string& entryPoint) override;
  // The inventory's worked-out set bonuses; "none" before it has checked the equipment.
  std::string setBonus1() const override;
  std::string setBonus2() const override;
  void reportBattleEvent(const std::string& name) override;
  int gambleRollPrice() const override { return gambleRollCost; }
  bool battleWaitsForVideo() const override;
  void reviveFromVideo() override;
  tw::Vec2 loginScreenPosition() const override { return loginRewardPosition; }
  bool storeButtonLocked() const override { return paused || lockedOut; }
  bool inventoryShown() const override { return inventoryOpen; }
  void storeOpenedFromLogin() override;

  void awake() override;
  void start() override;
  void update(float dt) override;
  void onDestroy() override;

 private:
  void modesChanged();
  void refreshBattleDisplay();
  void healthBarHealed(int current, int max);
  void reportEvent(const std::string& name, const nlohmann::json& params);
  void setShown(tw::ObjectRef& obj, bool on);

  tw::ModeStack modes_;
};
