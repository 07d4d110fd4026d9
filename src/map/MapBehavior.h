// The map screen controller: prepares each level's map (islands, enemy types, room bounds,
// the generator), hands out the hero's place once the nodes exist, drags the map with six
// parallax layers, and shows or hides the map while an encounter is open.
#pragma once

#include <string>

#include "map/MapHost.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class Animator;
class ParticleEmitter;
}  // namespace tw
class LevelGenerator;

class MapBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::ObjectRef playerActor;  // the hero's figure on the map
  tw::ObjectRef playerCharacterHolder;
  tw::Ref<tw::Animator> playerAnimator;  // states "move" and "idle"
  tw::Ref<tw::ParticleEmitter> overworldMageRenderer;
  bool minionsEnabled = true;  // the level's second enemy type is always "Skeleton"
  int numberOfColumns = 10;
  bool mapActive = false;  // the map accepts drags
  float dragStartX = 0, dragStartY = 0;
  float origX = 0, origY = 0;
  float para1OrigX = 0, para1OrigY = 0, para2OrigX = 0, para2OrigY = 0;
  float para3OrigX = 0, para3OrigY = 0, para4OrigX = 0, para4OrigY = 0;
  float para5OrigX = 0, para5OrigY = 0, para6OrigX = 0, para6OrigY = 0;
  bool dragging = false;
  tw::Ref<LevelGenerator> levelGenerationScript;
  tw::Ref<MapHost> theGameScript;
  std::string enemyType1, enemyType2;
  tw::ObjectRef parallax1, parallax2, parallax3, parallax4, parallax5, parallax6;
  float para1ScrollFactor = 0.75f, para2ScrollFactor = 0.5f, para3ScrollFactor = 0.25f;
  float para4ScrollFactor = 0.25f, para5ScrollFactor = 0.25f, para6ScrollFactor = 0.25f;
  tw::ObjectRef mapShopButton;  // the gem-store button shown on the map

  static constexpr int kLayers = 6;
  static constexpr float kFieldMargin = 0.4f;  // room kept around the outermost nodes

  void start() override;
  void update(float dt) override;

  // Prepares a new level's map (the two enemy names are not used).
  void rollMap(const std::string& enemy1, const std::string& enemy2);
  std::string rollEnemyType(int currentLevel);
  // Called by the generator once every node exists.
  void mapFinished();
  // The node field and its dressing at rest: the field lowered (as far as the bottom leaves
  // room) so that no node's figure stands under the level banner, and every decorative
  // island that would reach into a node, its figure or the HUD hidden.
  void keepFieldClear();
  // The hero on its node steps to the side of it (the one whose figures it covers least) when
  // it would stand into the figure of a node above or below.
  void standHeroClear();
  // Where the banner ends and how far a node and its figure reach about its centre, world
  // units.
  static constexpr float kBannerBottom = 1.08f, kFigureTop = 0.62f, kNodeBelow = 0.42f,
                         kNodeHalfWidth = 0.42f;
  void returnToMap();
  void disableMap();
  // Re-anchors the map and its layers at the pointer (the gem store calls it every frame).
  void cameraSetHack();
  void clearMap();
  void centerMapOnMage() {}

 private:
  float fieldBaseY_ = 0;
  bool fieldBaseKept_ = false;

 public:
  // Room bounds of a level: (minimum, maximum).
  static std::pair<int, int> roomBoundsFor(int currentLevel);

  // The map's position, shown in the driver's state.
  tw::Vec2 mapPosition() const;

  std::string stateClass() const override { return "MapBehavior"; }
  void describe(tw::StateWriter& w) const override;

 private:
  MapHost* host() const { return theGameScript.get(); }
  tw::GameObject* layer(int k) const;
  float factor(int k) const;
  float& layerOrigX(int k);
  float& layerOrigY(int k);
  // Drag anchor at `from`: the map's origin is its position, every layer's the map's.
  void anchorAt(tw::Vec2 from);
  // Places map and layers for a pointer at `at` relative to the anchor.
  void placeFor(tw::Vec2 at);
  // A dragged map stops where the far edge of its nodes reaches the visible frame's centre;
  // a field that fits the frame on an axis does not move on it.
  tw::Vec2 dragLimit(tw::Vec2 p) const;
  void setMapPosition(tw::Vec2 p);
};
