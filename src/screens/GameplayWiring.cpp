// The one pass that connects the game screen's layers. A reference a builder left empty is
// named in the log once and every connection that needs it is skipped.
#include <utility>

#include "battle/BattleBarManager.h"
#include "battle/DrawButtonLogic.h"
#include "battle/HealthBarBehavior.h"
#include "battle/ReviveButtonBehavior.h"
#include "battle/battleGemCounterBehavior.h"
#include "core/GameLoop.h"
#include "items/ItemData.h"
#include "login/loginRewardHolder.h"
#include "loot/GambleLogic.h"
#include "loot/GemStore.h"
#include "loot/InventoryButtonBehavior.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ItemDetailBehavior.h"
#include "loot/MapStoreButton.h"
#include "loot/ShopScript.h"
#include "map/LevelGenerator.h"
#include "map/MapBehavior.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "presentation/ButtonEffects.h"
#include "screens/GameplayBattleHud.h"
#include "screens/GameplayLayers.h"
#include "screens/RewardTemplates.h"
#include "story/PauseMenu.h"
#include "story/RoomForTutorialBox.h"
#include "story/VsliceInstructions.h"

namespace {

// Tallies the references the builders handed back, then copies them into the scripts' own fields,
// so that the scripts reach each other through plain pointers. wireGameplay runs the tally first,
// passes the GameLoop its references and tap rules through wireGameLoop, and then visits the other
// scripts one by one. A block tests the object it writes to, while the pointers it stores may be
// null, so a script whose partner is absent ends up holding null for it. Objects found later by
// name or by component are not part of the tally.
int reportMissing(const GameplayLayers& l) {
  // The pointers have unrelated types, so they are held as const void*, which is enough for a null
  // test. A new reference is counted and logged only if it gets a row here.
  const std::pair<const char*, const void*> refs[] = {
      {"camera", l.run.camera},
      {"GameLoop", l.run.game},
      {"tutorial script", l.run.tutorial},
      {"login chest", l.run.login},
      {"map layer", l.map.root},
      {"map controller", l.map.script},
      {"map generator", l.map.generator},
      {"hero on the map", l.map.overworldMage},
      {"level caption", l.map.levelStageText},
      {"battle layer", l.battle.root},
      {"battle controller", l.battle.script},
      {"health bar", l.battle.healthBar},
      {"gamble layer", l.gamble.root},
      {"gamble controller", l.gamble.script},
      {"shop layer", l.shop.root},
      {"shop controller", l.shop.script},
      {"inventory layer", l.inventory.root},
      {"inventory controller", l.inventory.script},
      {"gem store layer", l.gemStore.root},
      {"gem store", l.gemStore.script},
      {"map's gem counter", l.gemStore.mapStoreButton},
      {"map's gem counter script", l.gemStore.mapStoreButtonScript},
      {"revive window", l.gemStore.reviveWindow},
      {"items button", l.hud.inventoryButton},
      {"items button script", l.hud.inventoryButtonScript},
      {"new-item badge", l.hud.newIndicator},
      {"draw button", l.hud.drawButton},
      {"pause button", l.hud.pauseBTN},
      {"pause button script", l.hud.pauseButtonScript},
      {"battle gem counter", l.hud.battleGemCounter},
      {"pause menu", l.pauseMenu.root},
      {"pause menu script", l.pauseMenu.script},
  };
  // Rows count separately: a shop layer with neither root nor script adds 2, one with a root but
  // no script adds 1.
  int missing = 0;
  for (auto& [name, ref] : refs)
    if (!ref) {
      tw::log::warn("Gameplay wiring: no {}; what needs it is left unconnected", name);
      ++missing;
    }
  return missing;
}

// Needs a live GameLoop, which the caller tests for. The other references are stored as they come,
// null included.
void wireGameLoop(GameLoop& g, const GameplayLayers& l) {
  g.theCamera = l.run.camera;
  g.theMapScript = l.map.script;
  g.theBattleScript = l.battle.script;
  g.theGambleScript = l.gamble.script;
  g.theShopScript = l.shop.script;
  g.theInventoryScript = l.inventory.script;
  g.vsliceInstructions = l.run.tutorial;
  g.loginScript = l.run.login;
  g.gemStoreScript = l.gemStore.script;
  g.healthBar = l.battle.healthBar;
  g.mapObject = l.map.root;
  g.gambleObject = l.gamble.root;
  g.shopObject = l.shop.root;
  g.inventoryObject = l.inventory.root;
  g.inventoryButton = l.hud.inventoryButton;
  g.drawButton = l.hud.drawButton;
  g.pauseBTN = l.hud.pauseBTN;
  g.battleGemCounter = l.hud.battleGemCounter;
  g.overworldMage = l.map.overworldMage;
  g.levelStageText = l.map.levelStageText;
  g.newItemBadge = l.hud.newIndicator;

  // Which mode each tappable layer and widget belongs to; only the top mode takes taps.
  tw::ModeStack& modes = g.modes();
  // Each rule pairs an object with the names of the modes in which it can be tapped.
  modes.takesTaps(l.map.root, {"map"});
  // Listed for "inventory" too, so the button still answers while the inventory is the top mode.
  modes.takesTaps(l.hud.inventoryButton, {"map", "inventory", "hint"});
  modes.takesTaps(l.hud.pauseBTN, {"map"});
  modes.takesTaps(l.pauseMenu.root, {"pause"});
  modes.takesTaps(l.battle.root, {"battle"});
  // The tray stands apart from the battle's root, so it gets a rule of its own.
  modes.takesTaps(l.battle.diceBar, {"battle"});
  modes.takesTaps(l.hud.drawButton, {"battle"});
  modes.takesTaps(l.hud.battleGemCounter, {"battle"});
  modes.takesTaps(l.gamble.root, {"gamble"});
  // The compare view's close button and the sale item's badge are children of the shop's root, so
  // the root has to stay tappable in "shopCompare" as well as in "shop".
  modes.takesTaps(l.shop.root, {"shop", "shopCompare"});
  modes.takesTaps(l.inventory.root, {"inventory"});
  modes.takesTaps(l.gemStore.root, {"gemStore"});
  // The counter opens the store from the map, the revive window and the login reward screen.
  modes.takesTaps(l.gemStore.mapStoreButton, {"map", "battle", "login"});
  modes.takesTaps(l.gemStore.reviveWindow, {"battle"});
}

}  // namespace

// Must run after all the builders, since it only reads what they returned. The layers struct
// itself stays unchanged; the objects it points to are what gets written.
int wireGameplay(const GameplayLayers& l) {
  int missing = reportMissing(l);
  // May be null. The blocks below still run then and store that null as their game reference.
  GameLoop* game = l.run.game;
  if (game) wireGameLoop(*game, l);
  if (auto* m = l.map.script) m->theGameScript = game;
  if (auto* g = l.map.generator) g->gameScript = game;
  // The redraw button belongs to the fight's rounds, like the tray beside it.
  if (auto* b = l.battle.script) gateToFight(l.hud.drawButton, *b, false);
  // The battle controller is visited in several blocks; they fill different fields, so their order
  // among themselves does not matter.
  if (auto* b = l.battle.script) {
    b->gameLoop = game;
    b->vsliceInstructions = l.run.tutorial;
    // RunLayer carries no reference to the item data, so it is found by the exact object name
    // buildRunLayer gives it. "ItemDatas" is a different object, the one with the sprite
    // catalogue.
    if (tw::GameObject* data = b->scene().find("ItemData"))
      b->theItemData = data->getComponent<ItemData>();
    // The draw button is linked only when the battle controller, the button and its
    // DrawButtonLogic all exist.
    if (tw::GameObject* draw = l.hud.drawButton)
      if (auto* d = draw->getComponent<DrawButtonLogic>()) {
        d->battleBarManger = b;
        d->buttonEffects = draw->getComponent<ButtonEffects>();
      }
  }
  if (auto* h = l.run.login) {
    h->gameScript = game;
    h->theMapScript = l.map.script;
    // Without a GameLoop the chest keeps the position it already has.
    if (game) h->loginRewardPosition = game->loginRewardPosition;
  }
  if (auto* t = l.run.tutorial) {
    t->battleBarManager = l.battle.script;
    t->gambleLogic = l.gamble.script;
    t->host = game;
    if (tw::GameObject* g = l.gamble.root) {
      // Found by object name, so renaming that button in the gamble layer means changing this
      // string too.
      t->gambleStartButton = g->findChild("gambleRightBTN");
      // The component is optional: a gamble root without it is simply passed over.
      if (auto* room = g->getComponent<RoomForTutorialBox>()) room->tutorial = t;
    }
  }
  if (auto* g = l.gamble.script) {
    g->gameLoop = game;
    g->gemStore = l.gemStore.script;
    g->vsliceInstructions = l.run.tutorial;
    // The gamble gets the battle's root object here, not the battle controller.
    g->battleUI = l.battle.root;
  }
  if (auto* s = l.shop.script) {
    s->gameLoop = game;
    s->gemStore = l.gemStore.script;
  }
  if (auto* d = l.inventory.detail) d->host = game;
  if (auto* i = l.inventory.script) {
    i->gameLoop = game;
    i->invButtonScript = l.hud.inventoryButtonScript;
  }
  // The store receives the root objects of the gamble, the shop and the map, next to the scripts
  // it talks to.
  if (auto* s = l.gemStore.script) {
    s->gameLoop = game;
    s->theMapScript = l.map.script;
    s->gambleParent = l.gamble.root;
    s->shopParent = l.shop.root;
    s->mapParent = l.map.root;
    s->mapStoreButton = l.gemStore.mapStoreButton;
  }
  if (auto* b = l.gemStore.mapStoreButtonScript) {
    b->gameLoop = game;
    b->mapParent = l.map.root;
    b->battleCounter = l.hud.battleGemCounter;
    b->reviveWindow = l.gemStore.reviveWindow;
  }
  // A second visit to the map controller, for the gem counter that the gem store layer built.
  if (auto* m = l.map.script) m->mapShopButton = l.gemStore.mapStoreButton;
  if (auto* b = l.battle.script) {
    b->reviveWindow = l.gemStore.reviveWindow;
    b->deathEffect = kEnemyDeathEffect;
  }
  // An empty list does nothing, but its entries are used without a test, so the builder must not
  // put a null in it.
  for (ReviveButtonBehavior* r : l.gemStore.reviveButtons) r->battleScript = l.battle.script;
  if (auto* b = l.hud.inventoryButtonScript) {
    b->gameLoop = game;
    b->inventoryScript = l.inventory.script;
  }
  if (auto* m = l.pauseMenu.script) m->gameLoop = game;
  // The counter's own script needs only the counter; its number label also needs the battle
  // controller and a child named "Count".
  if (tw::GameObject* gems = l.hud.battleGemCounter) {
    if (auto* c = gems->getComponent<battleGemCounterBehavior>()) c->gameScript = game;
    if (BattleBarManager* b = l.battle.script)
      if (tw::GameObject* count = gems->findChild("Count"))
        b->gemsText = b->battleGemText = count->getComponent<tw::TextLabel>();
  }
  if (tw::GameObject* draw = l.hud.drawButton)
    if (BattleBarManager* b = l.battle.script)
      if (tw::GameObject* cost = draw->findChild("Price/Cost"))
        b->drawGemText = cost->getComponent<tw::TextLabel>();
  if (auto* p = l.hud.pauseButtonScript) {
    p->pauseMenuScript = l.pauseMenu.script;
    p->pauseMenuObject = l.pauseMenu.root;
    p->theGameScript = game;
  }
  // The tally was taken before any connection was made. buildGameplayScreen ignores it, so a
  // nonzero count does not stop the screen from loading.
  return missing;
}
