// The gamble layer: the chest of a chance island or a boss.
#include "loot/GambleLogic.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"

GambleLayer buildGambleLayer(tw::Engine& e) {
  GambleLayer layer;
  layer.root = build::panel(e, "Gamble", "Chance Island");
  layer.script = layer.root->addComponent<GambleLogic>();
  return layer;
}
