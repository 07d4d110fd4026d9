/*
 * Builds the object trees for three battle effects (win banner, impact and damage callout) and
 * registers their builders as templates. The banner and the impact carry an Animator whose clips
 * are put together here in code. Tracks find their objects by path, such as "Centre/Burst", so a
 * renamed child needs its tracks renamed too. Clip events call the Emit methods of the effect's
 * component, which works through the emitters the builder stored in its fields. Looks and spell
 * particles are tables, so most variations are changed as data.
 */
#include "screens/BattleEffectTemplates.h"

#include <initializer_list>
#include <utility>

#include "battle/damageCalloutBehavior.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "presentation/ParticleComponents.h"
#include "screens/Build.h"

namespace {

using tw::AnimProperty;

// Shorthand for a plain numeric track: no sprite frames, and the last flag false. The ribbon's
// sprite track needs both, so bannerClip() builds that one directly.
tw::AnimTrack keys(const std::string& target, AnimProperty p,
                   std::initializer_list<tw::AnimKey> k) {
  return {target, p, k, {}, false};
}

constexpr float kBodyHeight = 0.42f;  // of a fighter at battle size, above its feet
// The banner is placed a little under the leader's feet; its ribbon rides higher, over the
// arena floor between the fighters, clear of the hand's tray.
constexpr float kBannerLift = 0.32f;

tw::ParticleEmitter* emitter(tw::Engine& e, tw::GameObject* parent, const char* name,
                             tw::Vec3 at = {}) {
  // Gives the particles order 30, above the ribbon's 20 and the impact sprites' 10 to 12 in the
  // same layer. Whatever a caller does not set afterwards keeps the ParticleEmitter default.
  auto* p = build::object(e, name, at, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = "Effects";
  p->sortingOrder = 30;
  return p;
}

// ---- win banner --------------------------------------------------------------------------

tw::AnimClip bannerClip(const char* state, float frame, WinBannerAnimation* fx) {
  // Both banner clips share this timing and differ only in sprite and direction of tilt. The keys
  // and events below end by 2.8, inside the 3 given here.
  tw::AnimClip c{state, 3, false, {}, {}};
  tw::AnimTrack art{"Ribbon", AnimProperty::SpriteFrame, {{0, frame}}, {}, true};
  // The key value is an index into this list: 0 shows the player's ribbon and 1 the enemy's. The
  // order must agree with the numbers winBanner() passes.
  art.frames = {"battle/banner_player", "battle/banner_enemy"};
  c.tracks.push_back(std::move(art));
  // The ribbon pops up from nothing, overshoots (a little more in height than in width), dips to
  // 0.94 and settles at 1. The two keys of 1 at 0.38 and 2.45 hold it still between them; then it
  // swells to 1.12 and collapses to 0.
  for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys("Ribbon", axis,
                            {{0, 0},
                             {0.16f, axis == AnimProperty::ScaleX ? 1.18f : 1.25f},
                             {0.28f, 0.94f},
                             {0.38f, 1},
                             {2.45f, 1},
                             {2.6f, 1.12f},
                             {2.8f, 0}}));
  // The two sides tilt in opposite directions, 8 for the enemy and -8 for the player, and are
  // level by 0.28, when the scale dips.
  c.tracks.push_back(keys("Ribbon", AnimProperty::Rotation,
                          {{0, frame > 0 ? 8.0f : -8.0f}, {0.28f, 0}, {2.8f, 0}}));
  const float y = kBannerLift;
  // The keys are full heights, not offsets, so the lift has to be part of each one: with 0.32 the
  // ribbon goes 0.22, 0.36, 0.32, 0.35 and back to 0.32.
  c.tracks.push_back(
      keys("Ribbon", AnimProperty::PosY,
           {{0, y - 0.1f}, {0.2f, y + 0.04f}, {0.38f, y}, {1.4f, y + 0.03f}, {2.45f, y}}));
  // The events keep a Ref instead of the raw pointer and ask it for the component when they fire;
  // on null they do nothing.
  tw::Ref<WinBannerAnimation> f = fx;
  // Fires while the ribbon is still growing towards its peak at 0.16.
  c.events.push_back({0.12f, [f] {
                        if (auto* a = f.get()) a->EmitWinParticles(26);
                      }});
  // Fires just after the swell at 2.6, as the ribbon starts to collapse, so the burst covers its
  // disappearance.
  c.events.push_back({2.62f, [f] {
                        if (auto* a = f.get()) a->EmitExplodeParticles(18);
                      }});
  return c;
}

// The component is created before the emitters and the Animator because both need it: the emitters
// are stored in its fields and the clips' events hold a reference to it.
tw::GameObject* winBanner(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "WinBanner(Clone)", {}, parent);
  auto* ribbon = build::object(e, "Ribbon", {0, kBannerLift, 0}, root);
  build::sprite(ribbon, "battle/banner_player", "Effects", 20)->size = {1.3f, 0.42f};
  // Zero scale keeps the ribbon invisible until a clip plays, and matches the clips' first scale
  // key.
  ribbon->transform().localScale = {0, 0, 1};
  auto* fx = root->addComponent<WinBannerAnimation>();

  auto* win = emitter(e, root, "WinParticles", {0, kBannerLift, 0});
  win->sprite = "ui/tap_spark";
  win->speedMin = 0.8f;
  win->speedMax = 2.2f;
  win->angle = 90;
  win->spread = 150;
  win->gravity = {0, -3.2f};
  win->lifetime = 0.9f;
  win->startSize = 0.09f;
  win->endSize = 0.02f;
  win->startColor = {255, 226, 122, 255};
  // The alpha ends at 0, so the sparks fade out over their life.
  win->endColor = {255, 255, 255, 0};
  win->spin = 240;
  win->area = {1.2f, 0.2f};
  fx->winParticles = win;

  // Sprite, direction and end colour are not set for this one, so the emitter's defaults apply.
  auto* boom = emitter(e, root, "ExplodeParticles", {0, kBannerLift, 0});
  boom->speedMin = 0.6f;
  boom->speedMax = 1.6f;
  boom->lifetime = 0.45f;
  boom->startSize = 0.14f;
  boom->endSize = 0;
  boom->startColor = {255, 255, 255, 230};
  boom->area = {1.0f, 0.25f};
  fx->explodeParticles = boom;

  auto* anim = root->addComponent<tw::Animator>();
  // The state names are what a caller plays; the number picks the ribbon sprite and the side it
  // tilts to.
  anim->addClip(bannerClip("PlayerWin", 0, fx));
  anim->addClip(bannerClip("EnemyWin", 1, fx));
  return root;
}

// ---- impacts -----------------------------------------------------------------------------

const std::vector<ImpactLook> kImpactLooks = {
    {"ImpactMagic1", {178, 132, 255, 255}, 0.8f, false, "magicParticles", 22},
    {"ImpactMelee", {255, 214, 170, 255}, 0.8f, true, "meleeParticles", 16},
    // Spell impacts: each family its own colour and particles; higher levels burst bigger.
    {"ImpactFire1", {255, 122, 40, 255}, 1.0f, false, "fireParticles", 22},
    {"ImpactFire2", {255, 104, 30, 255}, 1.2f, false, "fireParticles", 30},
    {"ImpactFire3", {255, 84, 24, 255}, 1.45f, false, "fireParticles", 42},
    {"ImpactIce1", {130, 214, 255, 255}, 1.0f, false, "iceParticles", 20},
    {"ImpactIce2", {120, 200, 255, 255}, 1.2f, false, "iceParticles", 28},
    {"ImpactIce3", {110, 190, 255, 255}, 1.4f, false, "iceParticles", 38},
    {"ImpactLightning1", {255, 240, 110, 255}, 1.0f, true, "lightningParticles", 20},
    {"ImpactLightning2", {255, 236, 90, 255}, 1.2f, true, "lightningParticles", 28},
    {"ImpactLightning3", {255, 232, 70, 255}, 1.45f, true, "lightningParticles", 38},
    {"ImpactVamp", {200, 30, 70, 255}, 1.0f, true, "vampParticles", 22},
    {"ImpactVamp2", {255, 90, 120, 255}, 0.8f, false, "vamp2Particles", 18},
    {"ImpactHeal3", {110, 240, 130, 255}, 1.1f, false, "healParticles", 26},
    {"ImpactRollUp", {120, 255, 210, 255}, 0.8f, false, "rollUpParticles", 16},
    {"ImpactAttackUp", {255, 160, 60, 255}, 0.9f, false, "attackUpParticles", 18},
    {"ImpactShield", {246, 200, 32, 255}, 1.1f, false, "shieldParticles", 20},
    {"ImpactThorns", {200, 210, 225, 255}, 1.0f, true, "thornParticles", 18},
};

// The spell impacts' particles: sprite, colours, speed and drift of each family.
struct SpellParticles {
  // Becomes the name of the emitter's object under Centre.
  const char* name;
  // Pointer to the ImpactAnimation field that receives the emitter, which lets one loop in
  // impactEffect() wire up all the families.
  EmitterRef ImpactAnimation::*field;
  const char* sprite;
  tw::Color start, end;
  // Gravity is vertical only. Positive values make particles drift up, as for fire and healing;
  // negative ones make them fall, as for ice and thorns.
  float speedMin, speedMax, angle, spread, gravityY, lifetime, startSize;
};

// A row here only creates an emitter. For an impact to use it, a look must name it and emitCall()
// must map that name to an Emit method. The magic and melee emitters are set up by hand in
// impactEffect().
const SpellParticles kSpellParticles[] = {
    {"FireParticles",
     &ImpactAnimation::fireParticles,
     "battle/impact_spark",
     {255, 210, 90, 255},
     {220, 40, 10, 0},
     0.6f,
     1.6f,
     90,
     120,
     1.6f,
     0.6f,
     0.14f},
    {"IceParticles",
     &ImpactAnimation::iceParticles,
     "battle/impact_spark",
     {235, 250, 255, 255},
     {90, 170, 255, 0},
     0.8f,
     2.0f,
     90,
     360,
     -2.0f,
     0.55f,
     0.1f},
    {"LightningParticles",
     &ImpactAnimation::lightningParticles,
     "ui/tap_spark",
     {255, 255, 210, 255},
     {255, 220, 40, 0},
     1.6f,
     3.2f,
     90,
     360,
     0,
     0.3f,
     0.12f},
    {"VampParticles",
     &ImpactAnimation::vampParticles,
     "battle/impact_spark",
     {255, 80, 110, 255},
     {110, 0, 30, 0},
     0.5f,
     1.4f,
     90,
     360,
     -1.2f,
     0.6f,
     0.11f},
    {"Vamp2Particles",
     &ImpactAnimation::vamp2Particles,
     "battle/impact_spark",
     {255, 150, 170, 255},
     {200, 20, 60, 0},
     0.3f,
     0.9f,
     90,
     60,
     1.2f,
     0.7f,
     0.09f},
    {"HealParticles",
     &ImpactAnimation::healParticles,
     "ui/tap_spark",
     {190, 255, 190, 255},
     {60, 220, 90, 0},
     0.3f,
     1.0f,
     90,
     50,
     1.4f,
     0.8f,
     0.11f},
    {"RollUpParticles",
     &ImpactAnimation::rollUpParticles,
     "ui/tap_spark",
     {210, 255, 240, 255},
     {80, 230, 190, 0},
     0.5f,
     1.3f,
     90,
     40,
     1.0f,
     0.7f,
     0.1f},
    {"AttackUpParticles",
     &ImpactAnimation::attackUpParticles,
     "battle/impact_spark",
     {255, 220, 140, 255},
     {255, 110, 30, 0},
     0.6f,
     1.5f,
     90,
     45,
     1.2f,
     0.6f,
     0.12f},
    {"ShieldParticles",
     &ImpactAnimation::shieldParticles,
     "ui/tap_spark",
     {255, 246, 190, 255},
     {246, 190, 20, 0},
     0.9f,
     1.2f,
     90,
     360,
     0,
     0.5f,
     0.1f},
    {"ThornParticles",
     &ImpactAnimation::thornParticles,
     "battle/impact_spark",
     {240, 245, 255, 255},
     {130, 140, 170, 0},
     1.4f,
     2.6f,
     90,
     360,
     -2.5f,
     0.4f,
     0.09f},
};

using EmitCall = void (ImpactAnimation::*)(int);

// Turns the emitter name in a look into the member function that fires it. The search runs while
// the clips are built, once per look, so no string is compared when an impact plays.
EmitCall emitCall(const std::string& emitter) {
  static const std::pair<const char*, EmitCall> calls[] = {
      {"magicParticles", &ImpactAnimation::EmitMagicParticles},
      {"healParticles", &ImpactAnimation::EmitHealParticles},
      {"fireParticles", &ImpactAnimation::EmitFireParticles},
      {"lightningParticles", &ImpactAnimation::EmitLightningParticles},
      {"smokeParticles", &ImpactAnimation::EmitSmokeParticles},
      {"buffParticles", &ImpactAnimation::EmitBuffParticles},
      {"meleeParticles", &ImpactAnimation::EmitMeleeParticles},
      {"attackUpParticles", &ImpactAnimation::EmitAttackUpParticles},
      {"rollUpParticles", &ImpactAnimation::EmitRollUpParticles},
      {"shieldParticles", &ImpactAnimation::EmitShieldParticles},
      {"vampParticles", &ImpactAnimation::EmitVampParticles},
      {"vamp2Particles", &ImpactAnimation::EmitVamp2Particles},
      {"thornParticles", &ImpactAnimation::EmitThornParticles},
      {"iceParticles", &ImpactAnimation::EmitIceParticles},
  };
  for (auto& [name, call] : calls)
    if (emitter == name) return call;
  // An unknown name is not reported: impactClip() then adds no event, and the impact plays without
  // particles. Check the spelling here first if a new look emits nothing.
  return nullptr;
}

// A single key at time 0 holds each channel constant for the clip. Bytes become fractions, so 178
// gives about 0.698. Alpha is left out because the fade tracks in impactClip() drive TintA.
void tint(tw::AnimClip& c, const std::string& target, tw::Color col) {
  c.tracks.push_back(keys(target, AnimProperty::TintR, {{0, col.r / 255.0f}}));
  c.tracks.push_back(keys(target, AnimProperty::TintG, {{0, col.g / 255.0f}}));
  c.tracks.push_back(keys(target, AnimProperty::TintB, {{0, col.b / 255.0f}}));
}

// Makes one clip per look. All the clips animate the same three sprites, so each one keys every
// property it relies on, including whether the slash is active, and does not inherit what the
// previous clip left behind.
tw::AnimClip impactClip(const ImpactLook& look, ImpactAnimation* fx) {
  tw::AnimClip c{look.state, 1, false, {}, {}};
  // Scales burst and ring but not the slash. For ImpactFire3, at 1.45, the burst peaks at about
  // 1.6 and the ring grows to about 2.18.
  const float s = look.size;
  tint(c, "Centre/Burst", look.tint);
  tint(c, "Centre/Ring", look.tint);
  for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY}) {
    c.tracks.push_back(
        keys("Centre/Burst", axis, {{0, 0.2f * s}, {0.08f, 1.1f * s}, {0.3f, 0.8f * s}}));
    c.tracks.push_back(keys("Centre/Ring", axis, {{0, 0.3f * s}, {0.35f, 1.5f * s}}));
  }
  c.tracks.push_back(keys("Centre/Burst", AnimProperty::Rotation, {{0, 0}, {0.3f, 35}}));
  // Full strength until 0.12, then gone at 0.3, together with the last scale and rotation keys.
  c.tracks.push_back(keys("Centre/Burst", AnimProperty::TintA, {{0, 1}, {0.12f, 1}, {0.3f, 0}}));
  // Fades over exactly the time the ring takes to expand, so it vanishes at its widest.
  c.tracks.push_back(keys("Centre/Ring", AnimProperty::TintA, {{0, 0.9f}, {0.35f, 0}}));
  // Claw marks rake in one after another and fade.
  c.tracks.push_back(keys("Centre/Slash", AnimProperty::Active, {{0, look.slash ? 1.0f : 0.0f}}));
  // Height shoots up from 0.1 past full size while the width below narrows from 1.3, so the marks
  // seem to be drawn out in one stroke. Both settle at 1 by 0.2.
  c.tracks.push_back(
      keys("Centre/Slash", AnimProperty::ScaleY, {{0, 0.1f}, {0.1f, 1.1f}, {0.2f, 1}}));
  c.tracks.push_back(
      keys("Centre/Slash", AnimProperty::ScaleX, {{0, 1.3f}, {0.1f, 0.9f}, {0.2f, 1}}));
  // The marks stay until 0.5, outlasting the burst and the ring.
  c.tracks.push_back(keys("Centre/Slash", AnimProperty::TintA, {{0, 1}, {0.25f, 1}, {0.5f, 0}}));
  tw::Ref<ImpactAnimation> f = fx;
  // Method and count are copied into the event, so it holds no reference to the look.
  const auto emit = emitCall(look.emitter);
  const int n = look.particles;
  if (emit)
    c.events.push_back({0.02f, [f, emit, n] {
                          // Calls the chosen Emit method through the member pointer, if the
                          // component is still there.
                          if (ImpactAnimation* a = f.get()) (a->*emit)(n);
                        }});
  return c;
}

tw::GameObject* impactEffect(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "ImpactEffect(Clone)", {}, parent);
  // The root stands at the fighter's feet. Everything visible hangs from Centre, raised to body
  // height, so sprites grow and particles start around the body.
  auto* centre = build::object(e, "Centre", {0, kBodyHeight, 0}, root);
  auto* ring = build::object(e, "Ring", {}, centre);
  // Orders 10, 11 and 12 stack the ring, the burst and the slash from back to front.
  build::sprite(ring, "battle/impact_ring", "Effects", 10)->size = {0.7f, 0.7f};
  // Ring and burst start at zero scale, so nothing shows before a clip sets their size.
  ring->transform().localScale = {0, 0, 1};
  auto* burst = build::object(e, "Burst", {}, centre);
  build::sprite(burst, "battle/impact_burst", "Effects", 11)->additive = true;
  burst->transform().localScale = {0, 0, 1};
  auto* slash = build::object(e, "Slash", {}, centre);
  // The slash gets its colour here because tint() is applied only to the burst and the ring.
  build::sprite(slash, "battle/impact_slash", "Effects", 12, {255, 240, 228, 255})->size = {0.75f,
                                                                                            0.75f};
  // Off by default; the Active track switches it on for looks with the slash flag set.
  slash->setActive(false);

  auto* fx = root->addComponent<ImpactAnimation>();
  auto* magic = emitter(e, centre, "MagicParticles");
  magic->sprite = "battle/impact_spark";
  magic->speedMin = 0.7f;
  magic->speedMax = 1.8f;
  magic->lifetime = 0.55f;
  magic->startSize = 0.12f;
  magic->endSize = 0;
  magic->startColor = {214, 190, 255, 255};
  magic->endColor = {120, 90, 255, 0};
  magic->spin = 300;
  magic->additive = true;
  fx->magicParticles = magic;

  auto* melee = emitter(e, centre, "MeleeParticles");
  melee->speedMin = 1.0f;
  melee->speedMax = 2.4f;
  melee->angle = 150;
  melee->spread = 110;
  melee->gravity = {0, -4};
  melee->lifetime = 0.45f;
  melee->startSize = 0.08f;
  melee->endSize = 0.01f;
  melee->startColor = {255, 236, 200, 255};
  melee->endColor = {255, 110, 70, 0};
  fx->meleeParticles = melee;

  // One emitter per family, all children of Centre. End size, spin and additive blending are the
  // same for every family and so are not in the table.
  for (const SpellParticles& sp : kSpellParticles) {
    auto* p = emitter(e, centre, sp.name);
    p->sprite = sp.sprite;
    p->startColor = sp.start;
    p->endColor = sp.end;
    p->speedMin = sp.speedMin;
    p->speedMax = sp.speedMax;
    p->angle = sp.angle;
    p->spread = sp.spread;
    p->gravity = {0, sp.gravityY};
    p->lifetime = sp.lifetime;
    p->startSize = sp.startSize;
    p->endSize = 0;
    p->spin = 200;
    p->additive = true;
    // Stores the emitter in the field the row points to. Without this the family's Emit method
    // would not have this emitter to work with.
    fx->*sp.field = p;
  }

  auto* anim = root->addComponent<tw::Animator>();
  // Each look becomes a state of the one Animator, so a single impact object can play any of them
  // by name.
  for (const auto& look : kImpactLooks) anim->addClip(impactClip(look, fx));
  return root;
}

// ---- damage callout ----------------------------------------------------------------------

tw::GameObject* damageCallout(tw::Engine& e, tw::GameObject* parent) {
  // Unlike the other two effects this one has no Animator: the text starts empty and the component
  // receives the label through myText.
  auto* root = build::object(e, "damageCallout(Clone)", {}, parent);
  auto* text = build::object(e, "Text", {0, kCalloutRise, 0}, root);
  // Over the HUD's bars and labels, under the popups.
  auto* l = build::label(text, "", 0.34f, "UI", 60, {255, 255, 255, 255}, 0.2f);
  l->outlineColor = {27, 35, 64, 255};
  root->addComponent<damageCalloutBehavior>()->myText = l;
  return root;
}

}  // namespace

// The same list the clips are made from, so the state names read here match the Animator's. It is
// returned by reference, not copied.
const std::vector<ImpactLook>& impactLooks() {
  return kImpactLooks;
}

// Pairs each template name with its builder function. A new builder has to take the same engine
// and parent arguments and return the root object.
void registerBattleEffectTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add(kWinBannerTemplate, winBanner);
  t.add(kImpactTemplate, impactEffect);
  t.add(kDamageCalloutTemplate, damageCallout);
}
