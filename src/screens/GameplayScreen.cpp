// The game screen: the one GameLoop, the mode layers and the widgets it shows and hides.
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "core/GameLoop.h"
#include "items/ItemData.h"
#include "items/ItemSpriteData.h"
#include "login/loginRewardHolder.h"
#include "loot/GambleLogic.h"
#include "loot/GemStore.h"
#include "loot/InventoryButtonBehavior.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ShopScript.h"
#include "map/MapBehavior.h"
#include "platform/Preferences.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/ScreenEffectLayer.h"
#include "screens/Screens.h"
#include "screens/WorldBackdrop.h"
#include "story/PauseMenu.h"
#include "story/VsliceInstructions.h"

namespace {

tw::GameObject* roundButton(tw::Engine& e, const std::string& name, tw::Vec3 at,
                            const std::string& icon, const std::string& caption) {
  auto* b = build::object(e, name, at);
  build::sprite(b, "ui/button_round", "UI", 10);
  build::sprite(build::object(e, "Icon", {0, 0.03f, 0}, b), icon, "UI", 11);
  if (!caption.empty())
    build::label(build::object(e, "Label", {0, -0.33f, 0}, b), caption, 0.1f, "UI", 12);
  b->addComponent<tw::BoxCollider>(tw::Vec2{0.62f, 0.62f});
  b->addComponent<ButtonEffects>();
  return b;
}

// A wide button of the pause menu; its object name picks its action.
tw::GameObject* menuButton(tw::Engine& e, const std::string& name, tw::Vec3 at,
                           const std::string& caption, tw::GameObject* menu,
                           PauseMenuBehavior* menuScript) {
  auto* b = build::object(e, name, at, menu);
  build::sprite(b, "ui/button_wide", "Overlay", 2);
  auto* text =
      build::label(build::object(e, "Label", {0, 0.04f, 0}, b), caption, 0.14f, "Overlay", 3);
  b->addComponent<tw::BoxCollider>(tw::Vec2{1.4f, 0.45f});
  auto* script = b->addComponent<MenuButtonBehavior>();
  script->menuScript = menuScript;
  script->myText = text;
  b->addComponent<ButtonEffects>();
  return b;
}

}  // namespace

void buildGameplayScreen(tw::Engine& e) {
  auto* cam = addCamera(e);
  addScreenEffectLayer(e);

  auto* datas = build::object(e, "ItemDatas");
  fillItemCatalogue(*datas->addComponent<ItemSpriteData>());
  build::object(e, "ItemData")->addComponent<ItemData>();

  auto* loopObj = build::object(e, "Game Loop");
  auto* game = loopObj->addComponent<GameLoop>();
  game->theCamera = cam->getComponent<tw::Camera>();

  // The map layer: the world's sky, the hero and the level caption.
  auto* map = build::object(e, "Map");
  auto* mapScript = map->addComponent<MapBehavior>();
  buildWorldBackdrop(e, map, game);
  auto* mage = build::object(e, "overworldMage", {0, -0.35f, 0}, map);
  build::sprite(build::object(e, "Shadow", {0, -0.42f, 0}, mage), "hero/shadow", "Characters", 0);
  build::sprite(mage, "hero/overworld_mage", "Characters", 1);
  auto* caption = build::object(e, "levelStageText", {0, 1.35f, 0}, map);
  build::sprite(caption, "ui/caption_banner", "UI", 5);
  build::label(build::object(e, "Label", {0, 0.02f, 0}, caption), "1-1", 0.2f, "UI", 6);

  auto* battle = build::object(e, "Battle");
  auto* battleScript = battle->addComponent<BattleBarManager>();
  auto* hpBar = build::object(e, "HealthBar", {}, battle)->addComponent<HealthBarBehavior>();

  auto* gamble = build::object(e, "Gamble");
  auto* gambleScript = gamble->addComponent<GambleLogic>();
  build::sprite(gamble, "ui/panel", "Popup", 0);
  build::label(build::object(e, "Title", {0, 0.9f, 0}, gamble), "Chance Island", 0.22f, "Popup", 1);
  gamble->setActive(false);

  auto* shop = build::object(e, "Shop");
  auto* shopScript = shop->addComponent<ShopScript>();
  build::sprite(shop, "ui/panel", "Popup", 0);
  build::label(build::object(e, "Title", {0, 0.9f, 0}, shop), "Shop", 0.22f, "Popup", 1);
  shop->setActive(false);

  auto* inventory = build::object(e, "Inventory");
  auto* inventoryScript = inventory->addComponent<InventoryScreenBehavior>();
  build::sprite(inventory, "ui/panel", "Popup", 0);
  build::label(build::object(e, "Title", {0, 0.9f, 0}, inventory), "Items", 0.22f, "Popup", 1);
  inventory->setActive(false);

  auto* tutorial = build::object(e, "Tutorial")->addComponent<VsliceInstructions>();
  auto* login = build::object(e, "LoginReward")->addComponent<loginRewardHolder>();
  auto* gemStore = build::object(e, "GemStore")->addComponent<GemStore>();

  auto* invButton = roundButton(e, "inventoryButton", {2.4f, -1.12f, 0}, "ui/icon_bag", "ITEMS");
  invButton->addComponent<InventoryButtonBehavior>()->gameLoop = game;
  auto* badge = build::object(e, "newIndicator", {0.22f, 0.22f, 0}, invButton);
  build::sprite(badge, "ui/gem", "UI", 13);
  badge->setActive(false);
  auto* draw = roundButton(e, "drawButton", {0, -1.2f, 0}, "ui/icon_dice", "DRAW");
  draw->setActive(false);
  auto* pause = roundButton(e, "pauseBTN", {-2.45f, 1.3f, 0}, "ui/icon_pause", "");
  auto* pauseButton = pause->addComponent<PauseButtonBehavior>();
  // The pause menu waits off to the left and is moved into view when opened.
  auto* pauseMenu = build::object(e, "PauseMenu", {-8, 0, 0});
  build::sprite(pauseMenu, "ui/panel", "Overlay", 0);
  build::label(build::object(e, "Title", {0, 0.85f, 0}, pauseMenu), "Paused", 0.24f, "Overlay", 1,
               {255, 214, 102, 255});
  auto* pauseScript = pauseMenu->addComponent<PauseMenuBehavior>();
  menuButton(e, "resumeBTN", {0, 0.3f, 0}, "RESUME", pauseMenu, pauseScript);
  menuButton(e, "muteBTN", {0, -0.25f, 0}, "MUTE", pauseMenu, pauseScript);
  menuButton(e, "quitBTN", {0, -0.8f, 0}, "QUIT", pauseMenu, pauseScript);
  auto* gems = build::object(e, "battleGemCounter", {2.25f, 1.35f, 0});
  build::sprite(gems, "ui/gem_counter_bg", "UI", 10);
  build::sprite(build::object(e, "Gem", {-0.38f, 0, 0}, gems), "ui/gem", "UI", 11);
  build::label(build::object(e, "Count", {0.08f, 0.01f, 0}, gems), "0", 0.17f, "UI", 12);
  gems->setActive(false);

  game->theMapScript = mapScript;
  game->theBattleScript = battleScript;
  game->theGambleScript = gambleScript;
  game->theShopScript = shopScript;
  game->theInventoryScript = inventoryScript;
  game->vsliceInstructions = tutorial;
  game->loginScript = login;
  game->gemStoreScript = gemStore;
  gemStore->gameLoop = game;
  game->healthBar = hpBar;
  game->mapObject = map;
  game->gambleObject = gamble;
  game->shopObject = shop;
  game->inventoryObject = inventory;
  game->inventoryButton = invButton;
  game->drawButton = draw;
  game->pauseBTN = pause;
  game->battleGemCounter = gems;
  game->overworldMage = mage;
  game->levelStageText = caption;
  game->newItemBadge = badge;
  battleScript->gameLoop = game;
  gambleScript->gameLoop = game;
  shopScript->gameLoop = game;
  inventoryScript->gameLoop = game;
  pauseScript->gameLoop = game;
  pauseButton->pauseMenuScript = pauseScript;
  pauseButton->pauseMenuObject = pauseMenu;
  pauseButton->theGameScript = game;

  // Which mode each tappable layer and widget belongs to; only the top mode takes taps.
  auto& modes = game->modes();
  modes.takesTaps(map, {"map"});
  modes.takesTaps(invButton, {"map", "inventory", "hint"});
  modes.takesTaps(pause, {"map"});
  modes.takesTaps(pauseMenu, {"pause"});
  modes.takesTaps(battle, {"battle"});
  modes.takesTaps(draw, {"battle"});
  modes.takesTaps(gems, {"battle"});
  modes.takesTaps(gamble, {"gamble"});
  modes.takesTaps(shop, {"shop"});
  modes.takesTaps(inventory, {"inventory"});
  modes.takesTaps(&gemStore->gameObject(), {"gemStore"});
}
