// Grows each level's map: a connected cluster of rooms on an integer grid around a start room
// at the origin, with one gamble, gem, shop and boss room on dead ends. The layout is stored
// in the save file so a reopened game finds the same map, and one node object is made per
// room tile under this component's object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map/MapHost.h"
#include "map/Room.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tw {
class SaveFile;
}

class LevelGenerator : public tw::Component {
 public:
  struct DungeonTiles {};

  DungeonTiles tiles;
  tw::Vec2 roomSize{1, 1};
  float distanceBetweenRooms = 0.5f;
  int maximumNumberOfRooms = 12;  // inclusive; set per level by the map screen
  int minimumNumberOfRooms = 9;   // inclusive; set per level by the map screen
  bool shadowTiles = false;
  bool generateMap = true;  // stays set until a map is built, so a rejected try repeats
  tw::Ref<MapHost> gameScript;
  std::vector<tw::Vec2> roomPositions;  // creation order
  std::vector<std::int16_t> roomType;   // parallel to roomPositions
  std::vector<Room> rooms;
  std::vector<tw::ObjectRef> tileObjects;
  std::vector<tw::ObjectRef> shadowObjects;
  bool shadowExists = false;

  // Room kinds.
  static constexpr std::int16_t kStart = 0, kEnemy = 1, kGamble = 2, kGem = 3, kShop = 4, kBoss = 5;
  // Grid directions in the order they are tested: up, down, left, right.
  static constexpr tw::Vec2 kDirections[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

  // Asks for a new map in the next frame.
  void GenerateMap() { generateMap = true; }

  void update(float dt) override;

  void WipeMap();
  void OddCheck();
  void CreateMap();
  void ConstructRooms();
  void BuildMap();

  // The kind text a node gets for a room.
  static std::string nodeKindText(std::int16_t rType, bool cleared);

 private:
  bool firstMapOfNewGame() const;
  bool occupied(tw::Vec2 cell) const;
  int neighbourCount(tw::Vec2 cell) const;
  // Reads the stored layout into `rooms`; false when it must be replaced.
  bool restoreStoredLayout();
  void storeLayout();
  // Stores the enemy each fighting room's node was given, beside the layout.
  void storeEnemies();
  // Room `room`'s stored enemy type, or "" when none (or an unknown one) is stored.
  static std::string storedEnemy(const tw::SaveFile& save, int room);
};
