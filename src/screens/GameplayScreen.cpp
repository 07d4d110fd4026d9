// The game screen, assembled layer by layer and then wired (see GameplayLayers.h).
#include "platform/Engine.h"
#include "screens/GameplayLayers.h"
#include "screens/SaveNoticeLayer.h"
#include "screens/Screens.h"

// Keeps the builders' references in a local struct until every layer exists, then connects them.
// The run layer comes first because the map's backdrop needs its GameLoop; the struct holds only
// pointers, so it can end here.
void buildGameplayScreen(tw::Engine& e) {
  GameplayLayers layers;
  layers.run = buildRunLayer(e);
  layers.map = buildMapLayer(e, layers.run.game);
  layers.battle = buildBattleLayer(e);
  layers.gamble = buildGambleLayer(e);
  layers.shop = buildShopLayer(e);
  layers.inventory = buildInventoryLayer(e);
  layers.gemStore = buildGemStoreLayer(e);
  layers.hud = buildGameplayHud(e);
  layers.pauseMenu = buildPauseMenuLayer(e);
  wireGameplay(layers);
  addSaveNotice(e);
}
