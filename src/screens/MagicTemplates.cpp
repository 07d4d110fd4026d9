/*
 * Builds the battle magic's objects in code and registers them as templates: the super attack, the
 * golden die it throws, and the callout that names a proc. The effect and the die keep their
 * sprites under named children that Animator clips drive by path, so renaming a child means
 * changing its tracks too. The super attack runs from one 3.5 s clip whose events call
 * UltimateAnimation to emit particles and spawn dice. A die plays its own clips and, once its
 * "Finish" flag is set, finds "Blast" in its parent effect and flies there.
 */
#include "screens/MagicTemplates.h"

#include <initializer_list>

#include "battle/ProcCalloutBehavior.h"
#include "battle/UltimateAnimation.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "screens/Build.h"

namespace {

using tw::AnimProperty;

// The effect draws under the flying damage numbers (Effects 40), so the hit's number reads.
constexpr int kParticleOrder = 37;
// Tints the die's face only; the number drawn over it keeps its own colours.
constexpr tw::Color kGoldDie{255, 214, 96, 255};

// The super attack's art (see superAttackArt).
constexpr const char* kTrailArt = "battle/ultimate_trail";
constexpr const char* kEmberArt = "battle/ultimate_ember";
constexpr const char* kDieArt = "dice/d6_magic";
constexpr const char* kNumberArt = "dice/num_6";
constexpr const char* kDimArt = "battle/dim";
constexpr const char* kAuraArt = "battle/ultimate_aura";
constexpr const char* kSigilArt = "battle/ultimate_sigil";
constexpr const char* kShockArt = "battle/ultimate_shock";
constexpr const char* kBlastArt = "battle/ultimate_blast";
constexpr const char* kBannerArt = "battle/ultimate_banner";
constexpr const char* kTwinkleArt = "battle/ultimate_twinkle";
constexpr const char* kRuneArt = "battle/ultimate_rune";

tw::AnimTrack keys(const std::string& target, AnimProperty p,
                   std::initializer_list<tw::AnimKey> k) {
  return {target, p, k, {}, false};
}

// Puts the same keys on both axes, so a piece keeps its proportions while it grows or shrinks.
void scaleKeys(tw::AnimClip& c, const std::string& target, std::initializer_list<tw::AnimKey> k) {
  c.tracks.push_back(keys(target, AnimProperty::ScaleX, k));
  c.tracks.push_back(keys(target, AnimProperty::ScaleY, k));
}

// Sets what the super attack's emitters share. Callers set speed, lifetime and start size
// afterwards and may override these values, as the runes do with spin and endSize.
tw::ParticleEmitter* emitter(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                             const char* sprite, tw::Color start, tw::Color end) {
  auto* p = build::object(e, name, at, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = "Effects";
  p->sortingOrder = kParticleOrder;
  p->sprite = sprite;
  p->startColor = start;
  p->endColor = end;
  p->additive = true;
  p->spin = 260;
  p->endSize = 0;
  return p;
}

// The size is the sprite's extent at scale 1. Clips animate the object's scale on top of it, so a
// 1.7 wide piece at scale 1.5 draws 2.55 wide.
tw::SpriteRenderer* piece(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                          const char* sprite, int order, tw::Vec2 size) {
  auto* s = build::sprite(build::object(e, name, at, parent), sprite, "Effects", order);
  s->size = size;
  return s;
}

// One die of the fan: a golden copy of a hand die that grows in above its pivot and hovers;
// on "Finish" it spins up and dives into the enemy, where it bursts.
tw::GameObject* ultimateDie(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "UltimateDie(Clone)", {}, parent);
  // The body sits 0.95 above the root, so turning the root swings the die round the pivot, which
  // is what spreads several of them into a fan.
  auto* body = build::object(e, "Body", {0, 0.95f, 0}, root);
  // Starts at zero scale so the die can't show at full size before "In" grows it.
  body->transform().localScale = {0, 0, 1};
  auto* trail = piece(e, body, "Trail", {0, -0.3f, 0}, kTrailArt, 33, {0.4f, 1.0f});
  trail->additive = true;
  // Invisible until "Attack" raises the alpha; the other two clips leave the trail alone.
  trail->color.a = 0;
  auto* halo = piece(e, body, "Halo", {}, kEmberArt, 34, {0.9f, 0.9f});
  halo->additive = true;
  halo->color = {255, 206, 90, 190};
  piece(e, body, "Die", {}, kDieArt, 35, {0.42f, 0.42f})->color = kGoldDie;
  piece(e, body, "Number", {0, 0.005f, 0}, kNumberArt, 36, {0.24f, 0.24f});
  auto* anim = root->addComponent<tw::Animator>();
  tw::AnimClip hover{"Hover", 0.6f, true, {}, {}};
  // First and last keys are equal in all of this clip's tracks, so the loop has no jump at 0.6 s.
  scaleKeys(hover, "Body", {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}});
  hover.tracks.push_back(
      keys("Body", AnimProperty::PosY, {{0, 0.95f}, {0.3f, 1.0f}, {0.6f, 0.95f}}));
  hover.tracks.push_back(keys("Body", AnimProperty::Rotation, {{0, -8}, {0.3f, 8}, {0.6f, -8}}));
  tw::AnimClip in{"In", 0.2f, false, {}, {}};
  // Overshoots to 1.25, then settles at 1, the scale at which "Hover" begins.
  scaleKeys(in, "Body", {{0, 0}, {0.14f, 1.25f}, {0.2f, 1}});
  // The dive: the body flies in world space to the blast point of the effect it belongs to.
  tw::AnimClip attack{"Attack", 0.55f, false, {}, {}};
  // The scale peaks at 0.42 s, when the flight ends (event at 0.02 s plus a 0.4 s tween), then
  // falls to 0 as the burst. A dive meant to land on the hit at 2 s therefore has to start at
  // about 1.58 s. The clip has no position track, because the tween moves the body.
  scaleKeys(attack, "Body", {{0, 1}, {0.3f, 1.3f}, {0.42f, 1.5f}, {0.55f, 0}});
  attack.tracks.push_back(
      keys("Body/Trail", AnimProperty::TintA, {{0, 0}, {0.1f, 0.9f}, {0.45f, 0}}));
  // One and a half turns, done by 0.4 s, just before the body arrives.
  attack.tracks.push_back(keys("Body", AnimProperty::Rotation, {{0, 0}, {0.4f, 540}}));
  tw::ObjectRef self = root;
  // Looks everything up when the event fires, since the parent effect isn't known while the
  // template is built. If the die is gone, or its parent has no "Blast" child, it skips the flight
  // and the rest of the clip still plays.
  attack.events.push_back({0.02f, [&e, self] {
                             tw::GameObject* die = self.get();
                             tw::GameObject* fx = die ? die->transform().parent() : nullptr;
                             tw::GameObject* blastAt = fx ? fx->findChild("Blast") : nullptr;
                             tw::GameObject* b = die ? die->findChild("Body") : nullptr;
                             if (!b || !blastAt) return;
                             tw::TweenOptions o = tw::eased(tw::Ease::InQuad);
                             // The target is a world position, so the tween must not work in the
                             // body's local space, which the root's turn would skew.
                             o.local = false;
                             e.scene().tweens().move(*b, blastAt->transform().position(), 0.4f, o);
                           }});
  anim->addClip(in);
  anim->addClip(hover);
  anim->addClip(attack);
  anim->addTransition({"In", "Hover", tw::AnimTransition::When::Finished, "", 0, -1});
  // No transition leads out of "Attack", so the die stays at scale 0 once it has burst.
  anim->addTransition({"", "Attack", tw::AnimTransition::When::BoolIs, "Finish", 1, -1});
  return root;
}

// The super attack over the whole battlefield: the field darkens, the hero flares up in a
// column of light under a "SUPER ATTACK!" ribbon, a golden sigil spins up in the centre, the
// fan of golden dice gathers over it and dives into the enemy, and the blast goes off there
// as the hit lands (2 s in, with the battle's hit).
tw::GameObject* ultimateEffect(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "UltimateEffect(Clone)", {}, parent);
  // Lowest sorting order of the effect, so it darkens the field behind the other pieces. Alpha
  // starts at 0 and the clip fades it in.
  piece(e, root, "Dim", {}, kDimArt, 20, {9, 5})->color = {40, 10, 70, 0};
  auto* aura = piece(e, root, "Aura", {-1.65f, 0.2f, 0}, kAuraArt, 24, {1.0f, 2.2f});
  aura->additive = true;
  piece(e, root, "Sigil", {0, 0.3f, 0}, kSigilArt, 25, {2.3f, 2.3f})->additive = true;
  piece(e, root, "Shock", {1.65f, -0.25f, 0}, kShockArt, 30, {1.4f, 1.4f});
  // The dice find this object by name and fly to its position, which is valid even while its scale
  // is 0. "Shock" and the stage 3 emitter use the same point, so move all three together.
  piece(e, root, "Blast", {1.65f, -0.25f, 0}, kBlastArt, 31, {1.7f, 1.7f});
  auto* banner = build::object(e, "Banner", {0, -0.05f, 0}, root);
  // Ribbon and title sit at 38 and 39: above the particles at 37, below the damage numbers at 40.
  build::sprite(banner, kBannerArt, "Effects", 38)->size = {2.9f, 0.76f};
  auto* title = build::label(build::object(e, "Title", {0, 0.045f, 0}, banner), "SUPER ATTACK!",
                             0.2f, "Effects", 39, {255, 236, 150, 255}, 0.2f);
  title->outlineColor = {36, 18, 79, 255};
  // These five pop in from nothing, so they start at zero scale and don't flash up before the
  // clip's first keys apply.
  for (const char* o : {"Aura", "Sigil", "Shock", "Blast", "Banner"})
    root->findChild(o)->transform().localScale = {0, 0, 1};

  auto* fx = root->addComponent<UltimateAnimation>();
  fx->ultimateDie = kUltimateDieTemplate;
  // Stage 1: twinkles rising off the hero.
  auto* p1 = emitter(e, root, "Stage1Particles", {-1.65f, -0.4f, 0}, kTwinkleArt,
                     {255, 246, 190, 255}, {255, 180, 50, 0});
  p1->speedMin = 0.6f;
  p1->speedMax = 1.8f;
  // Thrown upwards within a spread of 50, and the positive gravity below speeds them up as they
  // rise.
  p1->angle = 90;
  p1->spread = 50;
  p1->gravity = {0, 1.2f};
  p1->lifetime = 1.0f;
  p1->startSize = 0.16f;
  p1->area = {0.6f, 0.4f};
  fx->stage1Particles = p1;
  // Stage 2: embers thrown off the sigil as it spins up, and runes that drift out slowly.
  auto* p2 = emitter(e, root, "Stage2Particles", {0, 0.3f, 0}, kEmberArt, {255, 226, 130, 255},
                     {255, 120, 40, 0});
  p2->speedMin = 1.4f;
  p2->speedMax = 3.0f;
  p2->lifetime = 0.7f;
  p2->startSize = 0.14f;
  fx->stage2Particles = p2;
  auto* p2b = emitter(e, root, "Stage2BParticles", {0, 0.3f, 0}, kRuneArt, {255, 255, 255, 255},
                      {190, 150, 255, 0});
  // Slower and longer lived than the embers. They start over a wide area and shrink to 0.06 rather
  // than to nothing.
  p2b->speedMin = 0.4f;
  p2b->speedMax = 1.0f;
  p2b->lifetime = 1.2f;
  p2b->startSize = 0.14f;
  p2b->endSize = 0.06f;
  p2b->spin = 90;
  p2b->area = {1.2f, 1.2f};
  fx->stage2BParticles = p2b;
  // Stage 3: the blast's sparks on the enemy.
  auto* p3 = emitter(e, root, "Stage3Particles", {1.65f, -0.25f, 0}, kTwinkleArt,
                     {255, 250, 210, 255}, {255, 90, 30, 0});
  p3->speedMin = 1.2f;
  p3->speedMax = 3.4f;
  // Pulls the sparks down after the burst, unlike the rising twinkles of stage 1.
  p3->gravity = {0, -2.5f};
  p3->lifetime = 0.8f;
  p3->startSize = 0.2f;
  fx->stage3Particles = p3;

  // Runs a little past the last key, the end of the dim's fade at 3.2 s. The times below are
  // matched to the hit at 2 s, so shift them together.
  tw::AnimClip c{"UltimateEffect", 3.5f, false, {}, {}};
  // The field stays dark until 2.6 s, when the blast has shrunk to nothing, and only then
  // brightens.
  c.tracks.push_back(
      keys("Dim", AnimProperty::TintA, {{0, 0}, {0.3f, 0.6f}, {2.6f, 0.6f}, {3.2f, 0}}));
  scaleKeys(c, "Aura", {{0, 0}, {0.25f, 1.1f}, {0.4f, 1}, {1.1f, 1}, {1.4f, 0}});
  scaleKeys(c, "Banner", {{0, 0}, {0.1f, 0}, {0.3f, 1.15f}, {0.4f, 1}, {1.05f, 1}, {1.2f, 0}});
  // The doubled zero key holds the sigil hidden until 0.35 s; the other late pieces use the same
  // trick.
  scaleKeys(c, "Sigil", {{0, 0}, {0.35f, 0}, {0.65f, 1.12f}, {0.8f, 1}, {1.8f, 1.05f}, {2.1f, 0}});
  c.tracks.push_back(keys("Sigil", AnimProperty::Rotation, {{0, 0}, {2.1f, 200}}));
  // At 2.4 times its 1.4 width the ring is about 3.4 across, and its alpha reaches 0 at that same
  // 2.3 s, so it needs no shrinking.
  scaleKeys(c, "Shock", {{0, 0}, {1.75f, 0}, {1.8f, 0.3f}, {2.3f, 2.4f}});
  c.tracks.push_back(keys("Shock", AnimProperty::TintA, {{1.75f, 1}, {2.0f, 1}, {2.3f, 0}}));
  scaleKeys(c, "Blast", {{0, 0}, {1.85f, 0}, {1.95f, 1.2f}, {2.2f, 1.5f}, {2.6f, 0}});
  c.tracks.push_back(keys("Blast", AnimProperty::Rotation, {{1.85f, 0}, {2.6f, -70}}));
  tw::Ref<UltimateAnimation> f = fx;
  // Makes a clip event that calls one of the component's methods with a number. The reference is
  // resolved when the event fires, so nothing happens if the component has gone by then.
  auto call = [f](float t, void (UltimateAnimation::*m)(int), int n) {
    return tw::AnimEvent{t, [f, m, n] {
                           if (UltimateAnimation* a = f.get()) (a->*m)(n);
                         }};
  };
  c.events.push_back(call(0.05f, &UltimateAnimation::EmitStage1Particles, 40));
  c.events.push_back(call(0.4f, &UltimateAnimation::SpawnDice, 5));
  c.events.push_back(call(0.6f, &UltimateAnimation::EmitStage2Particles, 24));
  // Sparks go off while the blast is still swelling towards its first peak at 1.95 s.
  c.events.push_back(call(1.9f, &UltimateAnimation::EmitStage3Particles, 70));
  auto* anim = root->addComponent<tw::Animator>();
  anim->addClip(c);
  return root;
}

// A proc's name, gold on navy, over the hero.
tw::GameObject* procCallout(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "ProcCallout(Clone)", {}, parent);
  root->tag = "ProcCallout";
  // Built empty; the behaviour below holds the label so the proc's name can be filled in. Order 45
  // keeps it above the damage numbers.
  auto* text = build::label(build::object(e, "Text", {}, root), "", 0.16f, "Effects", 45,
                            {255, 214, 90, 255}, 0.2f);
  auto* c = root->addComponent<ProcCalloutBehavior>();
  c->theText = text;
  return root;
}

}  // namespace

// Kept by hand: a sprite added to the effect or its dice must be added here too, or it won't be
// decoded ahead. The callout is only text and needs no entry.
std::vector<std::string> superAttackArt() {
  return {kTrailArt, kEmberArt, kDieArt,   kNumberArt, kDimArt,     kAuraArt,
          kSigilArt, kShockArt, kBlastArt, kBannerArt, kTwinkleArt, kRuneArt};
}

void registerMagicTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add(kUltimateEffectTemplate, ultimateEffect);
  t.add(kUltimateDieTemplate, ultimateDie);
  t.add(kProcCalloutTemplate, procCallout);
}
