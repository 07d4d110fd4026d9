// The map node created by the level generator, one per room tile.
#include "map/NodeBehavior.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "screens/Build.h"
#include "screens/Screens.h"

namespace {

tw::GameObject* node(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "Node", {}, parent);
  o->tag = "Node";
  // A plain disc tinted by kind stands in for the island art.
  build::sprite(o, "ui/white_circle", "Map")->size = {0.35f, 0.35f};
  o->addComponent<NodeBehavior>();
  o->addComponent<tw::BoxCollider>(tw::Vec2{0.4f, 0.4f});
  return o;
}

}  // namespace

void registerNodeTemplate(tw::Engine& engine) {
  engine.templates().add("Node", node);
}
