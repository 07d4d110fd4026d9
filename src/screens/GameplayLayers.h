// The game screen ("Gameplay") is assembled layer by layer: each builder makes one layer's
// objects and components and hands back the references it made; wireGameplay then connects
// the layers to each other and to the GameLoop, and names in the log any reference a builder
// left empty (that connection is skipped, the screen still loads).
#pragma once

#include <vector>

namespace tw {
class Engine;
class GameObject;
class Camera;
}  // namespace tw
class GameLoop;
class ItemSpriteData;
class VsliceInstructions;
class loginRewardHolder;
class MapBehavior;
class LevelGenerator;
class BattleBarManager;
class HealthBarBehavior;
class GambleLogic;
class ShopScript;
class ItemDetailBehavior;
class InventoryScreenBehavior;
class GemStore;
class MapStoreButton;
class ReviveButtonBehavior;
class InventoryButtonBehavior;
class PauseButtonBehavior;
class PauseMenuBehavior;

// The run: the GameLoop, the item catalogues, the tutorial script and the login chest.
struct RunLayer {
  tw::Camera* camera = nullptr;
  GameLoop* game = nullptr;
  VsliceInstructions* tutorial = nullptr;
  loginRewardHolder* login = nullptr;
};
RunLayer buildRunLayer(tw::Engine& e);
// The tutorial's overlay objects, under the script's own object.
void buildTutorialOverlay(tw::Engine& e, VsliceInstructions& tutorial);

// Figures standing on a node (the enemy and the hero, children of its CharacterHolder) are
// drawn at this scale, about as tall as a node is wide.
inline constexpr float kNodeFigureScale = 0.3f;

// The map: the world's sky, the level's node generator, the hero on the map and the level
// caption.
struct MapLayer {
  tw::GameObject* root = nullptr;
  MapBehavior* script = nullptr;
  LevelGenerator* generator = nullptr;
  tw::GameObject* overworldMage = nullptr;
  tw::GameObject* levelStageText = nullptr;
};
// The backdrop's colour grade follows the run's world, so it is given the GameLoop.
MapLayer buildMapLayer(tw::Engine& e, GameLoop* game);

struct BattleLayer {
  tw::GameObject* root = nullptr;
  BattleBarManager* script = nullptr;
  HealthBarBehavior* healthBar = nullptr;
  tw::GameObject* diceBar = nullptr;  // the hand's tray, apart from the battle's root
};
BattleLayer buildBattleLayer(tw::Engine& e);

struct GambleLayer {
  tw::GameObject* root = nullptr;
  GambleLogic* script = nullptr;
};
GambleLayer buildGambleLayer(tw::Engine& e);

struct ShopLayer {
  tw::GameObject* root = nullptr;
  ShopScript* script = nullptr;
};
ShopLayer buildShopLayer(tw::Engine& e);

struct InventoryLayer {
  tw::GameObject* root = nullptr;
  InventoryScreenBehavior* script = nullptr;
  // The large view of one item, over every screen that shows cards.
  ItemDetailBehavior* detail = nullptr;
};
InventoryLayer buildInventoryLayer(tw::Engine& e);

// The gem store, waiting out of view; the map's gem counter that opens it; and the fight's
// revive window (hidden) with its three buttons, whose video button the store dresses.
struct GemStoreLayer {
  tw::GameObject* root = nullptr;
  GemStore* script = nullptr;
  tw::GameObject* mapStoreButton = nullptr;
  MapStoreButton* mapStoreButtonScript = nullptr;
  tw::GameObject* reviveWindow = nullptr;
  std::vector<ReviveButtonBehavior*> reviveButtons;
};
GemStoreLayer buildGemStoreLayer(tw::Engine& e);

// The widgets over every layer: the items button with its new-item badge, the draw button,
// the pause button and the battle's gem counter.
struct Hud {
  tw::GameObject* inventoryButton = nullptr;
  InventoryButtonBehavior* inventoryButtonScript = nullptr;
  tw::GameObject* newIndicator = nullptr;
  tw::GameObject* drawButton = nullptr;
  tw::GameObject* pauseBTN = nullptr;
  PauseButtonBehavior* pauseButtonScript = nullptr;
  tw::GameObject* battleGemCounter = nullptr;
};
Hud buildGameplayHud(tw::Engine& e);

// The pause menu panel, waiting out of view, with its resume, mute and quit buttons.
struct PauseMenuLayer {
  tw::GameObject* root = nullptr;
  PauseMenuBehavior* script = nullptr;
};
PauseMenuLayer buildPauseMenuLayer(tw::Engine& e);

struct GameplayLayers {
  RunLayer run;
  MapLayer map;
  BattleLayer battle;
  GambleLayer gamble;
  ShopLayer shop;
  InventoryLayer inventory;
  GemStoreLayer gemStore;
  Hud hud;
  PauseMenuLayer pauseMenu;
};

// Connects the layers; returns how many references were missing (each one logged).
int wireGameplay(const GameplayLayers& layers);
