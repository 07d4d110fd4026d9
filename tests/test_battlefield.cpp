// The battle's backdrop: variants within their range, a grade for every map colour, the
// weather of each world, and art for every frame the parameters can pick.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestEngine.h"
#include "battle/BattlefieldArtFrames.h"
#include "battle/BattlefieldColorGrade.h"
#include "battle/BattlefieldHost.h"
#include "battle/BattlefieldParticles.h"
#include "battle/BattlefieldRandomizer.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "screens/BattlefieldBackdrop.h"

namespace {

// Stands in for the run: its world, grade and boss flag are set by the test.
class FakeRun : public tw::Component, public BattlefieldHost {
 public:
  // Read when the backdrop dresses itself, so a test sets these before calling RandomBG or running
  // the first frames.
  int env = 0, grade = 0;
  bool boss = false;
  // The Component:: qualifier is needed: an unqualified call would find this override again and
  // never return.
  tw::GameObject& gameObject() const override { return Component::gameObject(); }
  int environment() const override { return env; }
  int colorGrade() const override { return grade; }
  bool bossNode() const override { return boss; }
};

// A backdrop built on its own, without a game loop, hero or enemy. The fake run stands under the
// name Game Loop before the backdrop is built, and the tests steer the backdrop through it.
struct Battlefield : ::testing::Test {
  TestEngine te{5, {}, true};  // with the developer keys
  FakeRun* run = nullptr;
  BattlefieldLayer layer;

  // No frame runs here, so a test can still choose the run's grade before the backdrop first reads
  // it in te.frames.
  void SetUp() override {
    run = te->scene().createObject("Game Loop")->addComponent<FakeRun>();
    layer = buildBattlefield(*te, nullptr, nullptr);
    layer.battleBG->setActive(true);
  }
  template <class T>
  T* holderPart() {
    return layer.battleArtHolder->getComponent<T>();
  }
  // Name of the sprite the piece shows right now. The piece must exist under battleBG, as neither
  // lookup is checked for null.
  std::string art(const char* piece) {
    return layer.battleBG->findChild(piece)->getComponent<tw::SpriteRenderer>()->sprite;
  }
  // Children already marked destroyed are skipped, so weather replaced by a later RandomBG in the
  // same frame is not counted twice.
  int liveWeather() {
    int n = 0;
    for (auto* c : layer.battleArtHolder->findChild("Particles")->transform().children())
      if (!c->destroyed()) ++n;
    return n;
  }
};

// The sets collect what 200 rolls produce. Comparing with exactly {1, 2} fails both on a variant
// that never comes up and on one outside the range.
TEST_F(Battlefield, RandomBGPicksVariantsOneOrTwoAndEachMirror) {
  auto* r = holderPart<BattlefieldRandomizer>();
  std::set<int> variants[4];
  std::set<bool> flips[4];
  for (int i = 0; i < 200; ++i) {
    r->RandomBG();
    // Both arrays list the layers in the same order, so index k means the same layer in variants
    // and flips: 0 is layer2, 1 layer3, 2 the clouds and 3 the ground.
    const int v[4] = {r->layer2Variant, r->layer3Variant, r->cloudsVariant, r->groundVariant};
    const bool f[4] = {r->layer2Flipped, r->layer3Flipped, r->cloudsFlipped, r->groundFlipped};
    for (int k = 0; k < 4; ++k) {
      variants[k].insert(v[k]);
      flips[k].insert(f[k]);
    }
    // The animators carry the draw, and the art follows them in the same frame.
    EXPECT_EQ(r->layer2Anim->getInteger("Layer2"), r->layer2Variant);
    EXPECT_EQ(r->groundAnim->getInteger("Ground"), r->groundVariant);
    // The middle number is the world, 0 here because the run's env is left at its default, so a
    // roll of 2 must show battlefield/layer2_0_2.
    EXPECT_EQ(art("Layer2"), "battlefield/layer2_0_" + std::to_string(r->layer2Variant));
    EXPECT_EQ(layer.battleBG->findChild("Ground")->getComponent<tw::SpriteRenderer>()->flipX,
              r->groundFlipped);
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(variants[k], (std::set<int>{1, 2})) << "layer " << k;
    EXPECT_EQ(flips[k].size(), 2u) << "layer " << k;
  }
}

TEST_F(Battlefield, WorldAndBossCarpetComeFromTheRun) {
  auto* r = holderPart<BattlefieldRandomizer>();
  run->env = 5;
  run->boss = true;
  r->RandomBG();
  EXPECT_EQ(r->world, 5);
  for (const char* piece : {"Layer2", "Layer3", "Ground", "Carpet"})
    EXPECT_EQ(layer.battleBG->findChild(piece)->getComponent<tw::Animator>()->getInteger("World"),
              5)
        << piece;
  EXPECT_EQ(art("Carpet"), "battlefield/carpet_5_boss");
  // The flag alone changes nothing on screen; the carpet loses its _boss art at the next RandomBG.
  run->boss = false;
  r->RandomBG();
  EXPECT_EQ(art("Carpet"), "battlefield/carpet_5");
}

TEST_F(Battlefield, WithoutACarpetTheRestIsStillDressed) {
  auto* r = holderPart<BattlefieldRandomizer>();
  r->carpet = nullptr;
  run->env = 3;
  r->RandomBG();
  EXPECT_EQ(r->world, 3);
  // A find from the back limited to position 0 is a prefix test: the world must be 3, while the
  // rolled variant after it may be either one.
  EXPECT_EQ(art("Ground").rfind("battlefield/ground_3_", 0), 0u) << art("Ground");
}

TEST_F(Battlefield, WorldsZeroAndOneHaveNoWeatherTheOthersTheirOwn) {
  const char* expected[8] = {"none", "none",   "grass",  "snow",
                             "lava", "autumn", "desert", "crystal"};
  auto* r = holderPart<BattlefieldRandomizer>();
  auto* p = holderPart<BattlefieldParticles>();
  // All worlds run in one scene, so the count of 1 from world 3 on also proves that the previous
  // world's weather was taken away.
  for (int world = 0; world < 8; ++world) {
    run->env = world;
    r->RandomBG();
    EXPECT_EQ(p->weather, expected[world]) << "world " << world;
    EXPECT_EQ(liveWeather(), world < 2 ? 0 : 1) << "world " << world;
    if (world >= 2) {
      // The weather is already falling when the fight's first frame is drawn.
      auto* emitter = layer.battleArtHolder->findChild("Particles")
                          ->getComponentInChildren<tw::ParticleEmitter>();
      ASSERT_NE(emitter, nullptr);
      EXPECT_GT(emitter->particles.size(), 10u) << "world " << world;
    }
  }
}

TEST_F(Battlefield, EveryMapColourHasItsOwnGrade) {
  auto* g = holderPart<BattlefieldColorGrade>();
  // Stops the test here if the list is short, because the loop below indexes it up to 6 without a
  // check.
  ASSERT_GE(g->grades.size(), 7u);  // mapColor runs 0 to 6
  std::set<std::string> looks;
  for (int c = 0; c <= 6; ++c) {
    g->SetColorGrade(c);
    EXPECT_EQ(g->appliedGrade, c);
    const ColorGrade& grade = g->grades[std::size_t(c)];
    auto sprite = [&](const char* piece) {
      return layer.battleBG->findChild(piece)->getComponent<tw::SpriteRenderer>();
    };
    EXPECT_EQ(sprite("Sky Gradient Top")->color, grade.gradeTop);
    EXPECT_EQ(sprite("Sky Gradient Bottom")->color, grade.gradeBottom);
    EXPECT_EQ(sprite("Sky")->sprite, grade.sky);
    EXPECT_EQ(sprite("Sky")->color, grade.skyTint);
    EXPECT_EQ(sprite("Clouds")->color, grade.cloudTint);
    EXPECT_EQ(sprite("Layer3")->color, grade.bgTint);
    // The grade stores a number and the sprite name is built from it, so a lightAnimation of 2
    // must show battlefield/light_2.
    EXPECT_EQ(sprite("Light")->sprite, "battlefield/light_" + std::to_string(grade.lightAnimation));
    // Only the top sky colour goes into the key, so two grades that differ merely in their bottom
    // colour, tint or light still count as one look.
    looks.insert(std::to_string(grade.gradeTop.r) + "," + std::to_string(grade.gradeTop.g) + "," +
                 std::to_string(grade.gradeTop.b));
  }
  EXPECT_EQ(looks.size(), 7u) << "two map colours share one sky";
}

TEST_F(Battlefield, TheScreenGradeIsDrawnAndABadOneFallsBackToTheFirst) {
  // The grade is set on the run and SetColorGrade is never called here, so the frames themselves
  // must fetch and apply it.
  run->grade = 4;
  te.frames(2);
  auto* g = holderPart<BattlefieldColorGrade>();
  EXPECT_TRUE(g->gradeSet);
  EXPECT_EQ(g->appliedGrade, 4);

  // A second engine gives a backdrop that has applied no grade yet. With seven grades, 99 wrapped
  // round would give 1, so the expected 0 shows a fallback and not a wrap.
  TestEngine other{6};
  other->scene().createObject("Game Loop")->addComponent<FakeRun>()->grade = 99;
  auto bad = buildBattlefield(*other, nullptr, nullptr);
  bad.battleBG->setActive(true);
  other.frames(2);
  EXPECT_EQ(bad.battleArtHolder->getComponent<BattlefieldColorGrade>()->appliedGrade, 0);
}

TEST_F(Battlefield, DeveloperKeyRerollsAndStepsTheGrade) {
  run->grade = 6;
  te.frames(2);
  auto* g = holderPart<BattlefieldColorGrade>();
  // The wrap below means something only if the backdrop has really taken the last grade first.
  ASSERT_EQ(g->grade, 6);
  te->input().keyDown("r");
  te.frames(1);
  EXPECT_EQ(g->grade, 0);  // wraps after the last
  EXPECT_EQ(g->appliedGrade, 0);
}

TEST_F(Battlefield, EveryFrameTheParametersCanPickHasArt) {
  tw::Assets& assets = te->assets();
  for (int w = 0; w < 8; ++w) {
    // Variants count from 1, as RandomBG rolls them, while worlds count from 0: the last ground
    // checked is battlefield/ground_7_2.
    for (int v = 1; v <= 2; ++v)
      for (const char* band : {"layer2", "layer3", "ground"}) {
        std::string name =
            std::string("battlefield/") + band + "_" + std::to_string(w) + "_" + std::to_string(v);
        EXPECT_TRUE(assets.hasSprite(name)) << name;
      }
    for (const char* suffix : {"", "_boss"}) {
      std::string name = "battlefield/carpet_" + std::to_string(w) + suffix;
      EXPECT_TRUE(assets.hasSprite(name)) << name;
    }
  }
  for (int l = 0; l < 4; ++l)
    for (const char* piece : {"light", "fglight"}) {
      std::string name = std::string("battlefield/") + piece + "_" + std::to_string(l);
      EXPECT_TRUE(assets.hasSprite(name)) << name;
    }
  for (const ColorGrade& g : battlefieldGrades()) EXPECT_TRUE(assets.hasSprite(g.sky)) << g.sky;
}

}  // namespace
