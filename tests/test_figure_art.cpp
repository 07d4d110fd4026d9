// The enemy figures and the node art: every template builds its named parts with art that
// exists and moves in its idle state; every environment has its islands and the node effects.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/Registry.h"
#include "platform/Scene.h"
#include "screens/EnemyTemplates.h"
#include "screens/NodeArt.h"
#include "screens/Screens.h"

namespace {

// Templates are instantiated by path after registerGame has run, and their children are looked up
// by slash-separated names to confirm that each sprite name exists in the engine's assets. A fatal
// check in this helper leaves only the helper, so the calling test goes on to its next part, while
// the same kind of check in a test body ends that test. Motion and self-removal are then observed
// by running frames.
void expectArt(tw::Engine& e, tw::GameObject* o, const std::string& where) {
  ASSERT_NE(o, nullptr) << where;
  auto* s = o->getComponent<tw::SpriteRenderer>();
  ASSERT_NE(s, nullptr) << where;
  EXPECT_TRUE(e.assets().hasSprite(s->sprite)) << where << ": " << s->sprite;
}

}  // namespace

TEST(EnemyFigures, EveryTemplateBuildsItsPartsAndBreathesInIdle) {
  TestEngine e;
  registerGame(*e);
  const auto paths = enemyTemplatePaths();
  ASSERT_EQ(paths.size(), 24u);
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(e->templates().has(path));
    auto* o = e->instantiate(path);
    ASSERT_NE(o, nullptr);
    auto* holder = o->findChild("CharacterHolder");
    ASSERT_NE(holder, nullptr);
    for (const char* part : {"Legs", "Body", "ArmBack", "Head", "ArmFront"})
      expectArt(*e, holder->findChild(part), path + "/" + part);
    const bool worldBoss = path.ends_with("Boss");
    if (worldBoss) expectArt(*e, holder->findChild("Head/Crown"), path + "/Head/Crown");
    // The crown is checked in both directions: a path ending in "Boss" must have one and any other
    // path must not.
    EXPECT_EQ(holder->findChild("Head/Crown") != nullptr, worldBoss);
    // The match is anywhere in the path, so a boss whose path contains this word needs both the
    // eye and the crown.
    if (path.find("Beholder") != std::string::npos)
      expectArt(*e, holder->findChild("Body/Eye"), path + "/Body/Eye");
    auto* anim = holder->getComponent<tw::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->hasState("idle"));
    // Half a breath later the body has risen.
    const float rest = holder->findChild("Body")->transform().localPosition.y;
    e.frames(50);
    EXPECT_EQ(anim->currentState(), "idle");
    // The margin keeps rounding noise in the position from passing as movement.
    EXPECT_GT(holder->findChild("Body")->transform().localPosition.y, rest + 0.005f);
    // Each figure is removed before the next is built, so they do not pile up in the scene.
    e->scene().destroy(o);
  }
}

TEST(NodeArt, EveryEnvironmentHasABossIslandAndThreeVariants) {
  TestEngine e;
  for (int env = 0; env < 8; ++env) {
    const auto sprites = fillNodeSprites(env);
    // The size check is fatal because the next line indexes the first element, which would be
    // invalid on an empty list.
    ASSERT_EQ(sprites.size(), 4u) << env;
    EXPECT_TRUE(sprites[0].ends_with("_boss")) << env;
    for (const auto& s : sprites) EXPECT_TRUE(e->assets().hasSprite(s)) << s;
  }
  EXPECT_EQ(fillNodeSprites(9), fillNodeSprites(0));  // out of range: logged, sky meadows
  for (const char* s : {kMarkUnknown, kMarkGem, kMarkGamble, kMarkShop, kMarkHeal, kRevealSpark})
    EXPECT_TRUE(e->assets().hasSprite(s)) << s;
}

TEST(NodeArt, TransitionPlaysItsBurstAndRemovesItself) {
  TestEngine e;
  registerGame(*e);
  auto* o = e->instantiate(kNodeTransitionTemplate);
  ASSERT_NE(o, nullptr);
  // The object removes itself later, so its end is watched through this reference and o is not
  // used after the particle check.
  tw::ObjectRef alive = o;
  expectArt(*e, o->findChild("Swirl"), "Swirl");
  e.frames(6);
  EXPECT_FALSE(o->getComponent<tw::ParticleEmitter>()->particles.empty());
  // Together with the 6 frames above this makes 96 frames, or 1.6 s at 60 frames a second, by
  // which time the transition must be gone.
  e.frames(90);
  EXPECT_FALSE(alive);
}
