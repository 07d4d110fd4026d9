// The map's backdrop: scatter grid, island sets per environment and the overworld colour grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "TestEngine.h"
#include "core/GameLoop.h"
#include "map/CloudGenerator.h"
#include "map/IslandGenerator.h"
#include "map/OverworldColorGrader.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "platform/Scene.h"

namespace {

// Checks the grid's side for each amount, then maps every returned point back to the cell it lies
// in. The side need not be the smallest that fits: 9 points get a 4 by 4 grid, so 16 points come
// back and only the first 9 are examined.
TEST(ScatterGrid, OnePointPerCellNearItsCentre) {
  struct Case {
    int amount, n;
  };
  tw::Random rng(7);
  for (Case c : {Case{5, 3}, Case{4, 2}, Case{9, 4}}) {
    EXPECT_EQ(scatterGridSize(c.amount), c.n) << c.amount;
    const float wr = 4, hr = 2;
    const tw::Vec3 origin{1, -0.5f, 0};
    auto pts = scatterGrid(c.amount, origin, wr, hr, 0.5f, rng);
    ASSERT_EQ(int(pts.size()), c.n * c.n);
    // The rectangle reaches wr and hr to either side of the origin, hence the factor 2. With n = 3
    // and wr = 4, x runs from -3 to 5 in cells about 2.67 wide.
    const float w = 2 * wr / c.n, h = 2 * hr / c.n;
    std::vector<int> used(std::size_t(c.n * c.n), 0);
    for (int k = 0; k < c.amount; ++k) {
      int i = int(std::floor((pts[k].x - (origin.x - wr)) / w));
      int j = int(std::floor((pts[k].y - (origin.y - hr)) / h));
      // A point exactly on the far edge would floor to n, one past the last cell, and rounding at
      // the near edge could give -1. Clamping keeps the index into used valid.
      i = std::clamp(i, 0, c.n - 1);
      j = std::clamp(j, 0, c.n - 1);
      float cx = origin.x - wr + w * i + w / 2, cy = origin.y - hr + h * j + h / 2;
      // The cell was computed from the point itself, so this bound can only fail for a point
      // outside the whole rectangle. Sharing of cells is caught by the counts below.
      EXPECT_LE(std::abs(pts[k].x - cx), w / 2 + 1e-4f) << c.amount << " point " << k;
      EXPECT_LE(std::abs(pts[k].y - cy), h / 2 + 1e-4f) << c.amount << " point " << k;
      ++used[std::size_t(i * c.n + j)];
    }
    EXPECT_EQ(std::count(used.begin(), used.end(), 1), c.amount) << c.amount;
    EXPECT_EQ(*std::max_element(used.begin(), used.end()), 1) << c.amount;
  }
}

TEST(ScatterGrid, ShuffleSwapsOnlyWithEarlierPoints) {
  // Swapping each point with one strictly before it is a permutation that leaves no point in
  // its own place.
  tw::Random rng(3);
  for (int round = 0; round < 50; ++round) {
    std::vector<tw::Vec3> pts;
    // x carries the point's original index, so after the shuffle it tells where each point came
    // from.
    for (int k = 0; k < 9; ++k) pts.push_back({float(k), 0, 0});
    shuffleBackward(pts, rng);
    std::vector<int> seen;
    for (int k = 0; k < 9; ++k) {
      EXPECT_NE(int(pts[k].x), k) << "round " << round;
      seen.push_back(int(pts[k].x));
    }
    // Sorted, the indices must be exactly 0 to 8, which rules out a lost or duplicated point.
    std::sort(seen.begin(), seen.end());
    std::vector<int> all(9);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(seen, all);
  }
}

// A scene with optional "Game Loop", the island/cloud templates and one layer of each.
struct World : ::testing::Test {
  TestEngine te{11};
  tw::Scene& scene() { return te->scene(); }

  void SetUp() override {
    // Builds a template factory. The renderer sits on a child named "Sprite" while the animator,
    // with one clip named after the object, sits on the object itself.
    auto thing = [](const char* name) {
      return [name](tw::Engine& e, tw::GameObject* parent) {
        auto* o = e.scene().createObject(name, parent);
        e.scene().createObject("Sprite", o)->addComponent<tw::SpriteRenderer>();
        auto* a = o->addComponent<tw::Animator>();
        a->addClip({name, 1, true, {}, {}});
        return o;
      };
    };
    te->templates().add("T/Island", thing("IslandAnimation"));
    te->templates().add("T/Cloud", thing("CloudAnimation"));
  }

  GameLoop* gameLoop(int env, int mapColor) {
    auto* g = scene().createObject("Game Loop")->addComponent<GameLoop>();
    // Disabled, the loop serves these tests only as a holder of the two numbers set below.
    g->enabled = false;
    g->environmentNumber = env;
    g->mapColor = mapColor;
    return g;
  }

  IslandGenerator* islands(tw::GameObject* parent = nullptr) {
    auto* g = scene().createObject("Islands", parent)->addComponent<IslandGenerator>();
    g->island = "T/Island";
    // Eight sets, each with one sprite named after its index, so an island's sprite reveals which
    // set was used.
    for (int env = 0; env < 8; ++env)
      g->worldSprites.push_back({"look", {"isle" + std::to_string(env)}});
    return g;
  }

  CloudGenerator* clouds() {
    auto* g = scene().createObject("Clouds")->addComponent<CloudGenerator>();
    g->cloud = "T/Cloud";
    // With a single sprite to choose from, the expected result does not depend on a random pick.
    g->cloudSprites = {"puff"};
    g->layerNumber = 4;
    g->scale = 0.7f;
    return g;
  }
};

TEST_F(World, IslandSetFollowsEnvironmentCappedAtSeven) {
  struct Case {
    int env, world;
  };
  for (Case c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, 7}, Case{12, 7}}) {
    auto* loop = gameLoop(c.env, 0);
    auto* gen = islands();
    // Called before the layer's first frame, as the map does while the screen starts.
    gen->CreateIslands();
    EXPECT_EQ(gen->world, c.world) << c.env;
    ASSERT_EQ(gen->islandRenderers.size(), 5u);
    for (auto& r : gen->islandRenderers) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->sprite, "isle" + std::to_string(c.world));
    }
    // Both objects go, and a frame passes, before the next case adds its own "Game Loop"; the
    // generator is never handed a loop, so a leftover one could be picked up instead.
    scene().destroy(&loop->gameObject());
    scene().destroy(&gen->gameObject());
    te.frames(1);
  }
}

TEST_F(World, WithoutGameLoopIslandsUseWorldZero) {
  auto* gen = islands();
  // Starts from a valid but wrong set, so the 0 expected below must come from CreateIslands and
  // not from a default.
  gen->world = 5;
  gen->CreateIslands();
  EXPECT_EQ(gen->world, 0);
  EXPECT_EQ(gen->islandRenderers[0]->sprite, "isle0");
}

TEST_F(World, DestroyIslandsRemovesEveryChild) {
  gameLoop(2, 0);
  auto* gen = islands();
  te.frames(1);
  gen->CreateIslands();
  // A frame has already run before the explicit call, so five children also shows that the islands
  // were not doubled.
  EXPECT_EQ(gen->gameObject().transform().children().size(), 5u);
  gen->DestroyIslands();
  te.frames(1);
  EXPECT_TRUE(gen->gameObject().transform().children().empty());
  for (auto& r : gen->islandRenderers) EXPECT_FALSE(r);
}

TEST_F(World, CloudsAreMadeOnceWithLayerOrderAndScale) {
  auto* gen = clouds();
  // Nothing calls the generator directly: the clouds must appear from running frames, and the
  // second frame must not add another five.
  te.frames(2);
  ASSERT_EQ(gen->cloudRenderers.size(), 5u);
  for (auto& r : gen->cloudRenderers) {
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sprite, "puff");
    EXPECT_EQ(r->sortingOrder, 4);
  }
  EXPECT_EQ(gen->gameObject().transform().children().size(), 5u);
  EXPECT_FLOAT_EQ(gen->transform().localScale.x, 0.7f);
}

struct Grading : World {
  OverworldColorGrader* grader = nullptr;
  CloudGenerator* cloudGen = nullptr;
  IslandGenerator* islandGen = nullptr;
  tw::SpriteRenderer *top, *bottom, *light, *plain;

  // Red identifies the table entry and green the field, so a colour taken from the wrong grade or
  // the wrong field cannot compare equal.
  OverworldColorGrade grade(std::uint8_t shade) {
    OverworldColorGrade g;
    g.gradeTop = {shade, 1, 0, 255};
    g.gradeTopMat = true;
    g.gradeBottom = {shade, 2, 0, 255};
    g.bgLightTint = {shade, 3, 0, 255};
    g.bgLightMat = true;
    g.bgTint = {shade, 4, 0, 255};
    g.cloudTint = {shade, 5, 0, 255};
    return g;
  }

  void build(GameLoop* loop) {
    auto sprite = [&](const char* name) {
      auto* o = scene().createObject(name);
      return o->addComponent<tw::SpriteRenderer>();
    };
    top = sprite("Top");
    bottom = sprite("Bottom");
    light = sprite("Light");
    plain = sprite("Plain");
    cloudGen = clouds();
    islandGen = islands();
    // Islands are made by hand here, so their renderers exist before the grader's first frame; the
    // clouds are left to the frames the test runs.
    islandGen->CreateIslands();
    grader = scene().createObject("Grader")->addComponent<OverworldColorGrader>();
    grader->script = loop ? &loop->gameObject() : nullptr;
    grader->gradientTop = &top->gameObject();
    grader->gradientBottom = &bottom->gameObject();
    grader->gradientBG = &light->gameObject();
    grader->bg = &plain->gameObject();
    grader->cloudGen = cloudGen;
    grader->islandGen = islandGen;
    grader->grades = {grade(10), grade(20), grade(30)};
  }
};

TEST_F(Grading, AppliesTheGameLoopsGradeToEverything) {
  build(gameLoop(0, 2));
  te.frames(2);
  EXPECT_TRUE(grader->gradeSet);
  EXPECT_EQ(grader->grade, 2);
  // mapColor 2 selects the third entry of the table, the one built with shade 30.
  const OverworldColorGrade g = grade(30);
  EXPECT_EQ(top->color, g.gradeTop);
  EXPECT_TRUE(top->additive);
  // grade() sets no material flag for the bottom gradient, so it has to stay non-additive.
  EXPECT_EQ(bottom->color, g.gradeBottom);
  EXPECT_FALSE(bottom->additive);
  EXPECT_EQ(light->color, g.bgLightTint);
  EXPECT_TRUE(light->additive);
  // The plain background shares the clouds' tint; bgTint, despite its name, colours the islands.
  EXPECT_EQ(plain->color, g.cloudTint);
  for (auto& r : cloudGen->cloudRenderers) EXPECT_EQ(r->color, g.cloudTint);
  for (auto& r : islandGen->islandRenderers) EXPECT_EQ(r->color, g.bgTint);
}

TEST_F(Grading, OutOfRangeOrMissingGradeFallsBackToZero) {
  // Index 7 lies beyond the three grades, and the null stands for a grader without a script. The
  // loop object is created once, when this list is evaluated, so clearing the scene after the
  // first pass leaves the second with no loop at all.
  for (GameLoop* loop : {gameLoop(0, 7), static_cast<GameLoop*>(nullptr)}) {
    build(loop);
    te.frames(2);
    EXPECT_EQ(grader->grade, 0);
    EXPECT_EQ(top->color, grade(10).gradeTop);
    scene().clearAll();
    te.frames(1);
  }
}

TEST_F(Grading, GradeIsAppliedOnceAndRandomGradePicksFromTheTable) {
  build(gameLoop(0, 1));
  te.frames(2);
  // A marker colour found in no grade: if the grader applied its grade again on a later frame, the
  // marker would be replaced by {20, 1, 0, 255}.
  top->color = {1, 1, 1, 1};
  te.frames(2);
  EXPECT_EQ(top->color, (tw::Color{1, 1, 1, 1}));
  for (int k = 0; k < 10; ++k) {
    grader->RandomGrade();
    ASSERT_GE(grader->grade, 0);
    ASSERT_LT(grader->grade, 3);
    // No frame runs after RandomGrade, so it must recolour at once, even though a grade was
    // already applied. Grade 2, for example, gives shade 10 * 3 = 30.
    EXPECT_EQ(top->color, grade(std::uint8_t(10 * (grader->grade + 1))).gradeTop);
  }
}

}  // namespace
