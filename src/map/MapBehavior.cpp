/*
 * Runs the map screen, from rolling a level's map to dragging the finished one. rollMap sets the
 * room bounds and raises the generator's flag; the generator builds in its own update and calls
 * mapFinished, which fits the field and islands around the HUD and settles the hero. Dragging
 * works in two steps: anchorAt records where the pointer and map were, and placeFor moves the map
 * and its parallax layers by the pointer's travel since then. update does this only while
 * mapActive is set and the game does not lock the map's input.
 */
#include "map/MapBehavior.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "map/IslandGenerator.h"
#include "map/LevelGenerator.h"
#include "map/NodeBehavior.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/ScreenAnchor.h"
#include "presentation/AudioManager.h"

void MapBehavior::start() {
  mapActive = true;
}

std::pair<int, int> MapBehavior::roomBoundsFor(int level) {
  if (level == 1) return {8, 8};
  return {int(tw::roundHalfEven(float(level) * 0.5f)) + 8,
          int(tw::roundHalfEven(float(level) * 1.5f)) + 8};
}

std::string MapBehavior::rollEnemyType(int currentLevel) {
  // In world 1 the level itself picks the type, so repeated rolls on one level agree. From world 2
  // on, or at level 0, each call draws afresh from 1 to 7.
  MapHost* game = host();
  const int world = game ? game->world() : 1;
  const int v = (currentLevel == 0 || world >= 2) ? engine().random().range(1, 7) : currentLevel;
  return NodeBehavior::enemyTypeFor(v);
}

// Only asks for the map: no node exists when this returns, and the work that needs nodes waits for
// mapFinished. Both arguments are ignored.
void MapBehavior::rollMap(const std::string&, const std::string&) {
  std::vector<IslandGenerator*> islands;
  gameObject().getComponentsInChildren(islands);
  for (auto* g : islands) g->CreateIslands();

  MapHost* game = host();
  if (!game) tw::log::error("Map has no game loop; the level is rolled as world 1, level 1");
  const int level = game ? game->level() : 1;
  enemyType1 = rollEnemyType(level);
  enemyType2 = minionsEnabled ? "Skeleton" : rollEnemyType(level);

  if (LevelGenerator* gen = levelGenerationScript.get()) {
    auto [lo, hi] = roomBoundsFor(level);
    gen->minimumNumberOfRooms = lo;
    gen->maximumNumberOfRooms = hi;
    // Raised after the bounds, which the generator reads in the update that sees this flag.
    gen->generateMap = true;
  } else {
    tw::log::error("Map has no level generator; no nodes will be made");
  }

  // The hero stays out of sight until the nodes exist.
  if (tw::GameObject* hero = playerActor.get()) hero->transform().localScale = {0, 0, 1};
  if (game) game->refreshWidgets();  // the stage caption reads world-level
  // Brings the map back from where clearMap or disableMap left it. keepFieldClear compares world
  // heights with a fixed banner edge, so the map has to be at the origin by then.
  setMapPosition({0, 0});
}

void MapBehavior::mapFinished() {
  // Goes first because it may lower the whole field; the hero's place is then judged against where
  // the nodes finally are.
  keepFieldClear();
  for (tw::GameObject* o : scene().findAllWithTag("Node")) {
    auto* node = o->getComponent<NodeBehavior>();
    if (!node) continue;
    node->setAsStart();
    if (node->nodeType == "clear") node->handleClearNodes();
  }
  if (tw::GameObject* hero = playerActor.get()) hero->transform().localScale = {1, 1, 1};
  standHeroClear();
}

// Shifts the hero sideways to the spot where the fewest figures overlap it; its height never
// changes.
void MapBehavior::standHeroClear() {
  tw::GameObject* hero = playerActor.get();
  if (!hero) return;
  // The figures' and the hero's reach about where they stand, world units.
  constexpr float kFigureHalf = 0.15f, kFigureUp = 0.5f, kHeroHalf = 0.18f, kHeroUp = 0.55f;
  struct Box {
    float x0, y0, x1, y1;
  };
  std::vector<Box> figures;
  const NodeBehavior* own = nullptr;
  float nearest = 1e9f;
  const tw::Vec3 at = hero->transform().position();
  for (tw::GameObject* o : scene().findAllWithTag("Node")) {
    const auto* node = o->getComponent<NodeBehavior>();
    if (!node) continue;
    const tw::Vec3 p = o->transform().position();
    // Measured to the point kHeroBelow under the node, where a hero standing at that node would
    // be, so the nearest match is taken as its own node.
    const float d = std::fabs(p.x - at.x) + std::fabs(p.y - NodeBehavior::kHeroBelow - at.y);
    if (d < nearest) nearest = d, own = node;
    // Figures not shown yet count too: the nodes near the hero reveal theirs in a moment.
    if (node->theCharacter)
      figures.push_back({p.x - kFigureHalf, p.y - 0.05f, p.x + kFigureHalf, p.y + kFigureUp});
  }
  if (!own) return;
  const tw::Vec3 home = own->transform().position();
  // Sums the hero's overlap with each figure if it stood at x. With a figure 0.2 to the right and
  // level with the hero, the width is 0.18 - 0.05 = 0.13 and the height 0.5, giving 0.065.
  auto covered = [&](float x) {
    float area = 0;
    for (const Box& b : figures) {
      const float w = std::min(x + kHeroHalf, b.x1) - std::max(x - kHeroHalf, b.x0);
      const float h = std::min(at.y + kHeroUp, b.y1) - std::max(at.y, b.y0);
      // Both must be positive: a box apart on both axes has two negative extents, whose product
      // would count as overlap.
      if (w > 0 && h > 0) area += w * h;
    }
    return area;
  };
  // Where it stands now first: a hero already beside its own node's figure stays there.
  float best = at.x, least = covered(at.x);
  // A candidate must win by more than 1e-4, so near ties keep the earlier choice: the present
  // spot, then the node's centre, then its left, then its right.
  for (float dx : {0.0f, -NodeBehavior::kBesideFigure, NodeBehavior::kBesideFigure})
    if (const float c = covered(home.x + dx); c + 1e-4f < least) best = home.x + dx, least = c;
  hero->transform().setPosition({best, at.y, at.z});
}

void MapBehavior::keepFieldClear() {
  const std::vector<tw::GameObject*> nodes = scene().findAllWithTag("Node");
  if (LevelGenerator* gen = levelGenerationScript.get(); gen && !nodes.empty()) {
    tw::Transform& field = gen->transform();
    // Kept once, from the first call that finds nodes, so later lowerings never become the new
    // base. dragLimit measures against it too.
    if (!fieldBaseKept_) {
      fieldBaseY_ = field.localPosition.y;
      fieldBaseKept_ = true;
    }
    const float shift = field.localPosition.y - fieldBaseY_;
    field.localPosition.y = fieldBaseY_;
    float top = -1e9f, bottom = 1e9f;
    for (tw::GameObject* o : nodes) {
      const float y = o->transform().position().y - shift;
      top = std::max(top, y + kFigureTop);
      bottom = std::min(bottom, y - kNodeBelow);
    }
    const float over = top - kBannerBottom;
    const float room = bottom - (-tw::Camera::kRestZoom + 0.1f);
    // Lowers the field by no more than the free space beneath it. With the top 0.4 over the banner
    // and 0.25 free below, it drops 0.25 and the top stays 0.15 over.
    if (over > 0 && room > 0) field.localPosition.y -= std::min(over, room);
  }

  // Gathered after the lowering, which moves the nodes along with the field.
  std::vector<IslandGenerator::Area> areas;
  for (tw::GameObject* o : nodes) {
    const tw::Vec3 p = o->transform().position();
    areas.push_back(
        {{p.x - kNodeHalfWidth, p.y - kNodeBelow}, {p.x + kNodeHalfWidth, p.y + kFigureTop}});
  }
  if (const tw::Camera* cam = engine().mainCamera()) {
    // The HUD: the banner, the pause button and the gem counter along the top, the items
    // button in the bottom right corner.
    const tw::SafeFrame f =
        tw::safeFrame(*cam, engine().outputWidth, engine().outputHeight, 0.06f, 0.24f);
    // The HUD areas run one unit past the frame, so an island partly off screen still counts as
    // touching them.
    areas.push_back({{f.left - 1, f.top - 0.56f}, {f.right + 1, f.top + 1}});
    areas.push_back({{f.left - 1, f.top - 0.82f}, {f.left + 0.78f, f.top + 1}});
    areas.push_back({{f.right - 0.86f, f.bottom - 1}, {f.right + 1, f.bottom + 0.9f}});
  }
  std::vector<IslandGenerator*> islands;
  gameObject().getComponentsInChildren(islands);
  // Each layer adds the islands it keeps to areas, so a later layer also avoids those of the
  // layers before it.
  for (IslandGenerator* g : islands) g->keepClearOf(areas);
}

// k must lie in 0 to kLayers - 1, here and in the three accessors below. The result may be null,
// so callers check it.
tw::GameObject* MapBehavior::layer(int k) const {
  const tw::ObjectRef* layers[kLayers] = {&parallax1, &parallax2, &parallax3,
                                          &parallax4, &parallax5, &parallax6};
  return layers[k]->get();
}

float MapBehavior::factor(int k) const {
  const float f[kLayers] = {para1ScrollFactor, para2ScrollFactor, para3ScrollFactor,
                            para4ScrollFactor, para5ScrollFactor, para6ScrollFactor};
  return f[k];
}

float& MapBehavior::layerOrigX(int k) {
  float* x[kLayers] = {&para1OrigX, &para2OrigX, &para3OrigX,
                       &para4OrigX, &para5OrigX, &para6OrigX};
  return *x[k];
}

float& MapBehavior::layerOrigY(int k) {
  float* y[kLayers] = {&para1OrigY, &para2OrigY, &para3OrigY,
                       &para4OrigY, &para5OrigY, &para6OrigY};
  return *y[k];
}

tw::Vec2 MapBehavior::mapPosition() const {
  tw::Vec3 p = transform().position();
  return {p.x, p.y};
}

void MapBehavior::setMapPosition(tw::Vec2 p) {
  transform().setPosition({p.x, p.y, transform().position().z});
}

// The layers' origins take the map's position, not their own, so placeFor then puts each layer at
// its factor times the map's position.
void MapBehavior::anchorAt(tw::Vec2 from) {
  dragStartX = from.x;
  dragStartY = from.y;
  const tw::Vec2 map = mapPosition();
  origX = map.x;
  origY = map.y;
  for (int k = 0; k < kLayers; ++k) {
    layerOrigX(k) = origX;
    layerOrigY(k) = origY;
  }
}

// Takes a pointer position, not a map position. With the map anchored at 0, a pointer 2 to the
// right moves the map by 2 and a layer of factor 0.5 to x = 1.
void MapBehavior::placeFor(tw::Vec2 at) {
  const float dx = at.x - dragStartX, dy = at.y - dragStartY;
  setMapPosition({origX + dx, origY + dy});
  for (int k = 0; k < kLayers; ++k) {
    tw::GameObject* l = layer(k);
    if (!l) continue;
    const float f = factor(k);
    l->transform().setPosition(
        {(layerOrigX(k) + dx) * f, (layerOrigY(k) + dy) * f, l->transform().position().z});
  }
}

// Clamps a wanted map position so the field cannot be dragged out of view. Node places are taken
// relative to the map, so the limits stay the same during a drag.
tw::Vec2 MapBehavior::dragLimit(tw::Vec2 p) const {
  const tw::Vec2 map = mapPosition();
  // The drag's reach is that of the field as laid out, before it was lowered from the banner.
  const LevelGenerator* gen = levelGenerationScript.get();
  const float lowered = gen && fieldBaseKept_ ? gen->transform().localPosition.y - fieldBaseY_ : 0;
  bool any = false;
  tw::Vec2 lo{0, 0}, hi{0, 0};
  for (tw::GameObject* o : scene().findAllWithTag("Node")) {
    const tw::Vec3 w = o->transform().position();
    const tw::Vec2 at{w.x - map.x, w.y - map.y - lowered};
    lo = any ? tw::Vec2{std::min(lo.x, at.x), std::min(lo.y, at.y)} : at;
    hi = any ? tw::Vec2{std::max(hi.x, at.x), std::max(hi.y, at.y)} : at;
    any = true;
  }
  if (!any) return p;
  const tw::Camera* cam = engine().mainCamera();
  const float halfH = cam ? cam->zoom : tw::Camera::kRestZoom;
  const float halfW =
      cam ? halfH * cam->aspect(engine().outputWidth, engine().outputHeight) : halfH;
  auto axis = [](float v, float low, float high, float half) {
    const float centre = (low + high) / 2;
    // Slack is how far the field and its margin reach past half the view. With centre 1, reach 2.5
    // and half view 1.5 it is 1, allowing -2 to 0; a field that fits has none and may move only
    // between centred and rest.
    const float slack = std::max(0.0f, (high - low) / 2 + kFieldMargin - half);
    // The rest place stays allowed, so a drag never makes the map jump.
    const float from = std::min(-centre - slack, 0.0f), to = std::max(-centre + slack, 0.0f);
    return std::clamp(v, from, to);
  };
  return {axis(p.x, lo.x, hi.x, halfW), axis(p.y, lo.y, hi.y, halfH)};
}

void MapBehavior::update(float) {
  MapHost* game = host();
  if (!game) return;
  // Dropped before the early returns, so a drag does not resume when the store closes.
  if (game->gemStoreOpen()) dragging = false;
  if (!mapActive || game->mapInputLocked()) return;
  if (game->world() == 1 && game->level() == 1) return;  // the tutorial map stays put

  auto& in = engine().input();
  const tw::Vec2 pointer = engine().pointerWorld();
  if (dragging) {
    const tw::Vec2 to = dragLimit({origX + pointer.x - dragStartX, origY + pointer.y - dragStartY});
    // Turns the limited map position back into the pointer position that yields it. Anchored at
    // map 0 and pointer 2, a pointer at 5 asks for 3; if the limit is 1, placeFor gets 3 and moves
    // the map by 1.
    placeFor({to.x - origX + dragStartX, to.y - origY + dragStartY});
  } else if (in.pointerPressed()) {
    anchorAt(pointer);
    dragging = true;
  }
  // Tested after the move, so the release frame still applies the last pointer position.
  if (dragging && in.pointerReleased()) dragging = false;
}

// Anchoring and placing at the same pointer gives zero travel: the map stays put while the layers
// snap to their factor times its position.
void MapBehavior::cameraSetHack() {
  const tw::Vec2 pointer = engine().pointerWorld();
  anchorAt(pointer);
  placeFor(pointer);
}

void MapBehavior::returnToMap() {
  setMapPosition({0, 0});
  mapActive = true;
  // The drag anchor is the pointer itself, so the map comes back at the origin and each
  // layer at its factor times its own place.
  const tw::Vec2 pointer = engine().pointerWorld();
  dragStartX = pointer.x;
  dragStartY = pointer.y;
  origX = 0;
  origY = 0;
  for (int k = 0; k < kLayers; ++k) {
    tw::GameObject* l = layer(k);
    const tw::Vec3 p = l ? l->transform().position() : tw::Vec3{};
    layerOrigX(k) = p.x;
    layerOrigY(k) = p.y;
  }
  placeFor(pointer);
  if (tw::GameObject* b = mapShopButton.get()) b->transform().localScale = {1, 1, 1};
  if (MapHost* game = host()) {
    game->mapShown();
    if (AudioManager* a = game->audio()) a->playMapMusic();
  }
}

void MapBehavior::disableMap() {
  setMapPosition({0, 5});
  if (tw::GameObject* b = mapShopButton.get()) b->transform().localScale = {0, 0, 1};
  mapActive = false;
  if (MapHost* game = host()) game->mapHidden();
}

void MapBehavior::clearMap() {
  setMapPosition({0, -5});
  std::vector<IslandGenerator*> islands;
  gameObject().getComponentsInChildren(islands);
  for (auto* g : islands) g->DestroyIslands();
  // Must precede the destruction below: a hero still parented to a node would go with it.
  if (tw::GameObject* hero = playerActor.get()) hero->transform().setParent(&gameObject());
  for (tw::GameObject* o : scene().findAllWithTag("Node")) scene().destroy(o);
}

void MapBehavior::describe(tw::StateWriter& w) const {
  w.field("mapActive", mapActive);
  w.field("dragging", dragging);
  w.field("enemyType1", enemyType1);
  w.field("enemyType2", enemyType2);
  const tw::Vec2 p = mapPosition();
  w.field("x", p.x);
  w.field("y", p.y);
}
