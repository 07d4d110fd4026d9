#include "map/IslandGenerator.h"

#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

int scatterGridSize(int amount) {
  if (amount <= 0) return 0;
  return tw::roundHalfEven(std::sqrt(double(amount)) + 0.5);
}

void shuffleBackward(std::vector<tw::Vec3>& points, tw::Random& rng) {
  for (int k = int(points.size()) - 1; k >= 1; --k)
    std::swap(points[k], points[rng.range(0, k - 1)]);
}

std::vector<tw::Vec3> scatterGrid(int amount, tw::Vec3 origin, float widthRange, float heightRange,
                                  float jitter, tw::Random& rng) {
  int n = scatterGridSize(amount);
  std::vector<tw::Vec3> points(std::size_t(n) * std::size_t(n));
  if (n == 0) return points;
  float w = 2 * widthRange / float(n), h = 2 * heightRange / float(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      tw::Vec3 p{origin.x - widthRange + w * float(i) + w / 2,
                 origin.y - heightRange + h * float(j) + h / 2, 0};
      p.x += rng.range(-w * jitter, w * jitter);
      p.y += rng.range(-h * jitter, h * jitter);
      points[std::size_t(i * n + j)] = p;
    }
  shuffleBackward(points, rng);
  return points;
}

void IslandGenerator::start() {
  ensurePositions();
}

void IslandGenerator::ensurePositions() {
  if (positionsReady_) return;
  positionsReady_ = true;
  positions = scatterGrid(islandAmount, transform().position(), widthRange, heightRange, 0.5f,
                          engine().random());
}

void IslandGenerator::CreateIslands() {
  ensurePositions();
  tw::GameObject* loopObj = scene().find("Game Loop");
  theGameScript = loopObj ? tw::roleOf<MapHost>(*loopObj) : nullptr;
  if (MapHost* g = theGameScript.get()) {
    world = g->environment() >= 8 ? 7 : g->environment();
    if (world < 0) world = 0;
  } else {
    world = 0;
    tw::log::warn("No Game Loop Found");
  }
  const std::vector<std::string>* sprites = nullptr;
  if (world < int(worldSprites.size()) && !worldSprites[world].islandSprites.empty())
    sprites = &worldSprites[world].islandSprites;
  else
    tw::log::error("Island generator has no sprites for environment {}", world);

  auto& rng = engine().random();
  int count = std::max(0, std::min(islandAmount, int(positions.size())));
  islandRenderers.assign(std::size_t(std::max(0, islandAmount)), nullptr);
  for (int k = 0; k < count; ++k) {
    tw::GameObject* o = engine().instantiate(island, positions[k], &gameObject());
    if (!o) continue;
    o->transform().localRotation = 0;
    islandAnim = o->getComponent<tw::Animator>();
    if (islandAnim) {
      islandAnim->play("IslandAnimation", rng.range(0.0f, 1.0f));
      islandAnim->setFloat("Blend", rng.range(0.1f, 0.9f));
    }
    const auto& kids = o->transform().children();
    islandRender = kids.empty() ? nullptr : kids.front()->getComponent<tw::SpriteRenderer>();
    if (!islandRender) continue;
    if (sprites) islandRender->sprite = (*sprites)[rng.range(0, int(sprites->size()) - 1)];
    islandRenderers[k] = islandRender;
    if (rng.range(0, 1) == 1) islandRender->flipX = true;
  }
}

void IslandGenerator::DestroyIslands() {
  const auto& kids = transform().children();
  for (int k = int(kids.size()) - 1; k >= 0; --k) scene().destroy(kids[k]);
}
