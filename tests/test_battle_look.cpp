// The battle's look: the two-stage health bars and their perks, the flying damage numbers,
// the banners and impacts, and the fighters' battle states.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "battle/HealthBarBehavior.h"
#include "battle/damageCalloutBehavior.h"
#include "loot/LootHost.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/ModeStack.h"
#include "platform/Scene.h"
#include "screens/BattleEffectTemplates.h"
#include "screens/Build.h"
#include "screens/EnemyTemplates.h"
#include "screens/MageFigure.h"
#include "screens/Screens.h"

namespace {

// The run's worn gear, as the bars' perks see it.
class FakeRun : public tw::Component, public LootHost {
 public:
  // The slots start with plain values and no perk of interest; a test writes the prefix it needs
  // into the slot it wants.
  item head{"head", 1, 1, 0, 0, 0, "no"}, body{"body", 1, 1, 0, 0, 0, "no"},
      weapon{"weapon", 1, 1, 0, 0, 0, "no"}, book{"book", 1, 1, 0, 0, 0, "no"};
  std::vector<item> inventory;
  int gems = 0;
  tw::ModeStack stack;
  tw::ModeStack& modes() override { return stack; }
  // The perks test reads perkActive on these members after the bar has set it, so what is handed
  // out has to refer to the members themselves. With copies the wake-up would be lost.
  RunItems runItems() override { return {inventory, head, body, weapon, book, gems}; }
  int current = 1, max = 1, power = 1, powerRaw = 1, healthRaw = 1;
  RunStats runStats() override { return {current, max, power, powerRaw, healthRaw, 1, 1}; }
  // From here on the interface is filled with empty, false or null answers, apart from the gem
  // count; the bars' perks need only the worn items.
  void calculateStats() override {}
  void saveStats() override {}
  std::string pickItemClass(bool) override { return "head"; }
  void gambleClosed(bool) override {}
  void shopClosed() override {}
  void inventoryButtonPressed() override {}
  void showNewItemBadge(bool) override {}
  tw::GameObject* pauseButton() override { return nullptr; }
  void increaseGems(int amount) override { gems += amount; }
  AudioManager* audio() override { return nullptr; }
  bool battleWaitsForVideo() const override { return false; }
  void reviveFromVideo() override {}
  tw::Vec2 loginScreenPosition() const override { return {}; }
  bool storeButtonLocked() const override { return false; }
  // Answers the interface's gameObject with the component's own object. The qualified name is
  // needed, because a plain gameObject() here would call this same override without end.
  tw::GameObject& gameObject() const override { return Component::gameObject(); }
};

// Assembles a bar by hand with the three parts it drives: the front fill, the slower back fill and
// the text. The object's name matters, since it decides which perk a hit wakes. The scene owns the
// bar, so the pointer is good only while the engine lives. The callers run one frame before setUp.
HealthBarBehavior* makeBar(tw::Engine& e, const std::string& name) {
  auto* o = build::object(e, name);
  auto* bar = o->addComponent<HealthBarBehavior>();
  bar->fill = build::object(e, "Fill", {}, o);
  bar->tempFill = build::object(e, "TempFill", {}, o);
  bar->myText = build::label(build::object(e, "Text", {}, o), "", 0.1f, "UI");
  return bar;
}

}  // namespace

TEST(HealthBar, DamageDropsTheFrontBarFirstAndTheBackBarCatchesUp) {
  TestEngine e;
  HealthBarBehavior* bar = makeBar(*e, "HealthBar");
  e.frames(1);
  // setUp shows its value at once, with no frame in between; only damaged and healed move the
  // fills over time.
  bar->setUp(20, 20);
  EXPECT_FLOAT_EQ(bar->fillShown(), 1);
  bar->damaged(5, 20);
  EXPECT_EQ(bar->myText->text, "5 / 20");
  // 5 / 20 is a fill of 0.25. After 10 frames, a sixth of a second, the front fill has arrived and
  // the back one is still above 0.4; after 24 frames, 0.4 s, both are there.
  e.frames(10);  // the front bar is there, the back bar is still on its way
  EXPECT_NEAR(bar->fillShown(), 0.25f, 1e-4);
  EXPECT_GT(bar->tempFillShown(), 0.4f);
  e.frames(14);
  EXPECT_NEAR(bar->tempFillShown(), 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(bar->targetScale(), 0.25f);

  // 30 / 20 would be 1.5, so the fills stop at 1 while the text keeps the real numbers.
  bar->healed(30, 20);  // never drawn past full
  e.frames(15);
  EXPECT_FLOAT_EQ(bar->fillShown(), 1);
  EXPECT_FLOAT_EQ(bar->tempFillShown(), 1);
  EXPECT_EQ(bar->myText->text, "30 / 20");
  // A maximum of 0 must give an empty bar and not 0 / 0, whose NaN would fail this comparison.
  bar->setUp(0, 0);
  EXPECT_FLOAT_EQ(bar->fillShown(), 0);
}

TEST(HealthBar, ShownDamageWakesFighterOnTheHerosBarAndRamperOnTheEnemys) {
  struct Case {
    const char* bar;
    const char* wakes;
    const char* sleeps;
  };
  for (const Case c :
       {Case{"HealthBar", "Fighter", "Ramper"}, Case{"EnemyHealthBar", "Ramper", "Fighter"}}) {
    SCOPED_TRACE(c.bar);
    TestEngine e;
    // The bar is given no pointer to the run and has to find it in the scene, so the run is made
    // before the bar gets its first frame.
    auto* run = build::object(*e, "Game Loop")->addComponent<FakeRun>();
    // Two slots carry the perk that should wake, which shows that the search doesn't stop at the
    // first match. The slot between them carries the other bar's perk and must stay asleep.
    run->head.prefix = c.wakes;
    run->body.prefix = c.sleeps;
    run->weapon.prefix = c.wakes;
    HealthBarBehavior* bar = makeBar(*e, c.bar);
    e.frames(1);
    bar->setUp(10, 10);
    bar->damaged(10, 10);  // a hit for 0 still counts
    EXPECT_TRUE(run->head.perkActive);
    EXPECT_FALSE(run->body.perkActive);
    EXPECT_TRUE(run->weapon.perkActive);
    // Cleared by hand, or the check after the heal would still see the flag that the hit set.
    run->head.perkActive = run->weapon.perkActive = false;
    bar->healed(10, 10);
    EXPECT_FALSE(run->head.perkActive);
  }
}

TEST(DamageCallout, RisesSlowsFallsAtMostSixPerSecondAndIsGoneAfterTwoSeconds) {
  TestEngine e;
  registerGame(*e);
  tw::GameObject* o = e->instantiate(kDamageCalloutTemplate);
  ASSERT_NE(o, nullptr);
  // The callout destroys itself later in the test. This reference then reads null, where the raw
  // pointer would dangle.
  tw::ObjectRef alive = o;
  auto* c = o->getComponent<damageCalloutBehavior>();
  c->setup(12, {1, -0.65f, 0}, {230, 40, 40, 255}, false);
  EXPECT_EQ(c->myText->text, "12");
  EXPECT_EQ(c->myText->color.r, 230);
  e.frames(1);
  EXPECT_LE(std::abs(c->horizSpeed), 1.25f);
  // Taken after the first frame, so the loop below measures exactly 100 frames of flight.
  float y = o->transform().position().y, x = o->transform().position().x;
  float top = y;
  float fastestFall = 0;
  for (int f = 0; f < 100; ++f) {
    e.frames(1);
    const float ny = o->transform().position().y;
    top = std::max(top, ny);
    // The drop in one frame times 60 is the speed per second. With 5.5 up and 10 down, the number
    // turns after 0.55 s and would reach 6 downward at 1.15 s. The loop lasts 1.67 s, long enough
    // for an uncapped fall to pass 11 and be caught.
    fastestFall = std::max(fastestFall, (y - ny) * 60);
    y = ny;
  }
  EXPECT_GT(top, -0.65f + 1.2f);  // 5.5 up against 10 down: about 1.5 high
  EXPECT_LT(y, top - 1.0f);
  EXPECT_LE(fastestFall, 6.0f + 1e-3f);
  // The sideways speed stays constant and is subtracted, so a positive horizSpeed drifts to the
  // left.
  EXPECT_NEAR(o->transform().position().x, x - c->horizSpeed * 100 / 60.0f, 1e-3f);
  // 1 + 100 + 20 frames make 121, just past two seconds.
  e.frames(20);  // 2 s after setup
  EXPECT_EQ(alive.get(), nullptr);

  // A crit's number is drawn bigger.
  tw::GameObject* crit = e->instantiate(kDamageCalloutTemplate);
  crit->getComponent<damageCalloutBehavior>()->setup(24, {}, {230, 40, 40, 255}, true);
  EXPECT_GT(crit->transform().localScale.x, 1.0f);
}

TEST(BattleEffects, BannersAndImpactsPlayTheirStatesWithArtThatExists) {
  TestEngine e;
  registerGame(*e);
  struct Case {
    const char* path;
    std::string state;
  };
  std::vector<Case> cases = {{kWinBannerTemplate, "PlayerWin"}, {kWinBannerTemplate, "EnemyWin"}};
  for (const auto& look : impactLooks()) cases.push_back({kImpactTemplate, look.state});
  // Two banner states and at least two impacts. Without this an empty impactLooks would leave the
  // impacts untested and the test green.
  ASSERT_GE(cases.size(), 4u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    tw::GameObject* o = e->instantiate(c.path, {0.5f, -0.4f, 0});
    ASSERT_NE(o, nullptr);
    auto* anim = o->getComponent<tw::Animator>();
    ASSERT_TRUE(anim && anim->hasState(c.state));
    anim->play(c.state);
    // A case has either the ribbon or the burst, so the piece that isn't found is skipped here and
    // in the later loop.
    e.frames(6);
    // A tenth of a second in, the flash (or the ribbon) is up and big.
    for (tw::GameObject* piece : {o->findChild("Ribbon"), o->findChild("Centre/Burst")}) {
      if (piece) {
        EXPECT_GT(piece->transform().localScale.x, 0.5f) << piece->name;
      }
    }
    e.frames(24);
    int drawn = 0;
    std::size_t particles = 0;
    for (tw::GameObject* child :
         {o->findChild("Ribbon"), o->findChild("Centre/Burst"), o->findChild("Centre/Ring")})
      if (child)
        if (auto* s = child->getComponent<tw::SpriteRenderer>()) {
          EXPECT_TRUE(e->assets().hasSprite(s->sprite)) << s->sprite;
          ++drawn;
        }
    // This counts particles in the whole scene, not just under the effect. That is why the effect
    // is destroyed and a frame is run at the end of each pass: leftovers would be credited to the
    // next case.
    for (auto* p : e->scene().findComponents<tw::ParticleEmitter>())
      particles += p->particles.size();
    // Guards the null checks above, which would let an effect with none of the named pieces
    // through.
    EXPECT_GT(drawn, 0);
    EXPECT_GT(particles, 0u);
    e->scene().destroy(o);
    e.frames(1);
  }
  // The banner shows the leader's own ribbon.
  tw::GameObject* b = e->instantiate(kWinBannerTemplate);
  b->getComponent<tw::Animator>()->play("EnemyWin");
  e.frames(2);
  EXPECT_EQ(b->findChild("Ribbon")->getComponent<tw::SpriteRenderer>()->sprite,
            "battle/banner_enemy");
}

TEST(BattleStates, EveryFighterPlaysItsStatesAndComesBackToRest) {
  TestEngine e;
  registerGame(*e);
  struct Fighter {
    std::string path;
    std::vector<std::string> states;
  };
  std::vector<Fighter> fighters = {{kMageTemplate, {"cast", "playerCast", "hurt", "victory"}}};
  // Enemies come from the game's own list, so one added there is tested here too and must have
  // these three states.
  for (const auto& p : enemyTemplatePaths())
    fighters.push_back({p, {"enemyCast", "enemyAttack", "enemyHurt"}});
  for (const auto& f : fighters) {
    tw::GameObject* o = e->instantiate(f.path);
    ASSERT_NE(o, nullptr) << f.path;
    tw::GameObject* holder = o->findChild("CharacterHolder");
    ASSERT_NE(holder, nullptr) << f.path;
    auto* anim = holder->getComponent<tw::Animator>();
    ASSERT_TRUE(anim && anim->hasState("idle")) << f.path;
    e.frames(1);
    // A copy of the scale before any state plays. Fighters may rest at a scale other than 1, so
    // the later checks compare with this and not with a fixed number.
    const tw::Vec3 restScale = holder->transform().localScale;
    for (const auto& state : f.states) {
      SCOPED_TRACE(f.path + " " + state);
      ASSERT_TRUE(anim->hasState(state));
      anim->play(state);
      // Part way through, the figure has moved off its rest pose.
      e.frames(12);
      // A live reference, so the checks after the next 90 frames read the new pose through it.
      const tw::Transform& t = holder->transform();
      // One clear change is enough, since a state may slide, turn or squash the figure. The sample
      // is taken 0.2 s in.
      EXPECT_TRUE(std::abs(t.localPosition.x) > 0.01f || std::abs(t.localPosition.y) > 0.01f ||
                  std::abs(t.localRotation) > 1 || std::abs(t.localScale.y - restScale.y) > 0.01f);
      // Together with the 12 frames above this gives a state 1.7 s to finish and fall back to idle
      // without being told to.
      e.frames(90);
      EXPECT_EQ(anim->currentState(), "idle");
      EXPECT_NEAR(t.localPosition.x, 0, 1e-4);
      EXPECT_NEAR(t.localRotation, 0, 1e-3);
      EXPECT_NEAR(t.localScale.x, restScale.x, 1e-4);
      EXPECT_NEAR(t.localScale.y, restScale.y, 1e-4);
    }
    e->scene().destroy(o);
  }
}

TEST(BattleStates, AHitFlashesTheEnemyRedAndTheColourComesBack) {
  TestEngine e;
  registerGame(*e);
  tw::GameObject* o = e->instantiate(enemyTemplatePaths().front());
  auto* anim = o->findChild("CharacterHolder")->getComponent<tw::Animator>();
  auto* body = o->findChild("CharacterHolder/Body")->getComponent<tw::SpriteRenderer>();
  e.frames(1);
  anim->play("enemyHurt");
  // The tint keeps red at full and pulls green down, which is what makes the body look red. The
  // sample is 4 frames in, so a flash that starts later or ends sooner would be missed.
  e.frames(4);
  EXPECT_EQ(body->color.r, 255);
  EXPECT_LT(body->color.g, 160);
  e.frames(60);
  EXPECT_EQ(body->color.g, 255);
  EXPECT_EQ(body->color.b, 255);
}

TEST(BattleStates, TheBeholdersBeamAndTheKnightsSparksFlyWhenTheyAttack) {
  TestEngine e;
  registerGame(*e);
  const std::pair<const char*, const char*> cases[] = {
      {"Prefabs/Enemies/Beholder/Beholder", "CharacterHolder/BeamParticles"},
      {"Prefabs/Enemies/Knight/KnightBoss", "CharacterHolder/SwordParticles"}};
  for (auto [path, emitter] : cases) {
    tw::GameObject* o = e->instantiate(path);
    auto* p = o->findChild(emitter)->getComponent<tw::ParticleEmitter>();
    // A frame at rest first, to show that the particles come from the attack and not from standing
    // there. Only this fighter's own emitter is read, so the earlier one may stay in the scene.
    e.frames(1);
    EXPECT_TRUE(p->particles.empty()) << path;
    o->findChild("CharacterHolder")->getComponent<tw::Animator>()->play("enemyAttack");
    e.frames(24);
    EXPECT_FALSE(p->particles.empty()) << path;
  }
}
