// The world map on the real "Gameplay" screen: enemy choice, reveals, visits and what they
// open, refused taps, dragging with the parallax layers, and maps rebuilt from the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestEngine.h"
#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "map/LevelGenerator.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "screens/Screens.h"
#include "story/VsliceInstructions.h"

namespace {

const char* const kTypes[] = {"Ogre",   "Snakeman", "Golem",    "Ent",
                              "Knight", "Zombie",   "Beholder", "Skeleton"};

struct StoredRoom {
  tw::Vec2 position;
  std::int16_t kind;
  bool cleared = false;
};

// A small stored layout on the generator's spacing: everything but the far boss lies within
// the start's reveal distance.
const StoredRoom kLayout[] = {
    {{0, 0}, LevelGenerator::kStart},   {{1, 0}, LevelGenerator::kGem},
    {{-1, 0}, LevelGenerator::kGamble}, {{0, 1}, LevelGenerator::kShop},
    {{0, -1}, LevelGenerator::kEnemy},  {{1, -1}, LevelGenerator::kEnemy},
    {{-3, 0}, LevelGenerator::kBoss},
};
enum { kStartNode, kGemNode, kGambleNode, kShopNode, kEnemyNode, kClearNode, kBossNode };

class Map : public ::testing::Test {
 protected:
  Map() {
    registerGame(*e);
    // Stand-ins for the enemy figures, named by their template.
    for (const char* t : kTypes)
      for (int tier = 0; tier < 3; ++tier) {
        std::string path = NodeBehavior::enemyTemplate(t, tier);
        e->templates().add(path, [path](tw::Engine& en, tw::GameObject* parent) {
          return en.scene().createObject(path, parent);
        });
      }
  }

  tw::Preferences& prefs() { return e->prefs(); }
  GameLoop* game() {
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  MapBehavior* map() { return game()->theMapScript.get(); }
  NodeBehavior* node(int n) {
    tw::GameObject* o = e->scene().find("Node " + std::to_string(n));
    EXPECT_NE(o, nullptr) << "Node " << n;
    static NodeBehavior none;  // keeps a failed lookup from crashing the test
    return o ? o->getComponent<NodeBehavior>() : &none;
  }

  // A run past its first boss, at `world`-`level`, with `rooms` stored as the level's map.
  void storeRun(int world, int level, std::vector<StoredRoom> rooms) {
    prefs().setInt("wipeData", 1);  // a run that was set up before
    prefs().setInt("beatFirstBoss", 1);
    prefs().setInt("worldLevel", world);
    prefs().setInt("currentLevel", level);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      auto k = [i](const char* s) { return keys::saveRoom(int(i), s); };
      e->save().setVec2(k("size"), {1, 1});
      e->save().setVec2(k("position"), rooms[i].position);
      e->save().setInt16(k("type"), rooms[i].kind);
      e->save().setFloat(k("distance"), 0.5f);
      e->save().setBool(k("cleared"), rooms[i].cleared);
      e->save().setInt32(k("nodeNumber"), std::int32_t(i));
      e->save().setStrings(k("enemy"), {});  // as a new layout is stored: no enemy yet
    }
    prefs().setInt("numberOfNodesOnMap", int(rooms.size()));
    prefs().setInt("mapSaved", 1);
  }
  // Loads the game screen and waits until the map is built and the first reveals are done.
  GameLoop* load() {
    e->loadScreen("Gameplay");
    e.frames(2);
    // A random layout must pass before a stored one replaces it, which may take frames.
    LevelGenerator* gen = map()->levelGenerationScript.get();
    for (int i = 0; i < 3000 && gen && gen->generateMap; ++i) e.frames(1);
    EXPECT_FALSE(gen && gen->generateMap);
    e.frames(46);  // the first reveals, 0.75 s after the map is built
    return game();
  }
  tw::Vec2 screenOf(tw::Vec2 world) {
    return e->mainCamera()->worldToScreen(world, e->outputWidth, e->outputHeight);
  }
  void tap(NodeBehavior* n) {
    tw::Vec3 p = n->gameObject().transform().position();
    tw::Vec2 s = screenOf({p.x, p.y});
    e->input().pointerDown(s);
    e.frames(1);
    e->input().pointerUp(s);
    e.frames(1);
  }
  void drag(tw::Vec2 from, tw::Vec2 to) {
    e->input().pointerDown(screenOf(from));
    e.frames(1);
    e->input().pointerMove(screenOf(to));
    e.frames(1);
    e->input().pointerUp(screenOf(to));
    e.frames(1);
  }
  float seconds(float s) {
    e.frames(int(std::lround(s * 60)));
    return s;
  }

  TestEngine e{5};
};

TEST_F(Map, EnemyTypesOfTheFirstWorldFollowTheLevel) {
  const char* want[] = {"Ogre", "Snakeman", "Golem", "Ent"};
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    storeRun(1, level, {std::begin(kLayout), std::end(kLayout)});
    load();
    EXPECT_EQ(map()->enemyType1, want[level - 1]);
    EXPECT_EQ(map()->enemyType2, "Skeleton");  // minions
    // Every battle node fights one of the two; the boss of levels 1 to 3 is the first type
    // in its stronger "2" figure.
    for (int n : {kEnemyNode, kClearNode}) {
      const std::string t = node(n)->enemyType;
      EXPECT_TRUE(t == want[level - 1] || t == "Skeleton") << t;
    }
    if (level < 4) {
      EXPECT_EQ(node(kBossNode)->enemyType, want[level - 1]);
      ASSERT_TRUE(node(kBossNode)->theCharacter);
      EXPECT_EQ(node(kBossNode)->theCharacter->name,
                std::string("Prefabs/Enemies/") + want[level - 1] + "/" + want[level - 1] + "2");
    }
  }
}

TEST_F(Map, EachWorldEndsWithItsBossInItsBossFigure) {
  const char* want[] = {"Ogre",  "Zombie", "Knight",   "Skeleton",
                        "Golem", "Ent",    "Snakeman", "Beholder"};
  for (int world = 1; world <= 9; ++world) {
    SCOPED_TRACE(world);
    storeRun(world, 4, {std::begin(kLayout), std::end(kLayout)});
    load();
    const std::string boss = want[(world - 1) % 8];
    NodeBehavior* b = node(kBossNode);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isBoss);
    EXPECT_EQ(b->enemyType, boss);
    ASSERT_TRUE(b->theCharacter);
    tw::GameObject& figure = *b->theCharacter;
    EXPECT_EQ(figure.name, "Prefabs/Enemies/" + boss + "/" + boss + "Boss");
    EXPECT_EQ(figure.transform().parent(), b->characterHolder.get());
    EXPECT_EQ(figure.transform().localScale.x, -1);  // facing the hero
    // Later worlds draw their level types from the first seven.
    EXPECT_NE(map()->enemyType1, "Skeleton");
    EXPECT_FALSE(map()->enemyType1.empty());
  }
}

TEST(MapBounds, RoomBoundsByLevel) {
  const std::pair<int, std::pair<int, int>> cases[] = {
      {1, {8, 8}}, {2, {9, 11}}, {3, {10, 12}}, {4, {10, 14}}};
  for (auto [level, bounds] : cases) EXPECT_EQ(MapBehavior::roomBoundsFor(level), bounds) << level;
}

// A 5 x 5 field of nodes; the centre reaches out to its reveal distance.
TEST(MapReveal, RevealDistanceBySpacing) {
  struct Case {
    float spacing;
    bool cheats;
    std::set<std::pair<int, int>> revealed;
  };
  std::set<std::pair<int, int>> all;
  for (int x = -2; x <= 2; ++x)
    for (int y = -2; y <= 2; ++y) all.insert({x, y});
  const Case cases[] = {
      // On the tutorial's row only the direct neighbours; on a grid the diagonals as well.
      {0.65f,
       false,
       {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}},
      {0.5f,
       false,
       {{0, 0},
        {1, 0},
        {-1, 0},
        {0, 1},
        {0, -1},
        {2, 0},
        {-2, 0},
        {0, 2},
        {0, -2},
        {1, 1},
        {1, -1},
        {-1, 1},
        {-1, -1}}},
      {0.5f, true, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    TestEngine e;
    registerTemplates(*e);
    auto* game = e->scene().createObject("Game Loop")->addComponent<GameLoop>();
    game->enabled = false;
    game->cheatsACTIVE = c.cheats;
    std::vector<std::pair<std::pair<int, int>, NodeBehavior*>> field;
    NodeBehavior* centre = nullptr;
    for (auto cell : all) {
      tw::GameObject* o =
          e->instantiate("Node", {cell.first * c.spacing, cell.second * c.spacing, 0});
      auto* n = o->getComponent<NodeBehavior>();
      n->theGameScript = game;
      field.push_back({cell, n});
      if (cell == std::pair{0, 0}) centre = n;
    }
    e.frames(1);
    centre->checkNearbyNodes();
    e.frames(44);  // 0.73 s: nothing yet
    for (auto& [cell, n] : field) EXPECT_FALSE(n->revealed);
    e.frames(2);
    std::set<std::pair<int, int>> revealed;
    for (auto& [cell, n] : field)
      if (n->revealed) revealed.insert(cell);
    EXPECT_EQ(revealed, c.revealed);
  }
}

// One visit per kind: input is locked for 1.51 s, then the node's content opens.
TEST_F(Map, AVisitLocksInputThenOpensTheNode) {
  struct Case {
    int node;
    const char* kind;
    const char* opens;  // the mode on top afterwards
    int gems;
    bool storedCleared;
  };
  const Case cases[] = {
      {kStartNode, "start", "map", 0, true},      {kEnemyNode, "enemy", "battle", 0, false},
      {kGambleNode, "gamble", "gamble", 0, true}, {kGemNode, "gem", "map", 2, true},
      {kShopNode, "shop", "shop", 0, true},       {kBossNode, "boss", "battle", 0, false},
      {kClearNode, "clear", "map", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<StoredRoom> rooms(std::begin(kLayout), std::end(kLayout));
    rooms[kClearNode].cleared = true;
    rooms[kBossNode].position = {-2, 0};  // within reach, so it can be tapped
    storeRun(2, 2, rooms);
    GameLoop* g = load();
    NodeBehavior* n = node(c.node);
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(n->revealed);
    ASSERT_EQ(n->nodeType, c.kind);
    const int gems = g->gemCount, visited = g->numberOfNodesVisited;

    tap(n);
    EXPECT_TRUE(g->lockedOut);
    seconds(1.45f);
    EXPECT_TRUE(g->lockedOut);
    EXPECT_EQ(g->modes().top(), "travel");
    seconds(0.1f);
    EXPECT_FALSE(g->lockedOut);
    EXPECT_EQ(g->modes().top(), c.opens);
    EXPECT_EQ(g->gemCount - gems, c.gems);
    EXPECT_EQ(g->numberOfNodesVisited, visited + 1);
    EXPECT_TRUE(n->cleared);
    EXPECT_EQ(n->nodeType, "clear");
    EXPECT_EQ(e->save().getBool(keys::saveRoom(c.node, "cleared")), c.storedCleared);
    if (std::string(c.opens) != "map") {
      EXPECT_EQ(g->currentNodeScript.get(), n);
    }
    // The hero has walked onto the node; beside the figure of one that has an enemy on it.
    tw::Vec3 hero = g->overworldMage->transform().position();
    tw::Vec3 at = n->gameObject().transform().position();
    const bool figure = std::string(c.opens) == "battle";
    EXPECT_NEAR(std::fabs(hero.x - at.x), figure ? NodeBehavior::kBesideFigure : 0.0f, 1e-4);
    EXPECT_NEAR(hero.y, at.y - 0.1f, 0.035f);  // the island's bob carries the hero
  }
}

TEST_F(Map, GemNodesPayByLevel) {
  const int want[] = {1, 2, 2, 3};
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    storeRun(2, level, {std::begin(kLayout), std::end(kLayout)});
    GameLoop* g = load();
    const int gems = g->gemCount;
    tap(node(kGemNode));
    seconds(1.6f);
    EXPECT_EQ(g->gemCount - gems, want[level - 1]);
    seconds(0.5f);
    EXPECT_FALSE(node(kGemNode)->gemIcon->activeSelf());  // collected
  }
}

TEST_F(Map, TapsAreRefusedWhileLockedPausedOrAPanelIsOpen) {
  const char* modes[] = {"travel", "pause", "inventory", "shop", "gemStore"};
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    storeRun(2, 2, {std::begin(kLayout), std::end(kLayout)});
    GameLoop* g = load();
    g->modes().open(mode);
    tap(node(kGemNode));
    seconds(1.6f);
    EXPECT_EQ(g->numberOfNodesVisited, 0);
    EXPECT_FALSE(node(kGemNode)->cleared);
  }
  // Hidden nodes never take a tap.
  storeRun(2, 2, {std::begin(kLayout), std::end(kLayout)});
  GameLoop* g = load();
  ASSERT_FALSE(node(kBossNode)->revealed);
  tap(node(kBossNode));
  EXPECT_FALSE(g->lockedOut);
  // The flags alone refuse a tap too, whoever set them.
  g->modes().open("pause");
  node(kGemNode)->onPress();
  EXPECT_FALSE(g->lockedOut);
}

TEST_F(Map, TheTutorialMapStaysAndLaterMapsDragWithTheirLayers) {
  GameLoop* g = load();  // a new game: the tutorial row
  ASSERT_EQ(g->worldLevel, 1);
  drag({2.2f, 1.0f}, {1.2f, 0.5f});
  EXPECT_EQ(map()->mapPosition(), tw::Vec2(0, 0));

  // A field wider and taller than the frame: rooms reach 4 to each side and 2.5 up and down.
  std::vector<StoredRoom> wide(std::begin(kLayout), std::end(kLayout));
  for (tw::Vec2 far : {tw::Vec2{-8, 0}, tw::Vec2{8, 0}, tw::Vec2{0, 5}, tw::Vec2{0, -5}})
    wide.push_back({far, LevelGenerator::kEnemy});
  storeRun(1, 2, wide);
  load();
  MapBehavior* m = map();
  drag({2.2f, 1.0f}, {1.8f, 1.2f});
  EXPECT_FALSE(m->dragging);
  const tw::Vec2 moved = m->mapPosition();
  EXPECT_NEAR(moved.x, -0.4f, 1e-4);
  EXPECT_NEAR(moved.y, 0.2f, 1e-4);
  const tw::ObjectRef* layers[] = {&m->parallax1, &m->parallax2, &m->parallax3,
                                   &m->parallax4, &m->parallax5, &m->parallax6};
  const float factors[] = {0.75f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(*layers[k]);
    tw::Vec3 p = (*layers[k])->transform().position();
    EXPECT_NEAR(p.x, moved.x * factors[k], 1e-4);
    EXPECT_NEAR(p.y, moved.y * factors[k], 1e-4);
  }
  // The nodes move with the map.
  EXPECT_NEAR(node(kGemNode)->gameObject().transform().position().x, 0.5f - 0.4f, 1e-4);

  // Far drags stop where the outermost nodes reach the frame's centre, less the frame's half.
  const float halfW = 1.6f * 16 / 9, halfH = 1.6f;
  drag({-2.2f, -1.0f}, {2.6f, 1.4f});
  drag({-2.2f, -1.0f}, {2.6f, 1.4f});
  EXPECT_NEAR(m->mapPosition().x, 4.0f + MapBehavior::kFieldMargin - halfW, 1e-4);
  EXPECT_NEAR(m->mapPosition().y, 2.5f + MapBehavior::kFieldMargin - halfH, 1e-4);
  EXPECT_NEAR((*layers[0])->transform().position().x, m->mapPosition().x * 0.75f, 1e-4);

  // A field that fits the frame does not move.
  storeRun(1, 2, {std::begin(kLayout), std::end(kLayout)});
  load();
  drag({2.2f, -1.0f}, {1.2f, 0.0f});
  EXPECT_NEAR(map()->mapPosition().y, 0, 1e-4);
}

TEST_F(Map, ARestartRebuildsClearedRoomsAndTheVisitedCount) {
  std::vector<StoredRoom> rooms(std::begin(kLayout), std::end(kLayout));
  rooms[kStartNode].cleared = true;
  rooms[kGemNode].cleared = true;
  rooms[kEnemyNode].cleared = true;
  rooms[kBossNode].position = {-3, 1};
  rooms.push_back({{-2, 1}, LevelGenerator::kEnemy, false});  // reached only from the gamble
  storeRun(3, 2, rooms);
  GameLoop* g = load();
  EXPECT_EQ(g->numberOfNodesVisited, 2);
  for (int n : {kGemNode, kEnemyNode}) {
    EXPECT_EQ(node(n)->nodeType, "clear");
    EXPECT_TRUE(node(n)->cleared);
    EXPECT_TRUE(node(n)->revealed);
  }
  EXPECT_EQ(node(kStartNode)->nodeType, "start");
  EXPECT_FALSE(node(7)->revealed);  // 1.12 from the nearest reached place
  EXPECT_TRUE(node(kClearNode)->revealed);
}

TEST_F(Map, AwayAndBackKeepsRevealedAndClearedNodes) {
  storeRun(2, 2, {std::begin(kLayout), std::end(kLayout)});
  GameLoop* g = load();
  tap(node(kEnemyNode));
  seconds(1.6f);
  ASSERT_TRUE(g->inBattle);
  EXPECT_FALSE(map()->mapActive);
  g->battleWon(false, false);  // what the battle reports when its enemy has fallen
  seconds(0.1f);
  ASSERT_FALSE(g->inBattle);
  EXPECT_TRUE(map()->mapActive);
  EXPECT_EQ(map()->mapPosition(), tw::Vec2(0, 0));
  EXPECT_TRUE(node(kEnemyNode)->cleared);
  for (int n : {kStartNode, kGemNode, kGambleNode, kShopNode, kEnemyNode, kClearNode})
    EXPECT_TRUE(node(n)->revealed) << n;
  EXPECT_FALSE(node(kBossNode)->revealed);
  EXPECT_FALSE(node(kEnemyNode)->theCharacter);  // the beaten figure is gone
}

// The enemies a map shows are stored with its layout: a new map keeps the ones its nodes were
// given, a stored one shows the stored types, and a layout without them (an older save) or
// with a type the game does not know rolls them as it always did.
TEST_F(Map, AReopenedStoredMapKeepsItsEnemies) {
  prefs().setInt("wipeData", 1);
  prefs().setInt("beatFirstBoss", 1);
  prefs().setInt("worldLevel", 2);
  prefs().setInt("currentLevel", 2);
  load();  // a new map, stored with its enemies
  std::vector<std::pair<int, std::string>> made;
  for (tw::GameObject* o : e->scene().findAllWithTag("Node"))
    if (auto* n = o->getComponent<NodeBehavior>(); n && !n->enemyType.empty())
      made.push_back({n->nodeNumber, n->enemyType});
  ASSERT_GE(made.size(), 3u);
  for (int reopen = 0; reopen < 3; ++reopen) {
    load();
    for (const auto& [number, type] : made) EXPECT_EQ(node(number)->enemyType, type) << number;
  }

  storeRun(2, 2, {std::begin(kLayout), std::end(kLayout)});
  e->save().setStrings(keys::saveRoom(kEnemyNode, keys::roomEnemy), {"Golem"});
  e->save().setStrings(keys::saveRoom(kClearNode, keys::roomEnemy), {"Dragon"});
  load();
  EXPECT_EQ(node(kEnemyNode)->enemyType, "Golem");
  EXPECT_NE(node(kClearNode)->enemyType, "Dragon");
  EXPECT_FALSE(node(kClearNode)->enemyType.empty());
}

// The map's dressing keeps clear of the nodes: no decorative island's art reaches into a node
// island or the figure on it.
TEST_F(Map, DecorativeIslandsKeepClearOfTheNodes) {
  for (int world : {1, 3, 8}) {
    SCOPED_TRACE(world);
    storeRun(world, 2, {std::begin(kLayout), std::end(kLayout)});
    load();
    std::vector<tw::SpriteRenderer*> arts;
    for (const char* layer : {"Islands", "Far Islands"})
      if (tw::GameObject* l = e->scene().find(layer))
        for (tw::GameObject* island : l->transform().children())
          if (island->activeInHierarchy())
            if (auto* s = island->getComponentInChildren<tw::SpriteRenderer>()) arts.push_back(s);
    EXPECT_GT(arts.size(), 4u) << "the dressing is kept, not emptied";
    for (tw::GameObject* o : e->scene().findAllWithTag("Node")) {
      const tw::Vec3 p = o->transform().position();
      for (tw::SpriteRenderer* s : arts) {
        const tw::Vec3 q = s->transform().position();
        const tw::Vec2 size = s->size.x > 0 ? s->size : e->assets().spriteSize(s->sprite);
        const tw::Vec2 k = s->transform().lossyScale();
        const float hw = size.x * std::fabs(k.x) * 0.4f, hh = size.y * std::fabs(k.y) * 0.4f;
        const bool apart = q.x + hw <= p.x - MapBehavior::kNodeHalfWidth ||
                           q.x - hw >= p.x + MapBehavior::kNodeHalfWidth ||
                           q.y + hh <= p.y - MapBehavior::kNodeBelow ||
                           q.y - hh >= p.y + MapBehavior::kFigureTop;
        EXPECT_TRUE(apart) << o->name << " and an island at " << q.x << ", " << q.y;
      }
    }
  }
}

// On the tutorial map the chance island's first reveal, asked for by the battle, points at it
// and begins the tutorial step "mapGamble"; without the battle's request it does not.
TEST_F(Map, TheTutorialPointsAtTheChanceIslandWhenTheBattleAsks) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    e->prefs().setInt("mapSaved", 0);
    GameLoop* g = load();  // a new game: start, enemy, gamble, enemy, boss in a row
    ASSERT_EQ(node(2)->nodeType, "gamble");
    ASSERT_FALSE(node(2)->revealed);
    tw::GameObject* hand = e->instantiate("Prefabs/UI/PointerObject");
    g->vsliceInstructions->pointerObject = hand;
    g->theBattleScript->placePointerOnGamble = asked;
    // A plain fight, past both battle lessons: the test ends it before its turns are over, and
    // a lesson's step in a later turn would take the hand back to the fight.
    g->theBattleScript->battleTutorialOngoing = false;
    e->prefs().setInt("Battle2TutorialFinished", 1);
    tap(node(1));
    seconds(1.6f);  // the battle starts
    ASSERT_TRUE(g->inBattle);
    g->battleWon(false, false);  // the battle is won; the node's neighbourhood opens
    seconds(1.8f);
    EXPECT_TRUE(node(2)->revealed);
    const auto& phases = g->vsliceInstructions->phasesBegun;
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "mapGamble"), asked ? 1 : 0);
    EXPECT_FALSE(g->theBattleScript->placePointerOnGamble);
    if (asked) {
      EXPECT_EQ(hand->transform().parent(), &node(2)->gameObject());
      EXPECT_FLOAT_EQ(hand->transform().localPosition.x, 0.02f);
      EXPECT_EQ(hand->transform().localScale, tw::Vec3(1, 1, 1));
    }
  }
}

TEST_F(Map, DragsAreRefusedWhileLockedPausedOrAPanelIsOpen) {
  std::vector<StoredRoom> wide(std::begin(kLayout), std::end(kLayout));
  for (tw::Vec2 far : {tw::Vec2{-8, 0}, tw::Vec2{8, 0}})
    wide.push_back({far, LevelGenerator::kEnemy});
  for (const char* mode : {"travel", "pause", "inventory", "shop", "login"}) {
    SCOPED_TRACE(mode);
    storeRun(2, 2, wide);
    GameLoop* g = load();
    g->modes().open(mode);
    drag({2.2f, 1.0f}, {1.2f, 1.0f});
    EXPECT_EQ(map()->mapPosition(), tw::Vec2(0, 0));
    g->modes().close(mode);
    drag({2.2f, 1.0f}, {1.2f, 1.0f});
    EXPECT_NEAR(map()->mapPosition().x, -1.0f, 1e-4);
  }
}

// The gem store keeps the map where it is and lines every layer up with it.
TEST_F(Map, CameraSetHackKeepsTheMapAndLinesUpTheLayers) {
  storeRun(2, 2, {std::begin(kLayout), std::end(kLayout)});
  load();
  MapBehavior* m = map();
  m->transform().setPosition({0.3f, -0.2f, 0});
  m->parallax1->transform().setPosition({1, 1, 0});
  m->cameraSetHack();
  EXPECT_EQ(m->mapPosition(), tw::Vec2(0.3f, -0.2f));
  EXPECT_NEAR(m->parallax1->transform().position().x, 0.3f * 0.75f, 1e-5);
  EXPECT_NEAR(m->parallax6->transform().position().y, -0.2f * 0.25f, 1e-5);
  EXPECT_FALSE(m->dragging);
}

}  // namespace
