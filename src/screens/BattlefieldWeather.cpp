// The six weathers of the battlefield, as templates: each is one emitter that covers the
// widest screen, spawning just outside it so nothing pops into view.
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "screens/BattlefieldBackdrop.h"
#include "screens/Build.h"

namespace {

struct Weather {
  const char* path;
  const char* sprite;
  tw::Vec3 at;  // the emitter's place around the battle's centre
  tw::Vec2 area;
  float angle, spread, speedMin, speedMax;
  tw::Vec2 gravity;
  float lifetime, lifetimeJitter, rate, startSize, endSize;
  tw::Color startColor, endColor;
  float spin;
  bool additive;
};

constexpr tw::Color c(int r, int g, int b, int a) {
  return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
}

// Spawn lines sit 0.3 beyond the tallest frame (1.6) and the widest (3.8).
const Weather kWeathers[] = {
    // Seeds and blades blown across the field from the left.
    {"Prefabs/Battlefield/GrassParticles",
     "battlefield/p_seed",
     {-4.1f, 0.1f, 0},
     {0.1f, 2.8f},
     0,
     24,
     0.35f,
     0.7f,
     {0, 0.015f},
     15,
     3,
     2.5f,
     0.09f,
     0.08f,
     c(255, 255, 255, 240),
     c(255, 255, 255, 60),
     70,
     false},
    // Snow drifting down.
    {"Prefabs/Battlefield/SnowParticles",
     "battlefield/p_snow",
     {0, 1.9f, 0},
     {8.4f, 0.1f},
     270,
     30,
     0.22f,
     0.4f,
     {0.015f, -0.008f},
     13,
     2,
     10,
     0.075f,
     0.06f,
     c(255, 255, 255, 245),
     c(255, 255, 255, 150),
     40,
     false},
    // Embers rising from the lava below, glowing out.
    {"Prefabs/Battlefield/LavaParticles",
     "battlefield/p_ember",
     {0, -1.9f, 0},
     {8.4f, 0.1f},
     90,
     26,
     0.3f,
     0.6f,
     {0, 0.04f},
     6,
     2,
     7,
     0.07f,
     0.015f,
     c(255, 220, 130, 255),
     c(255, 80, 30, 0),
     0,
     true},
    // Leaves tumbling down.
    {"Prefabs/Battlefield/AutumnParticles",
     "battlefield/p_leaf",
     {0, 1.9f, 0},
     {8.4f, 0.1f},
     255,
     40,
     0.25f,
     0.42f,
     {0.03f, -0.01f},
     12,
     2,
     2.5f,
     0.12f,
     0.11f,
     c(255, 255, 255, 255),
     c(255, 255, 255, 180),
     90,
     false},
    // Sand blown low across the dunes.
    {"Prefabs/Battlefield/DesertParticles",
     "battlefield/p_sand",
     {-4.1f, -0.5f, 0},
     {0.1f, 2.2f},
     2,
     10,
     1.0f,
     1.6f,
     {0, -0.02f},
     7,
     1.5f,
     14,
     0.06f,
     0.05f,
     c(255, 240, 210, 200),
     c(255, 240, 210, 0),
     0,
     false},
    // Motes of crystal light floating up.
    {"Prefabs/Battlefield/CrystalParticles",
     "battlefield/p_sparkle",
     {0, -1.9f, 0},
     {8.4f, 0.1f},
     90,
     24,
     0.12f,
     0.26f,
     {0, 0.005f},
     14,
     3,
     4,
     0.08f,
     0.03f,
     c(240, 214, 255, 255),
     c(190, 140, 255, 0),
     40,
     true},
};

}  // namespace

std::string weatherSprite(const std::string& path) {
  for (const Weather& w : kWeathers)
    if (path == w.path) return w.sprite;
  return "";
}

void registerBattlefieldWeather(tw::Engine& e) {
  for (const Weather& w : kWeathers)
    e.templates().add(w.path, [&w](tw::Engine& en, tw::GameObject* parent) {
      auto* root = build::object(
          en, std::string(w.path).substr(std::string(w.path).rfind('/') + 1) + "(Clone)", {},
          parent);
      auto* o = build::object(en, "Emitter", w.at, root);
      auto* p = o->addComponent<tw::ParticleEmitter>();
      p->sprite = w.sprite;
      p->sortingLayer = "World";
      p->emitting = true;
      p->area = w.area;
      p->angle = w.angle;
      p->spread = w.spread;
      p->speedMin = w.speedMin;
      p->speedMax = w.speedMax;
      p->gravity = w.gravity;
      p->lifetime = w.lifetime;
      p->lifetimeJitter = w.lifetimeJitter;
      p->rate = w.rate;
      p->startSize = w.startSize;
      p->endSize = w.endSize;
      p->startColor = w.startColor;
      p->endColor = w.endColor;
      p->spin = w.spin;
      p->additive = w.additive;
      return root;
    });
}
