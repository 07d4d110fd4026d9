// Scatters one layer of floating islands over a jittered grid; the islands are rebuilt per
// level by the map, in the art of the current world's environment.
#pragma once

#include <string>
#include <vector>

#include "map/MapHost.h"
#include "map/WorldLook.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

class IslandGenerator : public tw::Component {
 public:
  std::string island;  // template path of one island
  int islandAmount = 5;
  float widthRange = 4, heightRange = 2;
  std::vector<IslandSpriteData> worldSprites;
  std::vector<tw::Ref<tw::SpriteRenderer>> islandRenderers;
  std::vector<tw::Vec3> positions;
  tw::Ref<tw::SpriteRenderer> islandRender;
  tw::Ref<tw::Animator> islandAnim;
  tw::Ref<MapHost> theGameScript;
  int world = 0;

  void start() override;

  void CreateIslands();
  // A screen area, world units, that islands keep out of.
  struct Area {
    tw::Vec2 lo, hi;
  };
  // Moves every island of this layer whose art reaches into one of `areas` (the node islands
  // and their figures, the HUD) to the nearest spot clear of them and of the layer's other
  // islands, or hides it when there is none, so that the dressing never crowds or merges with
  // them. The islands it keeps are added to `areas`, for the next layer. Returns how many it
  // moved or hid.
  int keepClearOf(std::vector<Area>& areas);
  // Destroys every child of the generator, last first.
  void DestroyIslands();

  // The map may ask for islands before this layer has started, so the grid is made on first
  // use either way.
  void ensurePositions();

 private:
  bool positionsReady_ = false;
};
