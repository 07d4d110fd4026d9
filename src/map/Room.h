// One room of a level's layout: where it lies on the grid, its kind, and the per-tile grids
// the node placement reads.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

struct Room {
  std::int32_t area = 0;
  tw::Vec3 roomPosition{0, 0, 0};
  std::vector<std::vector<std::int16_t>> tile;
  std::vector<std::vector<std::int16_t>> shadowTiles;
  std::vector<std::vector<tw::Vec3>> tilePositions;  // [column][row], offsets from roomPosition
  std::vector<std::vector<tw::Vec3>> shadowTilePositions;
  std::vector<std::vector<tw::Vec3>> tileRotations;
  std::vector<std::vector<tw::Vec3>> shadowTileRotations;
  std::int16_t rType = 0;
  std::vector<bool> adjacents;  // declared for the layout's neighbour data, never filled
  bool cleared = false;
  float roomDist = 1;
  tw::Vec2 size{1, 1};
  tw::Vec2 position{0, 0};
  std::int32_t nodeNumber = 0;
  // The enemy its node shows, kept with the stored layout; empty when none is stored.
  std::string enemyType;

  Room() : Room({1, 1}, {0, 0}, 0, 1, false, 0) {}
  Room(tw::Vec2 roomSize, tw::Vec2 startPosition, std::int16_t roomType, float distanceBetweenRooms,
       bool isCleared, std::int32_t numberIdentifier)
      : rType(roomType),
        cleared(isCleared),
        roomDist(distanceBetweenRooms),
        size(roomSize),
        position(startPosition),
        nodeNumber(numberIdentifier) {
    area = truncated(size.x * size.y);
    roomPosition = {position.x * size.x * roomDist, position.y * size.y * roomDist, 0};
    const int cols = tilesAlong(size.x), rows = tilesAlong(size.y);
    tile.assign(cols, std::vector<std::int16_t>(rows, 0));
    shadowTiles = tile;
    tilePositions.assign(cols, std::vector<tw::Vec3>(rows));
    shadowTilePositions = tilePositions;
    tileRotations = tilePositions;
    shadowTileRotations = tilePositions;
  }

  // Whole tiles along one side. Stored sizes come from the save file, so anything that is
  // not a sane count (negative, not finite, huge) is cut to a range the grids can hold.
  static int tilesAlong(float v) {
    if (!std::isfinite(v) || v <= 0) return 0;
    return v >= kMaxTilesPerSide ? kMaxTilesPerSide : int(v);
  }
  static constexpr int kMaxTilesPerSide = 64;

 private:
  static std::int32_t truncated(float v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return std::int32_t(v);
  }
};
