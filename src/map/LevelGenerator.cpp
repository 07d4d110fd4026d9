#include "map/LevelGenerator.h"

#include <cmath>
#include <iterator>
#include <set>

#include "items/SaveKeys.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

namespace {

// A stored room count beyond this cannot come from the generator; the data is damaged.
constexpr int kMaxStoredRooms = 1000;

struct TutorialRoom {
  tw::Vec2 position;
  std::int16_t kind;
};
// The tutorial walks the player along this row on the first map of a new game.
constexpr TutorialRoom kTutorialRow[] = {
    {{-2, 0}, LevelGenerator::kStart}, {{-1, 0}, LevelGenerator::kEnemy},
    {{0, 0}, LevelGenerator::kGamble}, {{1, 0}, LevelGenerator::kEnemy},
    {{2, 0}, LevelGenerator::kBoss},
};
constexpr float kTutorialSpacing = 0.65f;

bool finite(tw::Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

std::string LevelGenerator::nodeKindText(std::int16_t rType, bool cleared) {
  if (cleared && rType != kStart) return "clear";
  switch (rType) {
    case kEnemy:
      return "enemy";
    case kGamble:
      return "gamble";
    case kGem:
      return "gem";
    case kShop:
      return "shop";
    case kBoss:
      return "boss";
    default:
      return "start";
  }
}

void LevelGenerator::update(float) {
  if (!generateMap) return;
  engine().activity().motion("map made");
  if (minimumNumberOfRooms > 2 && maximumNumberOfRooms > 2) {
    WipeMap();
    OddCheck();
    CreateMap();
  } else {
    tw::log::error("minimumNumberOfRooms and maximumNumberOfRooms must be larger than 2.");
  }
}

void LevelGenerator::WipeMap() {
  // The hero may stand on a node of the old map; it goes back to the map, not away with it.
  MapHost* game = gameScript.get();
  MapBehavior* map = game ? game->mapScript() : nullptr;
  if (tw::GameObject* hero = game ? game->mapHero() : nullptr; hero && map && !tileObjects.empty())
    hero->transform().setParent(&map->gameObject(), true);
  for (std::size_t i = tileObjects.size(); i-- > 0;) {
    if (tw::GameObject* o = tileObjects[i].get()) scene().destroy(o);
    if (shadowTiles && shadowExists && i < shadowObjects.size())
      if (tw::GameObject* s = shadowObjects[i].get()) scene().destroy(s);
  }
  roomPositions.clear();
  roomType.clear();
  rooms.clear();
  tileObjects.clear();
  shadowObjects.clear();
}

void LevelGenerator::OddCheck() {
  // Odd sizes keep a room's centre tile on its grid point.
  for (float* v : {&roomSize.x, &roomSize.y}) {
    *v = std::fabs(*v);
    if (std::fmod(*v, 2.0f) == 0.0f) *v += 1;
  }
}

bool LevelGenerator::firstMapOfNewGame() const {
  auto& prefs = engine().prefs();
  return prefs.getInt(keys::mapSaved) == 0 && prefs.getInt(keys::currentLevel) == 1 &&
         prefs.getInt(keys::worldLevel) == 1;
}

bool LevelGenerator::occupied(tw::Vec2 cell) const {
  for (const tw::Vec2& p : roomPositions)
    if (p == cell) return true;
  return false;
}

int LevelGenerator::neighbourCount(tw::Vec2 cell) const {
  int n = 0;
  for (const tw::Vec2& d : kDirections)
    if (occupied(cell + d)) ++n;
  return n;
}

void LevelGenerator::CreateMap() {
  tw::Random& rng = engine().random();
  const int n = rng.range(minimumNumberOfRooms, maximumNumberOfRooms);

  roomPositions.push_back({0, 0});
  roomType.push_back(kStart);

  while (int(roomPositions.size()) < n) {
    const int k = rng.range(0, int(roomPositions.size()) - 1);
    const tw::Vec2 from = roomPositions[k];
    bool blocked[4] = {true, true, true, true};
    for (int d = 0; d < 4; ++d)
      if (!occupied(from + kDirections[d])) blocked[d] = false;
    if (blocked[0] && blocked[1] && blocked[2] && blocked[3]) continue;
    int d = rng.range(0, 3);
    while (blocked[d]) d = rng.range(0, 3);
    roomPositions.push_back(from + kDirections[d]);
    roomType.push_back(kEnemy);
  }

  // Specials go on dead ends, in creation order: gamble, gem, shop, boss.
  bool gamble = false, gem = false, shop = false, boss = false;
  for (std::size_t i = 0; i < roomPositions.size(); ++i) {
    if (roomType[i] == kStart || neighbourCount(roomPositions[i]) > 1) continue;
    if (!gamble) {
      roomType[i] = kGamble;
      gamble = true;
    } else if (!gem) {
      roomType[i] = kGem;
      gem = true;
    } else if (!shop) {
      roomType[i] = kShop;
      shop = true;
    } else if (!boss) {
      roomType[i] = kBoss;
      boss = true;
    }
  }

  // The tutorial map replaces whatever was placed; any other map needs all four specials,
  // else the next frame tries again.
  if (firstMapOfNewGame() || (gamble && gem && shop && boss)) ConstructRooms();
}

void LevelGenerator::ConstructRooms() {
  rooms.clear();
  for (std::size_t i = 0; i < roomPositions.size(); ++i)
    rooms.emplace_back(roomSize, roomPositions[i], roomType[i], distanceBetweenRooms, false,
                       std::int32_t(i));

  if (firstMapOfNewGame()) {
    rooms.clear();
    for (std::size_t i = 0; i < std::size(kTutorialRow); ++i)
      rooms.emplace_back(tw::Vec2{1, 1}, kTutorialRow[i].position, kTutorialRow[i].kind,
                         kTutorialSpacing, false, std::int32_t(i));
  }

  if (engine().prefs().getInt(keys::mapSaved) == 1) {
    if (restoreStoredLayout()) {
      // A layout stored before enemies were kept with it rolls them, as it always did.
      BuildMap();
      return;
    }
    engine().prefs().setInt(keys::mapSaved, 0);
    roomPositions.clear();
    roomType.clear();
    CreateMap();
    return;
  }

  storeLayout();
  BuildMap();
  storeEnemies();
}

void LevelGenerator::storeEnemies() {
  std::vector<std::size_t> changed;
  for (const tw::ObjectRef& ref : tileObjects) {
    tw::GameObject* o = ref.get();
    const NodeBehavior* node = o ? o->getComponent<NodeBehavior>() : nullptr;
    if (!node || node->enemyType.empty()) continue;
    for (std::size_t i = 0; i < rooms.size(); ++i)
      if (rooms[i].nodeNumber == node->nodeNumber) {
        if (rooms[i].enemyType != node->enemyType) changed.push_back(i);
        rooms[i].enemyType = node->enemyType;
        break;
      }
  }
  if (changed.empty()) return;  // a reopened map with its enemies stored writes nothing
  tw::Database::Transaction group(engine().database());
  tw::SaveFile& save = engine().save();
  for (std::size_t i : changed)
    save.setStrings(keys::saveRoom(int(i), keys::roomEnemy), {rooms[i].enemyType});
}

std::string LevelGenerator::storedEnemy(const tw::SaveFile& save, int room) {
  const std::string key = keys::saveRoom(room, keys::roomEnemy);
  if (!save.hasKey(key)) return "";
  const std::vector<std::string> v = save.getStrings(key);
  if (v.empty()) return "";  // stored before its nodes were made
  // Only a type the game knows is trusted; anything else rolls as an older save would.
  if (v.size() != 1 || NodeBehavior::enemyTemplate(v[0], 0).empty()) {
    tw::log::warn("Stored map room {}: enemy {} is not one the game knows; rolling one", room,
                  v.empty() ? std::string("(none)") : v[0]);
    return "";
  }
  return v[0];
}

bool LevelGenerator::restoreStoredLayout() {
  const int count = engine().prefs().getInt(keys::numberOfNodesOnMap);
  rooms.clear();
  if (count < 0 || count > kMaxStoredRooms) {
    tw::log::warn("Stored map has {} rooms; making a new map", count);
    return false;
  }
  const tw::SaveFile& save = engine().save();
  static const char* const kRoomKeys[] = {keys::roomSize,    keys::roomPosition,
                                          keys::roomType,    keys::roomDistance,
                                          keys::roomCleared, keys::roomNodeNumber};
  bool bossExists = false, bossUncleared = true, sane = true, complete = true;
  bool bossHasTiles = true, numbersUnique = true;
  std::set<std::int32_t> numbers;
  for (int i = 0; i < count; ++i) {
    for (const char* k : kRoomKeys) complete = complete && save.hasKey(keys::saveRoom(i, k));
    Room r(save.getVec2(keys::saveRoom(i, keys::roomSize)),
           save.getVec2(keys::saveRoom(i, keys::roomPosition)),
           save.getInt16(keys::saveRoom(i, keys::roomType)),
           save.getFloat(keys::saveRoom(i, keys::roomDistance)),
           save.getBool(keys::saveRoom(i, keys::roomCleared)),
           save.getInt32(keys::saveRoom(i, keys::roomNodeNumber)));
    r.enemyType = storedEnemy(save, i);
    if (!finite(r.size) || !finite(r.position) || !std::isfinite(r.roomDist) ||
        std::fabs(r.size.x) > Room::kMaxTilesPerSide ||
        std::fabs(r.size.y) > Room::kMaxTilesPerSide)
      sane = false;
    if (!numbers.insert(r.nodeNumber).second) numbersUnique = false;
    if (r.rType == kBoss) {
      bossExists = true;
      if (r.cleared) bossUncleared = false;
      if (Room::tilesAlong(r.size.x) == 0 || Room::tilesAlong(r.size.y) == 0) bossHasTiles = false;
    }
    rooms.push_back(std::move(r));
  }
  // A layout written only in part, or one that could not have come from the generator, is
  // never half-trusted: the whole of it is replaced.
  const char* why = !sane            ? "a damaged room"
                    : !complete      ? "missing keys"
                    : !numbersUnique ? "repeated node numbers"
                    : !bossHasTiles  ? "a boss room without tiles"
                                     : nullptr;
  if (why) {
    tw::log::warn("Stored map has {}; making a new map", why);
    return false;
  }
  if (count >= 1 && bossExists && bossUncleared) return true;
  tw::log::info("Stored map has no boss left to fight; making a new map");
  return false;
}

void LevelGenerator::storeLayout() {
  auto& prefs = engine().prefs();
  // The count, the flag and every room are one save, so a stored map is always whole.
  tw::Database::Transaction group(engine().database());
  tw::SaveFile& save = engine().save();
  // Inside the save the rooms still go first and the flag that trusts them last, so even a
  // store that cannot group writes never leaves a half-written layout marked as stored.
  for (std::size_t n = 0; n < rooms.size(); ++n) {
    const int i = int(n);
    const Room& r = rooms[n];
    save.setVec2(keys::saveRoom(i, keys::roomSize), r.size);
    save.setVec2(keys::saveRoom(i, keys::roomPosition), r.position);
    save.setInt16(keys::saveRoom(i, keys::roomType), r.rType);
    save.setFloat(keys::saveRoom(i, keys::roomDistance), r.roomDist);
    save.setBool(keys::saveRoom(i, keys::roomCleared), r.cleared);
    save.setInt32(keys::saveRoom(i, keys::roomNodeNumber), r.nodeNumber);
    // The enemies come once the nodes are made; none is left from an earlier map.
    save.setStrings(keys::saveRoom(i, keys::roomEnemy), {});
  }
  prefs.setInt(keys::numberOfNodesOnMap, int(rooms.size()));
  prefs.setInt(keys::mapSaved, 1);
}

void LevelGenerator::BuildMap() {
  bool templateMissing = false;
  for (const Room& room : rooms) {
    const int cols = Room::tilesAlong(room.size.x), rows = Room::tilesAlong(room.size.y);
    for (int r = 0; r < rows && !templateMissing; ++r) {
      for (int c = 0; c < cols; ++c) {
        tw::Vec3 at = room.roomPosition + room.tilePositions[c][r];
        tw::GameObject* o = engine().instantiate("Node", at, &gameObject());
        if (!o) {
          templateMissing = true;  // instantiate has said why; one line per map is enough
          break;
        }
        if (auto* node = o->getComponent<NodeBehavior>()) {
          node->cleared = room.cleared;
          node->nodeNumber = room.nodeNumber;
          node->storedEnemyType = room.enemyType;
          node->setUp("", nodeKindText(room.rType, room.cleared));
        } else {
          tw::log::error("Template \"Node\" has no NodeBehavior");
        }
        tileObjects.push_back(o);
      }
    }
  }
  generateMap = false;
  MapHost* game = gameScript.get();
  if (MapBehavior* map = game ? game->mapScript() : nullptr)
    map->mapFinished();
  else
    tw::log::warn("Map built with no map screen to hand it to");
}
