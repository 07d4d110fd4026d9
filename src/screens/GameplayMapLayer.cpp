// The map layer: the world's sky in six parallax layers, the generator that grows the level's
// nodes, the hero on the map and the level caption.
#include "loot/MageAnimation.h"
#include "map/LevelGenerator.h"
#include "map/MapBehavior.h"
#include "platform/Animator.h"
#include "platform/ScreenAnchor.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "screens/MageFigure.h"
#include "screens/WorldBackdrop.h"

namespace {

// The hero stands in a node's CharacterHolder, which scales it by kNodeFigureScale; these are
// its own measures, in world units once it stands there.
constexpr float kHeroScale = 1.0f;
constexpr float kFigureY = 0.14f / kNodeFigureScale;  // feet above the walk's end
constexpr float kHop = 0.05f / kNodeFigureScale;

// The backdrop's parts by how far they follow a drag: near islands most, the sky least.
void groupParallax(tw::Engine& e, tw::GameObject* root, MapBehavior* map) {
  const std::vector<std::vector<std::string>> layers = {
      {"Islands"},    {"Clouds"},      {"Far Islands"},
      {"Far Clouds"}, {"Gradient BG"}, {"BG", "Gradient Top", "Gradient Bottom"}};
  tw::ObjectRef* refs[] = {&map->parallax1, &map->parallax2, &map->parallax3,
                           &map->parallax4, &map->parallax5, &map->parallax6};
  for (std::size_t k = 0; k < layers.size(); ++k) {
    auto* holder = build::object(e, "Parallax " + std::to_string(k + 1), {}, root);
    for (const std::string& part : layers[k])
      if (tw::GameObject* o = root->findChild(part)) o->transform().setParent(holder);
    *refs[k] = holder;
  }
}

// The hero's walk and rest on the map: a hop while moving, a slow breath while standing.
// Each state keys both tracks, so a switch never leaves the figure mid-hop. The hero blinks
// once in every breath.
tw::Animator* mageMotion(tw::GameObject* mage, tw::Ref<MageAnimation> look) {
  constexpr float y = kFigureY, s = kHeroScale;
  auto* a = mage->addComponent<tw::Animator>();
  tw::AnimClip idle{"idle", 2, true, {}, {}};
  idle.tracks.push_back(
      {"Figure", tw::AnimProperty::ScaleY, {{0, s}, {1, s * 1.03f}, {2, s}}, {}, false});
  idle.tracks.push_back({"Figure", tw::AnimProperty::PosY, {{0, y}, {2, y}}, {}, false});
  idle.events.push_back({0.5f, [look] {
                           if (MageAnimation* m = look.get()) m->startIdleSequence(m->EyeBlink());
                         }});
  a->addClip(std::move(idle));
  tw::AnimClip move{"move", 0.25f, true, {}, {}};
  move.tracks.push_back({"Figure", tw::AnimProperty::ScaleY, {{0, s}, {0.25f, s}}, {}, false});
  move.tracks.push_back(
      {"Figure", tw::AnimProperty::PosY, {{0, y}, {0.125f, y + kHop}, {0.25f, y}}, {}, false});
  a->addClip(std::move(move));
  return a;
}

}  // namespace

MapLayer buildMapLayer(tw::Engine& e, GameLoop* game) {
  MapLayer map;
  map.root = build::object(e, "Map");
  map.script = map.root->addComponent<MapBehavior>();
  buildWorldBackdrop(e, map.root, game);
  groupParallax(e, map.root, map.script);

  // The nodes are children of the generator's object, so they move with the map.
  auto* screen = build::object(e, "MapScreen", {}, map.root);
  map.generator = screen->addComponent<LevelGenerator>();
  map.script->levelGenerationScript = map.generator;

  // The hero's origin is where a walk ends, 0.1 below a node's centre; its feet stand on
  // the island's surface just above that, at a node's scale.
  auto* mage = build::object(e, "overworldMage", {0, -0.35f, 0}, map.root);
  auto* shadow = build::object(e, "Shadow", {0, kFigureY, 0}, mage);
  shadow->transform().localScale = {kHeroScale, kHeroScale, 1};
  build::sprite(shadow, "hero/shadow", "Characters", 0);
  auto* figure = buildMageFigure(e, mage, "Figure", "Characters", 1);
  figure->transform().localPosition = {0, kFigureY, 0};
  figure->transform().localScale = {kHeroScale, kHeroScale, 1};
  map.overworldMage = mage;
  map.script->playerActor = mage;
  map.script->playerAnimator = mageMotion(mage, figure->getComponent<MageAnimation>());

  auto* caption = build::object(e, "levelStageText", {0, 1.35f, 0}, map.root);
  build::sprite(caption, "ui/caption_banner", "UI", 5);
  build::label(build::object(e, "Label", {0, 0.02f, 0}, caption), "1-1", 0.2f, "UI", 6);
  // Between the pause button and the gem counter: narrowed at 4:3 so that its tails stay
  // clear of the counter.
  auto* anchor = caption->addComponent<tw::ScreenAnchor>(tw::Vec2{0, 1}, tw::Vec2{0, 0.19f});
  anchor->fitWidth = 2.13f;
  anchor->fitInsets = {1.2f, 1.2f};
  map.levelStageText = caption;
  return map;
}
