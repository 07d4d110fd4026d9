// The run's objects on the game screen: camera, screen effects, item catalogues, the GameLoop,
// the tutorial script and the login chest.
#include "core/GameLoop.h"
#include "items/ItemData.h"
#include "items/ItemSpriteData.h"
#include "login/loginRewardHolder.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "screens/LoginTemplates.h"
#include "screens/NodeArt.h"
#include "screens/ScreenEffectLayer.h"
#include "screens/Screens.h"
#include "story/VsliceInstructions.h"

RunLayer buildRunLayer(tw::Engine& e) {
  RunLayer run;
  run.camera = addCamera(e)->getComponent<tw::Camera>();
  addScreenEffectLayer(e);

  auto* datas = build::object(e, "ItemDatas");
  fillItemCatalogue(*datas->addComponent<ItemSpriteData>());
  build::object(e, "ItemData")->addComponent<ItemData>();

  run.game = build::object(e, "Game Loop")->addComponent<GameLoop>();
  run.game->transitionArt = kTransitionSwirl;
  run.tutorial = build::object(e, "Tutorial")->addComponent<VsliceInstructions>();
  buildTutorialOverlay(e, *run.tutorial);
  run.login = build::object(e, "LoginReward")->addComponent<loginRewardHolder>();
  buildLoginWidget(e, *run.login);
  return run;
}
