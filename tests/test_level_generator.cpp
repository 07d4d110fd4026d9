// The level map generator: random layouts and their rules, the tutorial row, the stored
// layout and its restore, and the node objects it builds.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "TestEngine.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "map/LevelGenerator.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

namespace {

// Counts the entries of cells that lie one step from c in a grid direction. With distinct cells, a
// result of 1 or less marks a dead end.
int neighbours(const std::vector<tw::Vec2>& cells, tw::Vec2 c) {
  int n = 0;
  for (auto d : LevelGenerator::kDirections)
    n += int(std::count(cells.begin(), cells.end(), c + d));
  return n;
}

// A pair has the ordering std::set needs. Its floats are compared exactly, which fits cells made
// by adding whole grid steps.
std::pair<float, float> key(tw::Vec2 v) {
  return {v.x, v.y};
}

// Wires a generator to a map screen and a hero without running the game's own flow. A test sets
// the level and bounds, asks for a map with GenerateMap where none is pending yet, and steps
// frames until gen->generateMap drops to false.
class Generator : public ::testing::Test {
 public:
  TestEngine e{7};
  GameLoop* game = nullptr;
  MapBehavior* map = nullptr;
  tw::GameObject* screen = nullptr;
  LevelGenerator* gen = nullptr;

  Generator() {
    registerTemplates(*e);
    // The flow controller only serves as the route to the map screen here; disabled, it never
    // starts a run.
    game = e->scene().createObject("Game Loop")->addComponent<GameLoop>();
    game->enabled = false;
    map = e->scene().createObject("Map")->addComponent<MapBehavior>();
    game->theMapScript = map;
    screen = e->scene().createObject("MapScreen");
    gen = screen->addComponent<LevelGenerator>();
    gen->gameScript = game;
    // The hero is hidden until the map screen is handed a finished map.
    hero = e->scene().createObject("overworldMage");
    // An x scale of 0 stands for hidden; handedOver looks for the 1 that the map screen sets.
    hero->transform().localScale = {0, 0, 1};
    map->playerActor = hero;
    game->overworldMage = hero;
    // Any level but world 1, level 1 gives a random map, so the tests that want the tutorial row
    // set that level themselves.
    atLevel(1, 2);
  }
  tw::GameObject* hero = nullptr;
  // Whether a finished map was handed to the map screen since the last call.
  bool handedOver() {
    const bool shown = hero->transform().localScale.x == 1;
    // Hides the hero again, so the next call reports only a hand-over made after this one.
    hero->transform().localScale = {0, 0, 1};
    return shown;
  }
  tw::Preferences& prefs() { return e->prefs(); }
  tw::SaveFile& save() { return e->save(); }
  void atLevel(int world, int level) {
    prefs().setInt("worldLevel", world);
    prefs().setInt("currentLevel", level);
  }
  // Runs frames until a map is built; false if none came.
  bool build(int maxFrames = 3000) {
    // The flag is tested before each frame, so no frame runs beyond the one that finishes the map,
    // and none at all if no map is pending.
    for (int i = 0; i < maxFrames && gen->generateMap; ++i) e.frames(1);
    return !gen->generateMap;
  }
  // Skips references whose object is gone, so an index here matches tileObjects only while all of
  // them are alive; tests check the size first.
  std::vector<NodeBehavior*> nodes() {
    std::vector<NodeBehavior*> out;
    for (auto& r : gen->tileObjects)
      if (r) out.push_back(r->getComponent<NodeBehavior>());
    return out;
  }
  // The stored keys read back as rooms.
  std::vector<Room> stored() {
    std::vector<Room> out;
    for (int i = 0; i < prefs().getInt("numberOfNodesOnMap"); ++i) {
      // Builds the save key of one field of room i, the same way the tests that spoil or change a
      // stored field do.
      auto k = [i](const char* s) { return keys::saveRoom(i, s); };
      // The order follows Room's constructor: size, position, type, distance, cleared, node
      // number.
      out.emplace_back(save().getVec2(k("size")), save().getVec2(k("position")),
                       save().getInt16(k("type")), save().getFloat(k("distance")),
                       save().getBool(k("cleared")), save().getInt32(k("nodeNumber")));
    }
    return out;
  }
  // Searches the rooms in memory, not the stored ones, so it still finds the boss after a test has
  // changed the stored layout. Gives -1 if there is none.
  int bossIndex() const {
    for (std::size_t i = 0; i < gen->rooms.size(); ++i)
      if (gen->rooms[i].rType == LevelGenerator::kBoss) return int(i);
    return -1;
  }
};

void expectSameRooms(const std::vector<Room>& a, const std::vector<Room>& b) {
  // Stops before b[i] could run past the end. An ASSERT leaves only this helper, so the calling
  // test carries on after a mismatch.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].nodeNumber, b[i].nodeNumber);
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].size, b[i].size);
    EXPECT_EQ(a[i].rType, b[i].rType);
    // Exact equality on a float: a stored distance must come back unchanged, not merely close.
    EXPECT_EQ(a[i].roomDist, b[i].roomDist);
    EXPECT_EQ(a[i].cleared, b[i].cleared);
  }
}

TEST(RoomRecord, ConstructorDerivesAreaPositionAndGrids) {
  Room r({3, 5}, {2, -1}, 4, 0.5f, true, 7);
  EXPECT_EQ(r.area, 15);
  // Each axis is cell * size * distance: 2 * 3 * 0.5 = 3 and -1 * 5 * 0.5 = -2.5.
  EXPECT_EQ(r.roomPosition, tw::Vec3(3.0f, -2.5f, 0));
  // The grids are indexed by x and then y: three columns of five for a size of 3 by 5.
  ASSERT_EQ(r.tilePositions.size(), 3u);
  EXPECT_EQ(r.tilePositions[2].size(), 5u);
  EXPECT_EQ(r.tile.size(), 3u);
  EXPECT_EQ(r.shadowTileRotations[0].size(), 5u);
  EXPECT_EQ(r.tilePositions[2][4], tw::Vec3());
  EXPECT_TRUE(r.adjacents.empty());
  EXPECT_EQ(r.rType, 4);
  EXPECT_TRUE(r.cleared);
  EXPECT_EQ(r.nodeNumber, 7);
  // A damaged size gives empty grids, not an allocation failure.
  EXPECT_TRUE(Room({-2, 1e30f}, {}, 1, 1, false, 0).tilePositions.empty());
}

TEST(LevelGeneratorKinds, NodeKindText) {
  // The last two pairs are types outside 0 to 5, which read as "start" while not cleared.
  const std::pair<int, const char*> kinds[] = {{0, "start"}, {1, "enemy"}, {2, "gamble"},
                                               {3, "gem"},   {4, "shop"},  {5, "boss"},
                                               {9, "start"}, {-1, "start"}};
  for (auto [t, text] : kinds) {
    EXPECT_EQ(LevelGenerator::nodeKindText(std::int16_t(t), false), text) << t;
    // Clearing turns every kind but a real start into "clear", the unknown types 9 and -1
    // included.
    EXPECT_EQ(LevelGenerator::nodeKindText(std::int16_t(t), true), t == 0 ? "start" : "clear");
  }
}

TEST_F(Generator, OddCheckMakesSizesPositiveAndOdd) {
  // The sign is dropped first, then an even number goes up by one: -2 becomes 2 and then 3, and 0
  // becomes 1.
  const std::pair<tw::Vec2, tw::Vec2> cases[] = {
      {{2, 4}, {3, 5}}, {{-1, 1}, {1, 1}}, {{3, 3}, {3, 3}}, {{-2, 0}, {3, 1}}};
  for (auto [in, out] : cases) {
    gen->roomSize = in;
    gen->OddCheck();
    EXPECT_EQ(gen->roomSize, out) << in.x << "," << in.y;
  }
}

TEST_F(Generator, FirstMapOfNewGameIsTheTutorialRow) {
  // None of these bounds may change the row: it has five rooms even where the minimum is 20 or the
  // maximum 3.
  const std::pair<int, int> bounds[] = {{3, 3}, {8, 8}, {9, 12}, {20, 30}};
  const std::pair<tw::Vec2, std::int16_t> row[] = {
      {{-2, 0}, 0}, {{-1, 0}, 1}, {{0, 0}, 2}, {{1, 0}, 1}, {{2, 0}, 5}};
  for (auto [lo, hi] : bounds) {
    SCOPED_TRACE(lo);
    atLevel(1, 1);
    // Without this the second round would restore the row stored by the first one instead of
    // building it again.
    prefs().setInt("mapSaved", 0);
    gen->minimumNumberOfRooms = lo;
    gen->maximumNumberOfRooms = hi;
    gen->roomSize = {3, 3};  // the row keeps its own size and spacing
    gen->GenerateMap();
    // One frame is enough here, whereas a random map is given many through build.
    e.frames(1);
    ASSERT_FALSE(gen->generateMap);
    ASSERT_EQ(gen->rooms.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      const Room& r = gen->rooms[i];
      EXPECT_EQ(r.nodeNumber, i);
      EXPECT_EQ(r.position, row[i].first);
      EXPECT_EQ(r.rType, row[i].second);
      // Stays 1 by 1 although roomSize was set to 3 by 3 above.
      EXPECT_EQ(r.size, (tw::Vec2{1, 1}));
      EXPECT_FLOAT_EQ(r.roomDist, 0.65f);
      EXPECT_FALSE(r.cleared);
    }
    EXPECT_EQ(prefs().getInt("mapSaved"), 1);
    expectSameRooms(stored(), gen->rooms);
    ASSERT_EQ(gen->tileObjects.size(), 5u);
    EXPECT_TRUE(handedOver());
  }
}

TEST_F(Generator, NodesAreNamedChildrenOfTheGeneratorAtTheirRooms) {
  atLevel(1, 1);
  // No GenerateMap call is needed: a new generator already has a map pending.
  e.frames(1);
  ASSERT_FALSE(gen->generateMap);
  const char* kinds[] = {"start", "enemy", "gamble", "enemy", "boss"};
  auto ns = nodes();
  ASSERT_EQ(ns.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    tw::GameObject& o = ns[i]->gameObject();
    EXPECT_EQ(o.name, "Node " + std::to_string(i));
    EXPECT_EQ(o.transform().parent(), screen);
    EXPECT_EQ(e->scene().find("Node " + std::to_string(i)), &o);
    // The row is centred on its third room: node 0 lies at -2 * 0.65 = -1.3 and node 4 at 1.3.
    EXPECT_FLOAT_EQ(o.transform().position().x, (i - 2) * 0.65f);
    EXPECT_FLOAT_EQ(o.transform().position().y, 0);
    EXPECT_EQ(ns[i]->nodeNumber, i);
    EXPECT_EQ(ns[i]->nodeType, kinds[i]);
    EXPECT_EQ(o.tag, "Node");
  }
  EXPECT_TRUE(handedOver());

  // A new map replaces the old nodes; a size-3 room stacks nine nodes on its spot.
  prefs().setInt("mapSaved", 0);
  atLevel(1, 2);
  // The even size is raised to 3 by 3, which is where the nine nodes per room below come from.
  gen->roomSize = {2, 2};
  gen->GenerateMap();
  ASSERT_TRUE(build());
  EXPECT_EQ(gen->tileObjects.size(), gen->rooms.size() * 9);
  std::size_t alive = 0;
  // Counts only the children not marked destroyed, so old nodes still listed under the screen do
  // not spoil the comparison.
  for (auto* o : screen->transform().children()) alive += o->destroyed() ? 0 : 1;
  EXPECT_EQ(alive, gen->tileObjects.size());
  for (std::size_t i = 0; i < gen->tileObjects.size(); ++i) {
    // Nodes are stored room by room, nine to a room, so indexes 0 to 8 belong to room 0 and index
    // 13 to room 1.
    const Room& r = gen->rooms[i / 9];
    tw::GameObject* o = gen->tileObjects[i].get();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getComponent<NodeBehavior>()->nodeNumber, r.nodeNumber);
    // All nine share the room's spot, and rooms next to each other are 3 * 0.5 = 1.5 apart.
    EXPECT_EQ(o->transform().position(),
              tw::Vec3(r.position.x * 3 * 0.5f, r.position.y * 3 * 0.5f, 0));
  }
  EXPECT_TRUE(handedOver());
}

// n is the first draw, then a room index and a direction per added room.
TEST_F(Generator, RoomCountIsTheFirstDrawAndGrowthFollows) {
  for (std::uint64_t seed : {3u, 11u, 12345u}) {
    e->random().seed(seed);
    // A twin with the same seed repeats the generator's draws, so the test knows each one in
    // advance. It must make the same calls in the same order, or every later value differs.
    tw::Random twin(seed);
    const int n = twin.range(9, 12);
    // The room index for the first added room: only room 0 exists, so the range is a single value,
    // but the call is repeated to stay in step.
    twin.range(0, 0);
    const int d = twin.range(0, 3);
    gen->WipeMap();
    gen->CreateMap();
    ASSERT_EQ(int(gen->roomPositions.size()), n) << seed;
    // Room 0 sits at the origin, so the first added room's cell equals the direction drawn.
    EXPECT_EQ(gen->roomPositions[1], LevelGenerator::kDirections[d]) << seed;
  }
}

TEST_F(Generator, AcceptedRandomMapsKeepTheLayoutRules) {
  const std::pair<int, int> bounds[] = {{8, 8}, {9, 11}, {10, 12}, {10, 14}, {9, 12}};
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // Takes the five bounds in turn, twelve seeds each: seed 1 gets {9, 11} and seed 5 gets {8,
    // 8}.
    auto [lo, hi] = bounds[seed % std::size(bounds)];
    SCOPED_TRACE(seed);
    e->random().seed(seed);
    // Forces a new layout for every seed; otherwise the map stored by the previous seed would be
    // restored.
    prefs().setInt("mapSaved", 0);
    gen->minimumNumberOfRooms = lo;
    gen->maximumNumberOfRooms = hi;
    gen->GenerateMap();
    ASSERT_TRUE(build());

    const auto& cells = gen->roomPositions;
    const auto& kinds = gen->roomType;
    const int n = int(cells.size());
    // Both bounds are inclusive, so {8, 8} must give exactly eight rooms.
    ASSERT_GE(n, lo);
    ASSERT_LE(n, hi);
    EXPECT_EQ(cells[0], (tw::Vec2{0, 0}));
    EXPECT_EQ(kinds[0], LevelGenerator::kStart);
    std::set<std::pair<float, float>> distinct;
    // A cell used twice would collapse in the set and leave it smaller than n.
    for (auto c : cells) distinct.insert(key(c));
    EXPECT_EQ(int(distinct.size()), n);

    // Connected through grid neighbours.
    std::set<std::pair<float, float>> seen{key(cells[0])};
    std::deque<tw::Vec2> todo{cells[0]};
    while (!todo.empty()) {
      tw::Vec2 c = todo.front();
      todo.pop_front();
      // A cell is queued only if it belongs to the map and was not seen before, so each enters
      // once and the loop ends.
      for (auto d : LevelGenerator::kDirections)
        if (distinct.count(key(c + d)) && seen.insert(key(c + d)).second) todo.push_back(c + d);
    }
    EXPECT_EQ(int(seen.size()), n);

    // The first four dead ends after the start take gamble, gem, shop, boss; the rest fight.
    std::vector<std::int16_t> deadEndKinds;
    // Starts at 1 because the start room keeps its kind even if it is a dead end itself. Dead ends
    // are collected in room order, the order in which the special kinds are dealt out.
    for (int i = 1; i < n; ++i)
      if (neighbours(cells, cells[i]) <= 1)
        deadEndKinds.push_back(kinds[i]);
      else
        EXPECT_EQ(kinds[i], LevelGenerator::kEnemy);
    // Must stop the test here, since the next check reads four elements from the front.
    ASSERT_GE(deadEndKinds.size(), 4u);
    EXPECT_EQ(std::vector<std::int16_t>(deadEndKinds.begin(), deadEndKinds.begin() + 4),
              (std::vector<std::int16_t>{2, 3, 4, 5}));
    for (std::size_t i = 4; i < deadEndKinds.size(); ++i) EXPECT_EQ(deadEndKinds[i], 1);

    ASSERT_EQ(int(gen->rooms.size()), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(gen->rooms[i].nodeNumber, i);
      EXPECT_EQ(gen->rooms[i].position, cells[i]);
      EXPECT_EQ(gen->rooms[i].rType, kinds[i]);
    }
    // One node per room, as the fixture leaves the room size at 1 by 1.
    EXPECT_EQ(int(gen->tileObjects.size()), n);
    EXPECT_TRUE(handedOver());
  }
}

TEST_F(Generator, StoredLayoutIsWrittenAndRestoredAsStored) {
  ASSERT_TRUE(build());
  EXPECT_EQ(prefs().getInt("mapSaved"), 1);
  EXPECT_EQ(prefs().getInt("numberOfNodesOnMap"), int(gen->rooms.size()));
  expectSameRooms(stored(), gen->rooms);

  // Rooms won since, and node numbers the restore must keep rather than renumber.
  const int n = int(gen->rooms.size());
  const int boss = bossIndex();
  for (int i = 0; i < n; ++i) {
    // The even rooms become cleared, the start among them. The boss is left out because a stored
    // layout whose boss is cleared is thrown away for a fresh one.
    save().setBool(keys::saveRoom(i, "cleared"), i != boss && i % 2 == 0);
    // Numbers from 100 up cannot be mistaken for room indexes, so any renumbering during the
    // restore would show.
    save().setInt32(keys::saveRoom(i, "nodeNumber"), 100 + i);
  }
  // Read after the changes, so this is what the restore has to reproduce.
  const auto before = stored();

  gen->distanceBetweenRooms = 2;  // the stored spacing wins
  gen->GenerateMap();
  ASSERT_TRUE(build());
  expectSameRooms(gen->rooms, before);
  auto ns = nodes();
  ASSERT_EQ(int(ns.size()), n);
  for (int i = 0; i < n; ++i) {
    const Room& r = before[i];
    EXPECT_EQ(ns[i]->nodeNumber, 100 + i);
    // A cleared start is still the start; every other cleared room comes back "clear".
    EXPECT_EQ(ns[i]->cleared, r.cleared && r.rType != LevelGenerator::kStart);
    EXPECT_EQ(ns[i]->gameObject().name, "Node " + std::to_string(100 + i));
    // The node's text comes from the stored type and flag together: a cleared enemy room reads
    // "clear".
    EXPECT_EQ(ns[i]->nodeType, LevelGenerator::nodeKindText(r.rType, r.cleared));
    // Still spaced by the stored 0.5, not by the 2 set on the generator just before.
    EXPECT_EQ(ns[i]->gameObject().transform().position(),
              tw::Vec3(r.position.x * 0.5f, r.position.y * 0.5f, 0));
  }
  EXPECT_EQ(ns[0]->nodeType, "start");  // cleared, yet still the entry point
  EXPECT_EQ(prefs().getInt("mapSaved"), 1);
}

TEST_F(Generator, StaleStoredLayoutGivesAFreshStoredMap) {
  // One way to spoil a good stored layout, and the piece of log text that names the reason for
  // refusing it. spoil is a plain function pointer, so its lambdas capture nothing and reach the
  // stores through the fixture.
  struct Case {
    const char* what;
    void (*spoil)(Generator&);
    const char* log;
  };
  const Case cases[] = {
      {"boss cleared",
       [](Generator& g) { g.save().setBool(keys::saveRoom(g.bossIndex(), "cleared"), true); },
       "no boss left"},
      {"no boss", [](Generator& g) { g.save().setInt16(keys::saveRoom(g.bossIndex(), "type"), 1); },
       "no boss left"},
      {"count 0", [](Generator& g) { g.prefs().setInt("numberOfNodesOnMap", 0); }, "no boss left"},
      {"count negative", [](Generator& g) { g.prefs().setInt("numberOfNodesOnMap", -4); },
       "has -4 rooms"},
      {"count absurd", [](Generator& g) { g.prefs().setInt("numberOfNodesOnMap", 5000000); },
       "has 5000000 rooms"},
      {"size absurd",
       [](Generator& g) {
         // Only the first room's width is absurd; one damaged room is enough to reject the whole
         // layout.
         g.save().setVec2(keys::saveRoom(0, "size"), {1e9f, 1});
       },
       "damaged room"},
      // Written only in part: the count promises rooms whose keys never arrived.
      {"keys missing",
       [](Generator& g) {
         // Two rooms more than were written, so the last two have no keys at all.
         g.prefs().setInt("numberOfNodesOnMap", g.prefs().getInt("numberOfNodesOnMap") + 2);
       },
       "missing keys"},
      {"one key missing", [](Generator& g) { g.save().deleteKey(keys::saveRoom(1, "distance")); },
       "missing keys"},
      {"node numbers repeat",
       [](Generator& g) { g.save().setInt32(keys::saveRoom(2, "nodeNumber"), 1); },
       "repeated node numbers"},
      {"boss without tiles",
       [](Generator& g) {
         // A width of 0 gives the boss no tiles and so no node on the map, although the room
         // itself is still listed as the boss.
         g.save().setVec2(keys::saveRoom(g.bossIndex(), "size"), {0, 1});
       },
       "boss room without tiles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the layout left by the previous case, so each one starts from a sound map and its own
    // damage is the only one.
    prefs().setInt("mapSaved", 0);
    gen->GenerateMap();
    ASSERT_TRUE(build());
    c.spoil(*this);
    // Created after the good map was built, so the single message counted below comes from the
    // refused restore.
    LogCapture log;
    gen->GenerateMap();
    ASSERT_TRUE(build());
    EXPECT_EQ(log.count(c.log), 1);
    EXPECT_EQ(prefs().getInt("mapSaved"), 1);
    EXPECT_EQ(prefs().getInt("numberOfNodesOnMap"), int(gen->rooms.size()));
    // The fresh map has also replaced the spoiled keys in the store, so the next restore would
    // find a consistent layout.
    expectSameRooms(stored(), gen->rooms);
    ASSERT_GE(bossIndex(), 0);
    for (int i = 0; i < int(gen->rooms.size()); ++i) {
      EXPECT_EQ(gen->rooms[i].nodeNumber, i);
      // Nothing from the refused layout carries over: numbers run from 0 again and no room is
      // cleared.
      EXPECT_FALSE(gen->rooms[i].cleared);
    }
  }
}

TEST_F(Generator, BoundsOfTwoOrLessLogEveryFrameAndBuildNothing) {
  // One bound of 2 or less is enough to refuse, whichever it is: {2, 12} fails by its minimum and
  // {9, 2} by its maximum.
  const std::pair<int, int> bounds[] = {{2, 12}, {9, 2}, {2, 2}, {0, -5}};
  for (auto [lo, hi] : bounds) {
    // Joins both bounds in one number for the failure message: {9, 2} shows as 902.
    SCOPED_TRACE(lo * 100 + hi);
    gen->minimumNumberOfRooms = lo;
    gen->maximumNumberOfRooms = hi;
    LogCapture log;
    e.frames(3);
    // Three frames give three messages, as the request is tried again each frame.
    EXPECT_EQ(log.count("minimumNumberOfRooms and maximumNumberOfRooms must be larger than 2."), 3);
    // The request stays pending, so the next pair of bounds is tried without another GenerateMap
    // call.
    EXPECT_TRUE(gen->generateMap);
    EXPECT_TRUE(gen->rooms.empty());
    EXPECT_TRUE(gen->tileObjects.empty());
  }
  EXPECT_FALSE(handedOver());
  // A refused request must not mark a map as stored, or a later one would try to restore it.
  EXPECT_EQ(prefs().getInt("mapSaved"), 0);
}

}  // namespace
