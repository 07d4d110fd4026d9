/*
 * Lays out islands on a jittered, shuffled grid, then shifts those that cover reserved areas. The
 * grid functions stand outside the class because the cloud layer uses them too. CreateIslands
 * fills islandRenderers and so must run before keepClearOf, which reads that list. Positions are
 * drawn once and reused, while sprites, phases and flips are drawn anew by each CreateIslands.
 */
#include "map/IslandGenerator.h"

#include <cmath>
#include <utility>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

// Side of a square grid with at least amount cells. 5 gives 2.74, so 3. For exact squares the half
// goes to the even side: 4 gives 2.5, so 2, but 9 gives 3.5, so 4 and 16 cells.
int scatterGridSize(int amount) {
  if (amount <= 0) return 0;
  return tw::roundHalfEven(std::sqrt(double(amount)) + 0.5);
}

// The partner is always below k, never k itself, so with two or more points each one leaves its
// old place (Sattolo's shuffle).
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
      // The shift is a fraction of the whole cell to either side: 0.5 can reach the cell's edge,
      // and more would enter the next cell.
      p.x += rng.range(-w * jitter, w * jitter);
      p.y += rng.range(-h * jitter, h * jitter);
      points[std::size_t(i * n + j)] = p;
    }
  // Points were made column by column; taking the first few unshuffled would leave the last
  // columns bare.
  shuffleBackward(points, rng);
  return points;
}

void IslandGenerator::start() {
  ensurePositions();
}

// Whichever of start and CreateIslands runs first draws the positions; the flag keeps later calls
// from drawing others.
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
    // Environments from 8 up share entry 7, and negative ones use entry 0.
    world = g->environment() >= 8 ? 7 : g->environment();
    if (world < 0) world = 0;
  } else {
    world = 0;
    tw::log::warn("No Game Loop Found");
  }
  // Without sprites for this world the islands are still made and keep the template's art.
  const std::vector<std::string>* sprites = nullptr;
  if (world < int(worldSprites.size()) && !worldSprites[world].islandSprites.empty())
    sprites = &worldSprites[world].islandSprites;
  else
    tw::log::error("Island generator has no sprites for environment {}", world);

  auto& rng = engine().random();
  int count = std::max(0, std::min(islandAmount, int(positions.size())));
  // Entry k belongs to positions[k]; it stays null if that island or its art is missing, and
  // keepClearOf skips it.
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

// Returns how many islands were moved or switched off. They are handled in order, so later ones
// see the new places of earlier ones.
int IslandGenerator::keepClearOf(std::vector<Area>& areas) {
  struct Placed {
    tw::GameObject* island;
    tw::Vec2 at, half;
  };
  std::vector<Placed> placed;
  for (const tw::Ref<tw::SpriteRenderer>& ref : islandRenderers) {
    tw::SpriteRenderer* art = ref.get();
    if (!art || !art->gameObject().activeInHierarchy()) continue;
    const tw::Vec2 size = art->size.x > 0 ? art->size : engine().assets().spriteSize(art->sprite);
    // Mirrored art can have a negative scale, hence fabs below. The factor 0.42 instead of 0.5
    // counts the inner 84 percent of each side.
    const tw::Vec2 scale = art->transform().lossyScale();
    // The art's outline has some air around it: its inner part is what must stay clear.
    const tw::Vec2 half{size.x * std::fabs(scale.x) * 0.42f, size.y * std::fabs(scale.y) * 0.42f};
    // The island object is the art's parent (it carries the bobbing animation).
    tw::GameObject* island = art->transform().parent();
    if (!island) island = &art->gameObject();
    const tw::Vec3 p = art->transform().position();
    placed.push_back({island, {p.x, p.y}, half});
  }
  // The comparisons are strict, so boxes that only touch do not overlap.
  auto overlaps = [](tw::Vec2 at, tw::Vec2 half, tw::Vec2 lo, tw::Vec2 hi) {
    return at.x + half.x > lo.x && at.x - half.x < hi.x && at.y + half.y > lo.y &&
           at.y - half.y < hi.y;
  };
  // Islands already switched off block nothing. With checkIslands false, two islands that merely
  // overlap each other stay put; a new spot must be free of areas and islands alike.
  auto clear = [&](tw::Vec2 at, tw::Vec2 half, std::size_t self, bool checkIslands) {
    for (const Area& a : areas)
      if (overlaps(at, half, a.lo, a.hi)) return false;
    if (checkIslands)
      for (std::size_t k = 0; k < placed.size(); ++k)
        if (k != self && placed[k].island->activeSelf() &&
            overlaps(at, half, placed[k].at - placed[k].half, placed[k].at + placed[k].half))
          return false;
    return true;
  };
  int moved = 0;
  for (std::size_t k = 0; k < placed.size(); ++k) {
    Placed& p = placed[k];
    if (clear(p.at, p.half, k, false)) continue;
    // The nearest free spot over the backdrop (8 x 3.6 units), else the island goes.
    bool found = false;
    tw::Vec2 best{};
    float bestDistance = 1e9f;
    for (float x = -3.6f; x <= 3.6f; x += 0.3f)
      for (float y = -1.5f; y <= 1.1f; y += 0.26f) {
        const tw::Vec2 at{x, y};
        const float d = std::hypot(at.x - p.at.x, at.y - p.at.y);
        // The distance is tested first, so the longer overlap test runs only for a spot that would
        // win; on a tie the earlier spot stays.
        if (d < bestDistance && clear(at, p.half, k, true)) {
          best = at;
          bestDistance = d;
          found = true;
        }
      }
    ++moved;
    if (!found) {
      p.island->setActive(false);
      continue;
    }
    const tw::Vec3 was = p.island->transform().position();
    // Moves the parent by the art's shift, not to best itself, so the art's offset is kept: art at
    // x 1.0 with best at 1.6 moves the island by 0.6.
    p.island->transform().setPosition({was.x + best.x - p.at.x, was.y + best.y - p.at.y, was.z});
    p.at = best;
  }
  // The next layer keeps clear of these too, with a little air between.
  for (const Placed& p : placed)
    if (p.island->activeSelf())
      areas.push_back(
          {p.at - p.half - tw::Vec2{0.08f, 0.08f}, p.at + p.half + tw::Vec2{0.08f, 0.08f}});
  return moved;
}

// Removes all children, from the last down so that the remaining indexes hold even if the list
// shrinks at once.
void IslandGenerator::DestroyIslands() {
  const auto& kids = transform().children();
  for (int k = int(kids.size()) - 1; k >= 0; --k) scene().destroy(kids[k]);
}
