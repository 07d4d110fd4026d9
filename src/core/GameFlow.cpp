// Game flow: the screen's start, the encounters a node opens, their ends, and the boss,
// level and world advance.
#include <nlohmann/json.hpp>

#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "login/loginRewardHolder.h"
#include "loot/GambleLogic.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ShopScript.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ReviewPrompt.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"
#include "presentation/AudioManager.h"
#include "story/VsliceInstructions.h"
#include "story/popupHelper.h"

namespace {
// Each row belongs to one world and a column is drawn at random, so a repeated value comes up more
// often: the second row holds 1 in three of its seven columns.
const int kMapColors[8][7] = {
    {0, 0, 1, 2, 3, 5, 6}, {0, 1, 1, 1, 2, 3, 6}, {0, 1, 2, 2, 4, 5, 6}, {0, 1, 1, 4, 6, 6, 6},
    {0, 1, 2, 2, 2, 3, 6}, {0, 0, 1, 1, 3, 4, 6}, {0, 1, 2, 3, 3, 5, 6}, {0, 1, 2, 4, 5, 5, 6},
};
}

// Worlds count from 1 and rows from 0. A world of 0 or less uses the first row, and one past the
// table gives colour 0: world 9 makes t 8, which fails the bound check.
void GameLoop::ChooseMapColor(int world) {
  int t = world > 0 ? world - 1 : 0;
  int index = engine().random().range(0, 6);
  mapColor = (t >= 0 && t < 8) ? kMapColors[t][index] : 0;
}

// Recomputes the flags from the mode stack, which calls it through the hook set in awake. A value
// written to a flag elsewhere would be lost at the next mode change.
void GameLoop::modesChanged() {
  inBattle = modes_.isOpen("battle");
  inItemShop = modes_.isOpen("shop");
  inGambleScreen = modes_.isOpen("gamble");
  inInventoryScreen = inventoryOpen = modes_.isOpen("inventory");
  inGemStore = modes_.isOpen("gemStore");
  shopOpen = false;
  lockedOut = modes_.isOpen("travel");
  // Two modes share this lock, so closing one leaves the map locked while the other is still open.
  lockedForLoginReward = modes_.isOpen("hint") || modes_.isOpen("login");
  paused = modes_.isOpen("pause");
}

void GameLoop::awake() {
  modes_.onChange = [this] { modesChanged(); };
  int w = engine().prefs().getInt(keys::worldLevel);
  // The eight environments repeat as worlds go on: world 1 gives 0, world 8 gives 7 and world 9
  // gives 0 again. A stored world below 1 also falls back to 0.
  environmentNumber = w >= 1 ? (w - 1) % 8 : 0;
  ChooseMapColor(environmentNumber);
}

void GameLoop::start() {
  auto& prefs = engine().prefs();
  // Nothing but the map is open when the screen starts; taps go to the top mode only.
  modes_.clear();
  modes_.open("map");
  // The engine holds the gate, so it could be called after this object has gone. The weak handle
  // is tested before anything reached through this, and a dead screen lets the press through.
  std::weak_ptr<tw::Life> life = lifeHandle();
  engine().pressGate = [this, life](const tw::GameObject& o) {
    auto l = life.lock();
    if (!l || l->dead) return true;
    // The top mode takes the taps; within it, a tutorial step that points at one thing.
    const VsliceInstructions* v = vsliceInstructions.get();
    return modes_.acceptsPress(o) && (!v || v->acceptsPress(o));
  };
  worldLevel = prefs.getInt(keys::worldLevel);
  if (worldLevel == 0) worldLevel = 1;
  gambleRollCost = int(std::ceil(float(currentLevel) * 0.5f));

  // An audio manager already in the scene is reused, and one is created when none is found. If
  // that fails too the game goes on silently, since users of audioManager check it first.
  tw::GameObject* audio = scene().find("AudioManager(Clone)");
  if (!audio) audio = engine().instantiate("Prefabs/Utility/AudioManager");
  audioManager = audio ? audio->getComponent<AudioManager>() : nullptr;
  if (!audioManager) tw::log::error("No Audio Manager Found");

  modes_.close("hint");
  modes_.close("login");
  initializePlay();

  // Until a first boss is beaten, entering the screen starts the run over. initializePlay has left
  // wipeData at 1, so it must be zeroed before clearForRun is called again, or that call would
  // continue the stored run. The transaction keeps the cleared flags and the fresh run together.
  if (prefs.getInt(keys::beatFirstBoss) == 0) {
    tw::Database::Transaction save(engine().database());
    for (const char* k :
         {keys::wipeData, keys::firstTimeRun, keys::movementTutorialFinished,
          keys::battleTutorialFinished, keys::gambleTutorialFinished,
          keys::InventoryTutorialFinished, keys::playerDied, keys::Map2TutorialFinished})
      prefs.setInt(k, 0);
    clearForRun();
    if (VsliceInstructions* v = vsliceInstructions.get()) v->runTutorial();
  }
  refreshWidgets();
}

// The run is restored first, so world, level and stats are those of the stored run by the time the
// map is rolled.
void GameLoop::initializePlay() {
  clearForRun();
  if (MapBehavior* m = theMapScript.get()) {
    m->rollMap("Ogre", "Skeleton");
    m->returnToMap();
  } else {
    tw::log::error("No Map Found");
  }
}

void GameLoop::update(float) {
  // A paused game's idle loops need not be shown: the menu over it is all that changes.
  if (paused) engine().activity().paused();
  auto& in = engine().input();
  if (in.pointerPressed()) {
    tw::Camera* cam = theCamera ? theCamera.get() : engine().mainCamera();
    tw::Vec2 p =
        cam->screenToWorld(in.pointerScreen(), engine().outputWidth, engine().outputHeight);
    engine().instantiate("Prefabs/Effects/TapEffect", {p.x, p.y, 0});
  }
  // The back key is read here alone and goes to the top mode, so one press does one thing.
  if (in.keyPressed("escape")) modes_.back();
  if (engine().config().devKeys && in.keyPressed("space")) {
    engine().prefs().setInt(keys::craftingTutorialReady, 0);
    engine().prefs().setInt(keys::craftingTutorialViewed, 0);
  }
}

// Takes back the gate that start gave the engine, so presses on the next screen are not judged by
// this one's modes.
void GameLoop::onDestroy() {
  engine().pressGate = nullptr;
}

// An empty reference is skipped, which lets the flow methods show and hide widgets without
// checking what the scene has wired.
void GameLoop::setShown(tw::ObjectRef& obj, bool on) {
  if (tw::GameObject* o = obj.get()) o->setActive(on);
}

// The service is optional; without it the event is dropped and the game flow is unaffected.
void GameLoop::reportEvent(const std::string& name, const nlohmann::json& params) {
  if (auto& u = engine().services().usageEvents) u->report(name, params);
}

void GameLoop::showReviewPrompt() {
  if (auto& r = engine().services().reviewPrompt) r->request();
}

// Reads the node stored by the last battle, shop or ordinary gamble. A boss gamble does not
// replace it, so the answer stays true through the boss's chest.
bool GameLoop::bossNode() const {
  const NodeBehavior* node = currentNodeScript.get();
  return node && node->isBoss;
}

// A missing node is refused before anything changes, which leaves the map usable. Otherwise the
// node is remembered, because battleWon later asks it to check its neighbours.
void GameLoop::battleStart(NodeBehavior* node) {
  if (!node) {
    tw::log::error("battleStart without a node");
    return;
  }
  reportEvent("battleStarted", {{"world", worldLevel}, {"level", currentLevel}});
  if (AudioManager* a = audioManager.get()) {
    a->playFightStarted();
    node->isBoss ? a->playbossMusic() : a->playBattleMusic();
  }
  currentNodeScript = node;
  if (MapBehavior* m = theMapScript.get()) m->disableMap();
  if (BattleBarManager* b = theBattleScript.get())
    b->setUpBattle(node->columnNumber, numberOfNodesVisited, node->isBoss);
  else
    tw::log::error("No Battle Found");
  setShown(inventoryButton, false);
  // The draw button stays hidden until the battle tutorial is stored as finished.
  setShown(drawButton, engine().prefs().getInt(keys::battleTutorialFinished) == 1);
  DiceBarAppear();
  setShown(mapObject, false);
  setShown(pauseBTN, false);
  setShown(battleGemCounter, true);
  modes_.open("battle");
}

// Boss gambles arrive with a null node, from battleWon or startBossGamble, so the node is neither
// read nor stored for them. The dice slots hidden at the end come back in gambleClosed, on its way
// to the map.
void GameLoop::gambleStart(NodeBehavior* node, bool isBossGamble) {
  setShown(gambleObject, true);
  setShown(mapObject, false);
  if (!isBossGamble) {
    currentNodeScript = node;
    if (AudioManager* a = audioManager.get()) a->playGambleMusic();
  }
  if (MapBehavior* m = theMapScript.get()) m->disableMap();
  if (GambleLogic* g = theGambleScript.get())
    g->setupGamble(isBossGamble);
  else
    tw::log::error("No Gamble Found");
  setShown(inventoryButton, false);
  setShown(drawButton, false);
  DiceSlotsHide();
}

void GameLoop::shopStart(NodeBehavior* node) {
  setShown(shopObject, true);
  setShown(mapObject, false);
  currentNodeScript = node;
  if (MapBehavior* m = theMapScript.get()) m->disableMap();
  setShown(inventoryButton, false);
  if (ShopScript* s = theShopScript.get())
    s->ShopSetup();
  else
    tw::log::error("No Shop Found");
  modes_.open("shop");
}

// Undoes shopStart: the map comes back first, then the visited node checks its neighbours, and the
// stats and inventory are saved before the shop is hidden.
void GameLoop::shopClosed() {
  setShown(mapObject, true);
  if (MapBehavior* m = theMapScript.get()) m->returnToMap();
  if (NodeBehavior* n = currentNodeScript.get()) n->checkNearbyNodes();
  setShown(inventoryButton, true);
  saveStats();
  setShown(shopObject, false);
  modes_.close("shop");
}

void GameLoop::gambleClosed(bool wasBossGamble) {
  modes_.close("gamble");  // whoever ran the chest, the map takes input again
  saveStats();
  setShown(gambleObject, false);
  // After a boss there is no map to go back to: battleWon has already stored the next level and
  // cleared mapSaved, so this path leaves for the cutscene.
  if (wasBossGamble) {
    engine().instantiate("Prefabs/UI/TransitionBlackout");
    engine().loadScreen("Cutscenes");
    return;
  }
  setShown(mapObject, true);
  if (MapBehavior* m = theMapScript.get()) m->returnToMap();
  if (NodeBehavior* n = currentNodeScript.get()) n->checkNearbyNodes();
  setShown(inventoryButton, true);
  DiceSlotsAppear();
  // The hint returns after each ordinary gamble until the inventory tutorial is stored as
  // finished, provided the player holds an item to equip.
  if (engine().prefs().getInt(keys::InventoryTutorialFinished) == 0 && !playerInventory.empty()) {
    // A hint left from an earlier gamble would otherwise stay on screen for good.
    killToolTips();
    if (tw::GameObject* hint = engine().instantiate("Prefabs/UI/Tutorial Dialog", {0, 0, 0})) {
      toolTip = hint;
      if (auto* p = hint->getComponent<popupHelper>())
        p->setText("You found a new item! Let's equip it.");
    }
    modes_.open("hint");
    tw::Vec3 at = inventoryButton ? inventoryButton->transform().position() : tw::Vec3{};
    if (tw::GameObject* hand = engine().instantiate("Prefabs/UI/PointerObject", at)) {
      hand->transform().localScale = {2, 2, 1};
      pointer = hand;
      if (tw::GameObject* b = inventoryButton.get()) pointerTarget = b->name;
    }
  }
}

// Closing the mode lifts the map lock unless the login screen also holds it. The references are
// emptied afterwards, so a second call finds nothing to destroy.
void GameLoop::killToolTips() {
  modes_.close("hint");
  if (tw::GameObject* t = toolTip.get()) scene().destroy(t);
  if (tw::GameObject* p = pointer.get()) scene().destroy(p);
  toolTip.reset();
  pointer.reset();
  pointerTarget.clear();
}

void GameLoop::inventoryButtonPressed() {
  auto& prefs = engine().prefs();
  // The open hint itself sets lockedForLoginReward, so it has to close before the test below, or
  // the button the hint points at would do nothing.
  if (prefs.getInt(keys::InventoryTutorialFinished) == 0) modes_.close("hint");
  MapBehavior* map = theMapScript.get();
  if (!map || !map->mapActive || prefs.getInt(keys::gambleTutorialFinished) != 1 ||
      lockedForLoginReward)
    return;
  InventoryScreenBehavior* inv = theInventoryScript.get();
  if (inventoryOpen) {
    // While the inventory tutorial is unfinished, this button can open the inventory but not close
    // it.
    if (prefs.getInt(keys::InventoryTutorialFinished) != 1) return;
    setShown(mapObject, true);
    if (inv) inv->closeInventory();
    setShown(inventoryObject, false);
    if (prefs.getInt(keys::Map2TutorialFinished) != 1)
      if (VsliceInstructions* v = vsliceInstructions.get()) v->BeginTutorial("map2");
    return;
  }
  // The cheat puts seven items at the front of the inventory. Their level counts four levels to a
  // world: world 3, level 2 gives 2 + 12 - 4 = 10.
  if (cheatsACTIVE)
    for (int i = 0; i < 7; ++i)
      playerInventory.insert(
          playerInventory.begin(),
          item(pickItemClass(false), currentLevel + 4 * worldLevel - 4, 7, 0, 0, 0, "yes"));
  reportEvent("inventoryOpened", {{"world", worldLevel}, {"level", currentLevel}});
  setShown(inventoryObject, true);
  if (inv) inv->inventoryOpened();
  setShown(mapObject, false);
}

// An ordinary win restores the map, saves and returns midway. A boss win keeps the map hidden,
// stores the advance to the next level or world, and then opens the boss chest.
void GameLoop::battleWon(bool wasBoss, bool skipGamble) {
  auto& prefs = engine().prefs();
  modes_.close("battle");
  if (!wasBoss) {
    setShown(mapObject, true);
    if (BattleBarManager* b = theBattleScript.get()) b->setOutOfBattle();
    if (MapBehavior* m = theMapScript.get()) m->returnToMap();
    setShown(inventoryButton, true);
    setShown(drawButton, false);
    setShown(pauseBTN, true);
    setShown(battleGemCounter, false);
  }
  // Hiding first rebuilds the list of tagged widgets, so the call after it shows the set now in
  // the scene rather than one gathered in an earlier battle.
  DiceBarHide();
  DiceBarAppear();
  // The boss hint follows the draw lesson's win. startMapBoss lives in memory only, so a player
  // who fell or left between the lesson and the next win gets it on that next win, whenever
  // the lesson is stored as done (else the pause button would never open).
  if (VsliceInstructions* v = vsliceInstructions.get();
      v && prefs.getInt(keys::Map3TutorialFinished) != 1 &&
      (v->startMapBoss || (!wasBoss && prefs.getInt(keys::Battle2TutorialFinished) == 1))) {
    v->startMapBoss = false;
    v->BeginTutorial("map3");
  }
  if (!wasBoss) {
    if (NodeBehavior* n = currentNodeScript.get()) n->checkNearbyNodes();
    saveStats();
    return;
  }
  setShown(drawButton, false);
  DiceBarHide();
  if (AudioManager* a = audioManager.get()) a->playOverworldMusic();
  reportEvent("bossDefeated", {{"world", worldLevel}, {"level", currentLevel}});
  {
    // The boss, the level and world advance and the new map request are one save, and the
    // level stored is always 1 to 4.
    tw::Database::Transaction save(engine().database());
    prefs.setInt(keys::beatFirstBoss, 1);
    prefs.setInt(keys::firstTimeRun, 1);
    // The defeat is recorded before currentLevel moves on, so beating world 2, level 4 marks
    // exactly that boss. The event goes out just the first time; a boss already marked is not
    // reported again.
    if (worldLevel >= 1 && worldLevel <= 8) {
      std::string key = keys::defeatedBoss(worldLevel, currentLevel);
      if (prefs.getInt(key) != 1) {
        prefs.setInt(key, 1);
        reportEvent("bossFirstDefeat", {{"world", worldLevel}, {"level", currentLevel}});
      }
    }
    currentLevel += 1;
    // Login rewards begin with the second boss of world 1, when the level has just become 3, or
    // with a boss in a later world. The stored flag keeps currentDay from being reset by later
    // wins.
    if ((currentLevel > 2 || worldLevel >= 2) && prefs.getInt(keys::loginRewardsOn) == 0) {
      prefs.setInt(keys::loginRewardsOn, 1);
      prefs.setInt(keys::currentDay, 1);
    }
    // A world has four levels: beating level 4 makes the count 5, which turns into level 1 of the
    // next world before anything is stored.
    const bool worldDone = currentLevel == 5;
    if (worldDone) {
      currentLevel = 1;
      worldLevel += 1;
    }
    // Recalculating first caps current health at the maximum, so the save below stores a value
    // within range.
    calculateStats();
    saveStats();
    clearMapForNewLevel();
    // saveStats writes the level but not the world, so the new world has to be stored here.
    prefs.setInt(keys::worldLevel, worldLevel);
    prefs.setInt(keys::currentLevel, currentLevel);
    // worldLevel has already advanced: finishing world 8 makes it 9, and 9 % 8 is 1, so the ending
    // plays. Finishing world 1 makes it 2, which gives worldComplete.
    if (worldDone)
      prefs.setString(keys::playScene, worldLevel % 8 == 1 ? "ending" : "worldComplete");
    else
      prefs.setString(keys::playScene, "levelComplete");
  }
  // The chest opens after the save's scope has closed, so quitting during it does not lose the
  // advance. Without a skip, gambleClosed loads the cutscene.
  gambleStart(nullptr, true);
  if (skipGamble) engine().loadScreen("Cutscenes");
}

void GameLoop::clearMapForNewLevel() {
  engine().prefs().setInt(keys::mapSaved, 0);
}

// "book" stands last in the list so that shortening the range is enough to exclude it.
std::string GameLoop::pickItemClass(bool excludeBook) {
  static const char* kinds[] = {"head", "weapon", "body", "book"};
  return kinds[engine().random().range(0, excludeBook ? 2 : 3)];
}

// Remembers what it hides, since DiceBarAppear works from this list and not from the tag. Each
// call starts the list anew.
void GameLoop::DiceBarHide() {
  diceBardDice.clear();
  for (tw::GameObject* o : scene().findAllWithTag("DiceBarUI")) {
    diceBardDice.emplace_back(o);
    o->setActive(false);
  }
}

void GameLoop::DiceBarAppear() {
  for (auto& o : diceBardDice)
    if (o) o->setActive(true);
}

// Slots are shrunk to nothing in x and y instead of being deactivated, so they stay active in the
// scene. DiceSlotsAppear sets both to 1, whatever they were before.
void GameLoop::DiceSlotsHide() {
  diceSlotArray.clear();
  for (tw::GameObject* o : scene().findAllWithTag("Dice")) {
    diceSlotArray.emplace_back(o);
    o->transform().localScale = {0, 0, o->transform().localScale.z};
  }
}

void GameLoop::DiceSlotsAppear() {
  for (auto& o : diceSlotArray)
    if (o) o->transform().localScale = {1, 1, o->transform().localScale.z};
}

void GameLoop::reportMapEvent(const char* name) {
  reportEvent(name, {{"world", worldLevel}, {"level", currentLevel}});
}

// Each return to the map is also a save point for the inventory.
void GameLoop::mapShown() {
  if (InventoryScreenBehavior* inv = theInventoryScript.get()) inv->saveInventory();
  if (loginRewardHolder* l = loginScript.get()) l->showInfo();
}

void GameLoop::mapHidden() {
  if (loginRewardHolder* l = loginScript.get()) l->hideInfo();
}

void GameLoop::storeOpenedFromLogin() {
  if (loginRewardHolder* l = loginScript.get()) l->wentToGemStore = true;
}

// Works once per request: the battle script's flag is cleared before the tutorial is looked up, so
// later reveals return early.
void GameLoop::gambleNodeRevealedOnTutorialMap(tw::GameObject& node) {
  BattleBarManager* battle = theBattleScript.get();
  if (!battle || !battle->placePointerOnGamble) return;
  battle->placePointerOnGamble = false;
  VsliceInstructions* v = vsliceInstructions.get();
  if (!v) return;
  if (tw::GameObject* hand = v->pointerObject.get()) {
    // The parent is set first because the position and scale that follow are relative to the node.
    // The hand keeps its own z.
    hand->transform().setParent(&node);
    hand->transform().localPosition = {0.02f, 0, hand->transform().localPosition.z};
    hand->transform().localScale = {1, 1, 1};
    hand->setActive(true);
  }
  v->BeginTutorial("mapGamble");
}
