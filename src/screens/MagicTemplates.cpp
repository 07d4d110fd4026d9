#include "screens/MagicTemplates.h"

#include <initializer_list>

#include "battle/ProcCalloutBehavior.h"
#include "battle/UltimateAnimation.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "screens/Build.h"

namespace {

using tw::AnimProperty;

tw::AnimTrack keys(const std::string& target, AnimProperty p,
                   std::initializer_list<tw::AnimKey> k) {
  return {target, p, k, {}, false};
}

void scaleKeys(tw::AnimClip& c, const std::string& target, std::initializer_list<tw::AnimKey> k) {
  c.tracks.push_back(keys(target, AnimProperty::ScaleX, k));
  c.tracks.push_back(keys(target, AnimProperty::ScaleY, k));
}

tw::ParticleEmitter* emitter(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                             const char* sprite, tw::Color start, tw::Color end) {
  auto* p = build::object(e, name, at, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = "Effects";
  p->sortingOrder = 60;
  p->sprite = sprite;
  p->startColor = start;
  p->endColor = end;
  p->additive = true;
  p->spin = 260;
  p->endSize = 0;
  return p;
}

// One die of the fan: grows in above its pivot and hovers; on "Finish" it slams down into the
// enemy and bursts.
tw::GameObject* ultimateDie(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "UltimateDie(Clone)", {}, parent);
  auto* body = build::object(e, "Body", {0, 0.95f, 0}, root);
  build::sprite(body, "dice/d6_magic", "Effects", 55)->size = {0.42f, 0.42f};
  body->transform().localScale = {0, 0, 1};
  auto* glow = build::object(e, "Glow", {}, body);
  auto* g = build::sprite(glow, "dice/halo", "Effects", 54, {255, 214, 110, 200});
  g->additive = true;
  g->size = {0.8f, 0.8f};
  auto* anim = root->addComponent<tw::Animator>();
  tw::AnimClip hover{"Hover", 0.6f, true, {}, {}};
  scaleKeys(hover, "Body", {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}});
  hover.tracks.push_back(
      keys("Body", AnimProperty::PosY, {{0, 0.95f}, {0.3f, 1.0f}, {0.6f, 0.95f}}));
  hover.tracks.push_back(keys("Body", AnimProperty::Rotation, {{0, -8}, {0.3f, 8}, {0.6f, -8}}));
  tw::AnimClip in{"In", 0.2f, false, {}, {}};
  scaleKeys(in, "Body", {{0, 0}, {0.14f, 1.25f}, {0.2f, 1}});
  tw::AnimClip attack{"Attack", 0.55f, false, {}, {}};
  attack.tracks.push_back(keys("Body", AnimProperty::PosY, {{0, 1.0f}, {0.1f, 1.2f}, {0.3f, 0}}));
  scaleKeys(attack, "Body", {{0, 1}, {0.3f, 1.3f}, {0.45f, 1.8f}, {0.55f, 0}});
  attack.tracks.push_back(keys("Body", AnimProperty::TintA, {{0, 1}, {0.35f, 1}, {0.55f, 0}}));
  attack.tracks.push_back(keys("Body", AnimProperty::Rotation, {{0, 0}, {0.3f, 360}}));
  anim->addClip(in);
  anim->addClip(hover);
  anim->addClip(attack);
  anim->addTransition({"In", "Hover", tw::AnimTransition::When::Finished, "", 0, -1});
  anim->addTransition({"", "Attack", tw::AnimTransition::When::BoolIs, "Finish", 1, -1});
  return root;
}

// The super attack over the whole battlefield: a golden flash from the hero, a star that
// spins up in the centre, the fan of dice above the enemy and the blast when they land.
tw::GameObject* ultimateEffect(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "UltimateEffect(Clone)", {}, parent);
  auto* dim = build::object(e, "Dim", {}, root);
  build::sprite(dim, "battle/dim", "Effects", 40, {40, 10, 70, 255})->size = {8, 5};
  auto* star = build::object(e, "Star", {0, 0.25f, 0}, root);
  auto* s = build::sprite(star, "battle/impact_burst", "Effects", 50, {255, 214, 90, 255});
  s->additive = true;
  s->size = {1.6f, 1.6f};
  auto* ring = build::object(e, "Ring", {0, 0.25f, 0}, root);
  build::sprite(ring, "battle/impact_ring", "Effects", 51, {255, 240, 170, 255})->size = {1.4f,
                                                                                          1.4f};
  auto* blast = build::object(e, "Blast", {1.65f, -0.25f, 0}, root);
  auto* b = build::sprite(blast, "battle/impact_burst", "Effects", 58, {255, 150, 60, 255});
  b->additive = true;
  b->size = {1.4f, 1.4f};
  for (tw::GameObject* o : {star, ring, blast}) o->transform().localScale = {0, 0, 1};

  auto* fx = root->addComponent<UltimateAnimation>();
  fx->ultimateDie = kUltimateDieTemplate;
  auto* p1 = emitter(e, root, "Stage1Particles", {-1.65f, -0.3f, 0}, "ui/tap_spark",
                     {255, 240, 160, 255}, {255, 170, 40, 0});
  p1->speedMin = 0.6f;
  p1->speedMax = 1.8f;
  p1->angle = 90;
  p1->spread = 70;
  p1->gravity = {0, 1.5f};
  p1->lifetime = 0.9f;
  p1->startSize = 0.13f;
  p1->area = {0.6f, 0.3f};
  fx->stage1Particles = p1;
  auto* p2 = emitter(e, root, "Stage2Particles", {0, 0.25f, 0}, "battle/impact_spark",
                     {255, 230, 140, 255}, {255, 120, 40, 0});
  p2->speedMin = 1.5f;
  p2->speedMax = 3.2f;
  p2->lifetime = 0.7f;
  p2->startSize = 0.16f;
  fx->stage2Particles = p2;
  auto* p2b = emitter(e, root, "Stage2BParticles", {0, 0.25f, 0}, "ui/tap_spark",
                      {220, 190, 255, 255}, {140, 80, 255, 0});
  p2b->speedMin = 0.4f;
  p2b->speedMax = 1.2f;
  p2b->lifetime = 1.1f;
  p2b->startSize = 0.1f;
  fx->stage2BParticles = p2b;
  auto* p3 = emitter(e, root, "Stage3Particles", {1.65f, -0.25f, 0}, "battle/impact_spark",
                     {255, 250, 200, 255}, {255, 80, 30, 0});
  p3->speedMin = 1.2f;
  p3->speedMax = 3.6f;
  p3->gravity = {0, -2.5f};
  p3->lifetime = 0.8f;
  p3->startSize = 0.18f;
  fx->stage3Particles = p3;

  tw::AnimClip c{"UltimateEffect", 3.5f, false, {}, {}};
  c.tracks.push_back(
      keys("Dim", AnimProperty::TintA, {{0, 0}, {0.3f, 0.55f}, {2.6f, 0.55f}, {3.2f, 0}}));
  scaleKeys(c, "Star", {{0, 0}, {0.35f, 0}, {0.6f, 1.3f}, {0.8f, 1}, {1.6f, 1.1f}, {1.9f, 0}});
  c.tracks.push_back(keys("Star", AnimProperty::Rotation, {{0, 0}, {1.9f, 240}}));
  scaleKeys(c, "Ring", {{0, 0}, {0.4f, 0.2f}, {1.0f, 2.4f}});
  c.tracks.push_back(keys("Ring", AnimProperty::TintA, {{0, 1}, {0.5f, 1}, {1.0f, 0}}));
  scaleKeys(c, "Blast", {{0, 0}, {1.9f, 0}, {2.0f, 1.6f}, {2.2f, 2.2f}, {2.5f, 0}});
  c.tracks.push_back(keys("Blast", AnimProperty::Rotation, {{1.9f, 0}, {2.5f, -90}}));
  tw::Ref<UltimateAnimation> f = fx;
  auto call = [f](float t, void (UltimateAnimation::*m)(int), int n) {
    return tw::AnimEvent{t, [f, m, n] {
                           if (UltimateAnimation* a = f.get()) (a->*m)(n);
                         }};
  };
  c.events.push_back(call(0.05f, &UltimateAnimation::EmitStage1Particles, 40));
  c.events.push_back(call(0.4f, &UltimateAnimation::SpawnDice, 5));
  c.events.push_back(call(0.55f, &UltimateAnimation::EmitStage2Particles, 36));
  c.events.push_back(call(1.95f, &UltimateAnimation::EmitStage3Particles, 70));
  auto* anim = root->addComponent<tw::Animator>();
  anim->addClip(c);
  return root;
}

// A proc's name, gold on navy, over the hero.
tw::GameObject* procCallout(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "ProcCallout(Clone)", {}, parent);
  root->tag = "ProcCallout";
  auto* text = build::label(build::object(e, "Text", {}, root), "", 0.16f, "Effects", 45,
                            {255, 214, 90, 255}, 0.2f);
  auto* c = root->addComponent<ProcCalloutBehavior>();
  c->theText = text;
  return root;
}

}  // namespace

void registerMagicTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add(kUltimateEffectTemplate, ultimateEffect);
  t.add(kUltimateDieTemplate, ultimateDie);
  t.add(kProcCalloutTemplate, procCallout);
}
