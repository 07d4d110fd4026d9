// The inventory layer: the equipment and the item list.
#include "loot/InventoryScreenBehavior.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"

InventoryLayer buildInventoryLayer(tw::Engine& e) {
  InventoryLayer layer;
  layer.root = build::panel(e, "Inventory", "Items");
  layer.script = layer.root->addComponent<InventoryScreenBehavior>();
  return layer;
}
