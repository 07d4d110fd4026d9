/*
 * Assembles the sky as children of the map object and hands its parts to one colour grader. The
 * island and cloud templates are registered first, because the generators refer to them by path.
 * Then come the background sprites, the four generators and last the grader, which needs pointers
 * to all of them. The generators only receive their settings here: amounts, ranges, sprite names
 * and scale. Islands get their draw order from their template, clouds from their generator, so one
 * cloud template serves both cloud layers.
 */
#include "screens/WorldBackdrop.h"

#include <string>
#include <vector>

#include "core/GameLoop.h"
#include "map/CloudGenerator.h"
#include "map/IslandGenerator.h"
#include "map/OverworldColorGrader.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "screens/Build.h"
#include "screens/Frame.h"

namespace {

// Each path is used twice, to register a template and as the setting of a generator, so both sides
// must keep using the same constant.
constexpr const char* kIslandNear = "Prefabs/World/Island";
constexpr const char* kIslandFar = "Prefabs/World/FarIsland";
constexpr const char* kCloud = "Prefabs/World/Cloud";

// Draw orders inside the "World" layer: far clouds, far islands, near clouds, near islands.
constexpr int kFarCloudOrder = 0, kFarIslandOrder = 1, kNearCloudOrder = 2, kNearIslandOrder = 3;

// An island: a slow bob of the sprite child, so neighbours drift out of step.
tw::GameObject* islandObject(tw::Engine& e, tw::GameObject* parent, int order) {
  // The picture sits on a child so that the clip moves only the child and leaves the root's
  // position to whoever places the island.
  auto* o = build::object(e, "Island(Clone)", {}, parent);
  build::sprite(build::object(e, "Sprite", {}, o), "", "World", order);
  auto* anim = o->addComponent<tw::Animator>();
  tw::AnimClip bob{"IslandAnimation", 5.0f, true, {}, {}};
  // Height and tilt share their key times: at 2.5 s the island is at its highest, 0.03, and tilted
  // by 1 degree, and at 5 s both are back at their first values, so the loop is smooth.
  bob.tracks.push_back(
      {"Sprite", tw::AnimProperty::PosY, {{0, -0.03f}, {2.5f, 0.03f}, {5.0f, -0.03f}}, {}, false});
  bob.tracks.push_back(
      {"Sprite", tw::AnimProperty::Rotation, {{0, -1.0f}, {2.5f, 1.0f}, {5.0f, -1.0f}}, {}, false});
  anim->addClip(std::move(bob));
  anim->setFloat("Blend", 0.5f);
  return o;
}

// A cloud: a lazy sideways drift with a little rise and fall.
tw::GameObject* cloudObject(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "Cloud(Clone)", {}, parent);
  // Sprite and order are only starting values, since each cloud layer's generator holds its own
  // sprite list and layer number.
  build::sprite(build::object(e, "Sprite", {}, o), "world/cloudA", "World", 0);
  auto* anim = o->addComponent<tw::Animator>();
  tw::AnimClip drift{"CloudAnimation", 14.0f, true, {}, {}};
  drift.tracks.push_back(
      {"Sprite", tw::AnimProperty::PosX, {{0, -0.12f}, {7.0f, 0.12f}, {14.0f, -0.12f}}, {}, false});
  // The rise peaks at 3.5 s and the fall at 10.5 s, a quarter loop away from the sideways turning
  // points at 0, 7 and 14 s, so the cloud follows a loose loop and not a straight line.
  drift.tracks.push_back({"Sprite",
                          tw::AnimProperty::PosY,
                          {{0, 0}, {3.5f, 0.02f}, {10.5f, -0.02f}, {14.0f, 0}},
                          {},
                          false});
  anim->addClip(std::move(drift));
  anim->setFloat("Blend", 0.5f);
  return o;
}

// The position is the environment number that also appears in the sprite names, so reordering the
// names would pair them with the wrong pictures.
const char* const kLookNames[8] = {"sky meadows", "haunted marsh", "grasslands", "snowfields",
                                   "volcano",     "autumn forest", "desert",     "crystal caves"};

// Three sprite variants for each environment: number 4 gives "volcano" with world/island_e4_a,
// world/island_e4_b and world/island_e4_c.
std::vector<IslandSpriteData> islandSets() {
  std::vector<IslandSpriteData> sets;
  for (int env = 0; env < 8; ++env) {
    IslandSpriteData d{kLookNames[env], {}};
    for (char v : {'a', 'b', 'c'})
      d.islandSprites.push_back("world/island_e" + std::to_string(env) + "_" + v);
    sets.push_back(std::move(d));
  }
  return sets;
}

// The casts are needed because braces refuse to narrow an int variable to a byte. They also wrap
// silently, 256 becoming 0, so arguments must stay within 0 to 255.
constexpr tw::Color rgb(int r, int g, int b, int a = 255) {
  return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
}

// The map's sky palettes, one per value the run's map colour can take.
std::vector<OverworldColorGrade> gradeTable() {
  // The numbers in the row comments are positions in the vector; a row inserted in the middle
  // would shift the palettes after it to other map colours.
  return {
      // 0 clear day
      {rgb(92, 170, 240), false, rgb(200, 232, 255), false, rgb(255, 246, 210, 150), true,
       rgb(255, 255, 255), rgb(236, 246, 255), 0},
      // 1 dusk
      {rgb(96, 84, 168), false, rgb(255, 170, 130), false, rgb(255, 190, 120, 170), true,
       rgb(255, 222, 214), rgb(255, 214, 200), 1},
      // 2 night
      {rgb(22, 30, 78), false, rgb(64, 78, 140), false, rgb(150, 170, 255, 120), true,
       rgb(150, 162, 214), rgb(110, 124, 180), 2},
      // 3 pink dawn
      {rgb(150, 170, 236), false, rgb(255, 200, 214), false, rgb(255, 230, 240, 150), true,
       rgb(255, 236, 240), rgb(255, 232, 238), 0},
      // 4 overcast
      {rgb(120, 140, 164), false, rgb(196, 206, 214), false, rgb(240, 244, 250, 90), false,
       rgb(214, 220, 226), rgb(226, 232, 238), 0},
      // 5 golden hour
      {rgb(236, 150, 84), false, rgb(255, 226, 150), false, rgb(255, 220, 140, 170), true,
       rgb(255, 236, 206), rgb(255, 240, 214), 1},
      // 6 aurora
      {rgb(24, 62, 90), false, rgb(90, 200, 180), false, rgb(140, 255, 210, 130), true,
       rgb(190, 230, 226), rgb(170, 226, 220), 2},
  };
}

IslandGenerator* islandLayer(tw::Engine& e, tw::GameObject* map, const std::string& name,
                             tw::Vec3 at, const char* tmpl, int amount, float w, float h,
                             float scale) {
  auto* o = build::object(e, name, at, map);
  // An island layer is scaled through its own transform, whereas a cloud layer leaves its
  // transform alone and passes the scale to its generator.
  o->transform().localScale = {scale, scale, 1};
  auto* g = o->addComponent<IslandGenerator>();
  g->island = tmpl;
  g->islandAmount = amount;
  g->widthRange = w;
  g->heightRange = h;
  g->worldSprites = islandSets();
  return g;
}

CloudGenerator* cloudLayer(tw::Engine& e, tw::GameObject* map, const std::string& name, tw::Vec3 at,
                           int amount, float w, float h, int order, float scale) {
  auto* o = build::object(e, name, at, map);
  auto* g = o->addComponent<CloudGenerator>();
  g->cloud = kCloud;
  g->cloudAmount = amount;
  g->widthRange = w;
  g->heightRange = h;
  g->cloudSprites = {"world/cloudA", "world/cloudB", "world/cloudC", "world/cloudD"};
  g->layerNumber = order;
  g->scale = scale;
  g->baseDistance = 0.4f;
  return g;
}

}  // namespace

void buildWorldBackdrop(tw::Engine& e, tw::GameObject* mapObject, GameLoop* game) {
  // Without a map object nothing is built and the templates are not registered either.
  if (!mapObject) {
    tw::log::error("World backdrop needs a map object");
    return;
  }
  auto& t = e.templates();
  // Near and far islands share one builder; the lambdas only fix the draw order, which a template
  // call has no argument for.
  t.add(kIslandNear,
        [](tw::Engine& en, tw::GameObject* p) { return islandObject(en, p, kNearIslandOrder); });
  t.add(kIslandFar,
        [](tw::Engine& en, tw::GameObject* p) { return islandObject(en, p, kFarIslandOrder); });
  t.add(kCloud, cloudObject);

  // Plain colour fills the frame; the two gradient halves fade into it towards the middle,
  // and the lit glow sits on top of them. All of them reach past the widest screen.
  const tw::Vec2 bleed = frame::kBleed;
  auto* bg = build::object(e, "BG", {}, mapObject);
  build::sprite(bg, "world/bg_plain", "Background", 0)->size = bleed;
  // Each half is bleed.y / 2 high and centred bleed.y / 4 from the middle, so the two meet exactly
  // at 0. With a bleed height of 4, the top half is centred at 1 and covers 0 to 2.
  auto* top = build::object(e, "Gradient Top", {0, bleed.y / 4, 0}, mapObject);
  build::sprite(top, "world/sky_gradient_top", "Background", 1)->size = {bleed.x, bleed.y / 2};
  auto* bottom = build::object(e, "Gradient Bottom", {0, -bleed.y / 4, 0}, mapObject);
  build::sprite(bottom, "world/sky_gradient_bottom", "Background", 1)->size = {bleed.x,
                                                                               bleed.y / 2};
  // Centred at 0.35 and 3.4 high, the glow reaches from -1.35 to 2.05, so it lies higher than the
  // middle of the frame.
  auto* light = build::object(e, "Gradient BG", {0, 0.35f, 0}, mapObject);
  build::sprite(light, "world/bg_light", "Background", 2)->size = {bleed.x, 3.4f};

  // Islands and clouds are scattered over three columns: the middle one is the 4:3 centre,
  // the outer ones fill the sides of wider screens. Far layers are smaller, so they spread
  // wider to reach the same edges.
  auto* farClouds =
      cloudLayer(e, mapObject, "Far Clouds", {0, 0.2f, 0}, 7, 5.2f, 2.0f, kFarCloudOrder, 0.7f);
  auto* farIslands =
      islandLayer(e, mapObject, "Far Islands", {0, 0.1f, 0}, kIslandFar, 7, 3.5f, 1.35f, 0.7f);
  auto* nearClouds =
      cloudLayer(e, mapObject, "Clouds", {0, 0, 0}, 6, 3.5f, 1.45f, kNearCloudOrder, 1.0f);
  auto* nearIslands =
      islandLayer(e, mapObject, "Islands", {0, -0.1f, 0}, kIslandNear, 6, 3.45f, 1.3f, 1.0f);

  auto* graderObj = build::object(e, "Overworld Color Grader", {}, mapObject);
  auto* grader = graderObj->addComponent<OverworldColorGrader>();
  // The game may be null; the backdrop is still built and the grader then gets no script object.
  grader->script = game ? &game->gameObject() : nullptr;
  grader->gradientTop = top;
  grader->gradientBottom = bottom;
  grader->gradientBG = light;
  grader->bg = bg;
  grader->cloudGen = nearClouds;
  grader->farCloudGen = farClouds;
  grader->islandGen = nearIslands;
  grader->farIslandGen = farIslands;
  grader->grades = gradeTable();
}
