// The map layer: the world's sky, the hero on the map and the level caption.
#include "map/MapBehavior.h"
#include "platform/ScreenAnchor.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "screens/WorldBackdrop.h"

MapLayer buildMapLayer(tw::Engine& e, GameLoop* game) {
  MapLayer map;
  map.root = build::object(e, "Map");
  map.script = map.root->addComponent<MapBehavior>();
  buildWorldBackdrop(e, map.root, game);
  auto* mage = build::object(e, "overworldMage", {0, -0.35f, 0}, map.root);
  build::sprite(build::object(e, "Shadow", {0, -0.42f, 0}, mage), "hero/shadow", "Characters", 0);
  build::sprite(mage, "hero/overworld_mage", "Characters", 1);
  map.overworldMage = mage;
  auto* caption = build::object(e, "levelStageText", {0, 1.35f, 0}, map.root);
  build::sprite(caption, "ui/caption_banner", "UI", 5);
  build::label(build::object(e, "Label", {0, 0.02f, 0}, caption), "1-1", 0.2f, "UI", 6);
  caption->addComponent<tw::ScreenAnchor>(tw::Vec2{0, 1}, tw::Vec2{0, 0.19f});
  map.levelStageText = caption;
  return map;
}
