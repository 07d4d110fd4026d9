// The shop layer.
#include "loot/ShopScript.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"

ShopLayer buildShopLayer(tw::Engine& e) {
  ShopLayer layer;
  layer.root = build::panel(e, "Shop", "Shop");
  layer.script = layer.root->addComponent<ShopScript>();
  return layer;
}
