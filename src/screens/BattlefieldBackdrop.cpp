/*
 * Assembles the battle's backdrop as a stack of sprites under "BattleBG", then adds three
 * components to a holder object that restyle those sprites. The pieces are built first because the
 * components are given pointers to them: the randomizer takes the landscape, clouds and carpet,
 * and the grade takes the sky, clouds, two landscape bands and both light animators. Pieces with
 * variant art pick it through animator parameters, so changing the look means setting integers,
 * not rebuilding objects. World, grade and boss flag come from the "Game Loop" object, looked up
 * by name once while building.
 */
#include "screens/BattlefieldBackdrop.h"

#include <string>

#include "battle/BattleBarManager.h"
#include "battle/BattlefieldArtFrames.h"
#include "battle/BattlefieldColorGrade.h"
#include "battle/BattlefieldParticles.h"
#include "battle/BattlefieldRandomizer.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Scene.h"
#include "screens/Build.h"
#include "screens/Frame.h"

namespace {

// Channels must lie in 0 to 255: the casts wrap silently, so 256 would become 0.
constexpr tw::Color rgb(int r, int g, int b, int a = 255) {
  return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
}

// Draw orders inside "Background", back to front.
enum Order {
  // The values count up from 0 in listing order, so moving or inserting a name restacks the
  // pieces.
  kSkyLow,
  kSkyHigh,
  kSky,
  kLight,
  kClouds,
  kLayer3,
  kLayer2,
  kGround,
  kCarpet,
  kFgLight
};

// World numbers run from 0 to 7 in the World ranges below.
constexpr int kWorlds = 8;
// Also bounds the last number of each grade row, which must stay within 0 to 3.
constexpr int kLights = 4;  // sun, low sun, moon, overcast haze
// From y = 0.2 to the backdrop's bottom edge.
constexpr float kFgLightHeight = 0.2f + frame::kBleed.y / 2;

tw::GameObject* piece(tw::Engine& e, tw::GameObject* parent, const std::string& name, tw::Vec3 at,
                      const std::string& art, int order) {
  auto* o = build::object(e, name, at, parent);
  build::sprite(o, art, "Background", order);
  return o;
}

// A piece whose art follows its animator's parameters (see BattlefieldArtFrames).
tw::GameObject* framedPiece(tw::Engine& e, tw::GameObject* parent, const std::string& name,
                            tw::Vec3 at, const std::string& prefix,
                            std::vector<BattlefieldArtFrames::Parameter> params, int order) {
  // The art starts empty because its name depends on parameters that are not set yet; refresh()
  // below fills it in.
  auto* o = piece(e, parent, name, at, "", order);
  auto* anim = o->addComponent<tw::Animator>();
  // Starts each parameter at the bottom of its range, so Layer3 begins with World 0 and Layer3 1.
  // This must run before the vector is moved away.
  for (const auto& p : params) anim->setInteger(p.name, p.lowest);
  auto* frames = o->addComponent<BattlefieldArtFrames>();
  frames->prefix = prefix;
  frames->parameters = std::move(params);
  frames->refresh();
  return o;
}

}  // namespace

// A row's position is its grade number, so rows must not be reordered. The alpha of skyTint
// decides how much gradient shows through the sky art: 210 of 255 on a clear day covers about 82%,
// while the night and aurora skies are opaque.
std::vector<ColorGrade> battlefieldGrades() {
  // gradeTop, additive, gradeBottom, additive, bgTint, cloudTint, skyTint, sky, light.
  return {
      // 0 clear day
      {rgb(84, 160, 236), false, rgb(196, 230, 255), false, rgb(255, 255, 255), rgb(250, 252, 255),
       rgb(255, 255, 255, 210), "battlefield/sky_day", 0},
      // 1 dusk
      {rgb(92, 80, 164), false, rgb(255, 168, 128), false, rgb(255, 214, 206), rgb(255, 206, 196),
       rgb(255, 220, 200, 170), "battlefield/sky_day", 1},
      // 2 night
      {rgb(16, 22, 64), false, rgb(58, 72, 136), false, rgb(140, 152, 206), rgb(112, 124, 178),
       rgb(236, 240, 255), "battlefield/sky_stars", 2},
      // 3 pink dawn
      {rgb(140, 162, 232), false, rgb(255, 204, 216), false, rgb(255, 238, 242), rgb(255, 234, 240),
       rgb(255, 236, 244, 200), "battlefield/sky_day", 0},
      // 4 overcast
      {rgb(118, 136, 160), false, rgb(200, 208, 216), false, rgb(218, 222, 228), rgb(232, 236, 242),
       rgb(240, 244, 248, 150), "battlefield/sky_day", 3},
      // 5 golden hour
      {rgb(232, 146, 82), false, rgb(255, 228, 154), false, rgb(255, 234, 204), rgb(255, 238, 210),
       rgb(255, 240, 210, 190), "battlefield/sky_day", 1},
      // 6 aurora
      {rgb(18, 52, 82), false, rgb(70, 170, 160), false, rgb(178, 220, 218), rgb(160, 214, 210),
       rgb(255, 255, 255), "battlefield/sky_aurora", 2},
  };
}

// Registers the weather templates first, so their paths are known before the particle component
// can ask for them. `battle` may be null; the caller then still gets both objects from the result.
BattlefieldLayer buildBattlefield(tw::Engine& e, tw::GameObject* parent, BattleBarManager* battle) {
  registerBattlefieldWeather(e);
  BattlefieldLayer out;
  auto* bg = build::object(e, "BattleBG", {}, parent);
  out.battleBG = bg;
  const tw::Vec2 bleed = frame::kBleed;

  // The sky: a plain fill of the lower colour with the upper colour fading into it, then what
  // the grade hangs in it (haze, stars, aurora) and its light.
  auto* low = piece(e, bg, "Sky Gradient Bottom", {}, "world/bg_plain", kSkyLow);
  low->getComponent<tw::SpriteRenderer>()->size = bleed;
  auto* high = piece(e, bg, "Sky Gradient Top", {}, "battlefield/sky_fade", kSkyHigh);
  high->getComponent<tw::SpriteRenderer>()->size = bleed;
  auto* sky = piece(e, bg, "Sky", {}, "battlefield/sky_day", kSky);
  sky->getComponent<tw::SpriteRenderer>()->size = bleed;
  auto* light = framedPiece(e, bg, "Light", {0, 0.5f, 0}, "battlefield/light",
                            {{"Light", 0, kLights - 1}}, kLight);

  // Landscape bands stand on their bottom edge and the ground hangs from its top edge, so
  // each sits on the line it was drawn for whatever its height.
  auto* clouds = framedPiece(e, bg, "Clouds", {0, 0.95f, 0}, "battlefield/clouds",
                             {{"Clouds", 1, 2}}, kClouds);
  auto* layer3 = framedPiece(e, bg, "Layer3", {0, -0.55f, 0}, "battlefield/layer3",
                             {{"World", 0, kWorlds - 1}, {"Layer3", 1, 2}}, kLayer3);
  // With the pivot at the bottom, y = -0.55 is the band's lower edge, and taller art grows only
  // upward.
  layer3->getComponent<tw::SpriteRenderer>()->pivot = {0.5f, 0};
  auto* layer2 = framedPiece(e, bg, "Layer2", {0, -0.62f, 0}, "battlefield/layer2",
                             {{"World", 0, kWorlds - 1}, {"Layer2", 1, 2}}, kLayer2);
  layer2->getComponent<tw::SpriteRenderer>()->pivot = {0.5f, 0};
  auto* ground = framedPiece(e, bg, "Ground", {0, -0.38f, 0}, "battlefield/ground",
                             {{"World", 0, kWorlds - 1}, {"Ground", 1, 2}}, kGround);
  // The ground's top edge at -0.38 is above the bands' feet at -0.55 and -0.62, and it draws after
  // them, so it covers their lower edges.
  ground->getComponent<tw::SpriteRenderer>()->pivot = {0.5f, 1};
  auto* carpet = framedPiece(e, bg, "Carpet", {0, -0.7f, 0}, "battlefield/carpet",
                             {{"World", 0, kWorlds - 1}}, kCarpet);
  auto* carpetFrames = carpet->getComponent<BattlefieldArtFrames>();
  // Set after framedPiece has already refreshed, so the first carpet art is chosen without the
  // flag.
  carpetFrames->flag = "Boss";
  carpetFrames->flagSuffix = "_boss";
  // The light over the ground shades only the lower part, which keeps composing cheap.
  auto* fgLight = framedPiece(e, bg, "FG Light", {0, 0.2f - kFgLightHeight / 2, 0},
                              "battlefield/fglight", {{"Light", 0, kLights - 1}}, kFgLight);
  // The centre sits half a height below 0.2, so the top edge is at 0.2 and the bottom edge at
  // exactly -bleed.y / 2.
  fgLight->getComponent<tw::SpriteRenderer>()->size = {bleed.x, kFgLightHeight};

  // A child of the backdrop, so hiding the backdrop hides the holder and its particles too.
  auto* holder = build::object(e, "BattleArtHolder", {}, bg);
  out.battleArtHolder = holder;
  auto* particleHolder = build::object(e, "Particles", {}, holder);

  auto* randomizer = holder->addComponent<BattlefieldRandomizer>();
  randomizer->layer2 = layer2;
  randomizer->layer3 = layer3;
  randomizer->clouds = clouds;
  randomizer->ground = ground;
  randomizer->carpet = carpet;
  randomizer->spawnParticles = true;

  auto* particles = holder->addComponent<BattlefieldParticles>();
  particles->particleHolder = particleHolder;
  particles->grassParticles = "Prefabs/Battlefield/GrassParticles";
  particles->snowParticles = "Prefabs/Battlefield/SnowParticles";
  particles->lavaParticles = "Prefabs/Battlefield/LavaParticles";
  particles->autumnParticles = "Prefabs/Battlefield/AutumnParticles";
  particles->desertParticles = "Prefabs/Battlefield/DesertParticles";
  particles->crystalParticles = "Prefabs/Battlefield/CrystalParticles";
  for (const std::string* path :
       {&particles->grassParticles, &particles->snowParticles, &particles->lavaParticles,
        &particles->autumnParticles, &particles->desertParticles, &particles->crystalParticles})
    particles->weatherArt.push_back(weatherSprite(*path));

  auto* grade = holder->addComponent<BattlefieldColorGrade>();
  // The top colour goes to the fading sprite and the bottom colour to the plain fill behind it;
  // swapped, the gradient would be wrong.
  grade->gradientTop = high;
  grade->gradientBottom = low;
  grade->bg = sky;
  grade->clouds = clouds;
  grade->layer2 = layer2;
  grade->layer3 = layer3;
  // Both lights have the same 0 to 3 range, so one light number from a grade suits the pair.
  grade->lightAnim = light->getComponent<tw::Animator>();
  grade->fgLightAnim = fgLight->getComponent<tw::Animator>();
  grade->grades = battlefieldGrades();

  // The run, for the world, the grade and the boss flag; the run layer is built first.
  if (tw::GameObject* game = e.scene().find("Game Loop")) {
    randomizer->gameScript = tw::roleOf<BattlefieldHost>(*game);
    grade->script = game;
  } else {
    // Not fatal: the battlefield is still built, with gameScript and script left at their
    // defaults.
    tw::log::warn("Battlefield: no Game Loop; the backdrop keeps the first world and grade");
  }

  bg->setActive(false);
  if (battle) {
    battle->battleBG = bg;
    battle->battleArtHolder = holder;
  }
  return out;
}
