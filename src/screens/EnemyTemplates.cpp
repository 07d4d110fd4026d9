// The enemy figures: parts cut from assets/art/enemies/T/TIER_PART.svg, put together at their
// joints, with a gentle idle motion. Joints and pivots match tools/make_enemy_art.py --layout.
#include "screens/EnemyTemplates.h"

#include <array>
#include <cctype>
#include <initializer_list>

#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "presentation/ParticleComponents.h"
#include "screens/Build.h"

namespace {

// One row per part of an enemy type, looked up by the two names. The part's object is placed at
// the joint and its sprite hangs from the pivot, so a rotation track swings the limb about its
// socket. Change the two together, or the art slides off the joint.
struct PartLayout {
  const char* type;
  const char* part;
  tw::Vec2 joint;  // world units from the feet (parts) or from the head's joint (Crown)
  tw::Vec2 pivot;  // the joint within the part's art, 0..1 from its bottom left
};

// Joints in world units from the feet; the crown's is re-based on the head below.
constexpr PartLayout kLayout[] = {
    {"Ogre", "Legs", {0.00f, 0.22f}, {0.500f, 0.750f}},
    {"Ogre", "Body", {0.00f, 0.26f}, {0.500f, 0.152f}},
    {"Ogre", "ArmBack", {-0.24f, 0.68f}, {0.615f, 0.826f}},
    {"Ogre", "Head", {0.02f, 0.72f}, {0.500f, 0.208f}},
    {"Ogre", "ArmFront", {0.24f, 0.66f}, {0.333f, 0.477f}},
    {"Ogre", "Crown", {0.02f, 1.04f}, {0.500f, 0.154f}},
    {"Skeleton", "Legs", {0.00f, 0.34f}, {0.500f, 0.857f}},
    {"Skeleton", "Body", {0.00f, 0.38f}, {0.500f, 0.148f}},
    {"Skeleton", "ArmBack", {-0.14f, 0.76f}, {0.833f, 0.862f}},
    {"Skeleton", "Head", {0.00f, 0.80f}, {0.480f, 0.174f}},
    {"Skeleton", "ArmFront", {0.10f, 0.76f}, {0.200f, 0.450f}},
    {"Skeleton", "Crown", {0.02f, 1.14f}, {0.500f, 0.154f}},
    {"Zombie", "Legs", {0.00f, 0.28f}, {0.480f, 0.789f}},
    {"Zombie", "Body", {0.00f, 0.30f}, {0.500f, 0.138f}},
    {"Zombie", "ArmBack", {-0.10f, 0.70f}, {0.167f, 0.667f}},
    {"Zombie", "Head", {0.02f, 0.76f}, {0.480f, 0.136f}},
    {"Zombie", "ArmFront", {0.06f, 0.66f}, {0.185f, 0.615f}},
    {"Zombie", "Crown", {0.03f, 1.08f}, {0.500f, 0.154f}},
    {"Golem", "Legs", {0.00f, 0.26f}, {0.500f, 0.778f}},
    {"Golem", "Body", {0.00f, 0.28f}, {0.500f, 0.111f}},
    {"Golem", "ArmBack", {-0.30f, 0.76f}, {0.714f, 0.806f}},
    {"Golem", "Head", {0.02f, 0.84f}, {0.500f, 0.167f}},
    {"Golem", "ArmFront", {0.28f, 0.78f}, {0.321f, 0.806f}},
    {"Golem", "Crown", {0.03f, 1.08f}, {0.500f, 0.154f}},
    {"Knight", "Legs", {0.00f, 0.28f}, {0.480f, 0.789f}},
    {"Knight", "Body", {0.00f, 0.30f}, {0.500f, 0.156f}},
    {"Knight", "ArmBack", {-0.16f, 0.74f}, {0.750f, 0.844f}},
    {"Knight", "Head", {0.02f, 0.78f}, {0.458f, 0.111f}},
    {"Knight", "ArmFront", {0.14f, 0.74f}, {0.280f, 0.386f}},
    {"Knight", "Crown", {0.03f, 1.14f}, {0.500f, 0.154f}},
    {"Ent", "Legs", {0.00f, 0.20f}, {0.500f, 0.733f}},
    {"Ent", "Body", {0.00f, 0.22f}, {0.500f, 0.098f}},
    {"Ent", "ArmBack", {-0.16f, 0.80f}, {0.864f, 0.667f}},
    {"Ent", "Head", {0.00f, 0.90f}, {0.488f, 0.138f}},
    {"Ent", "ArmFront", {0.16f, 0.78f}, {0.154f, 0.686f}},
    {"Ent", "Crown", {0.00f, 1.32f}, {0.500f, 0.154f}},
    {"Snakeman", "Legs", {0.00f, 0.26f}, {0.500f, 0.778f}},
    {"Snakeman", "Body", {0.00f, 0.28f}, {0.480f, 0.121f}},
    {"Snakeman", "ArmBack", {-0.10f, 0.72f}, {0.800f, 0.800f}},
    {"Snakeman", "Head", {0.00f, 0.80f}, {0.433f, 0.174f}},
    {"Snakeman", "ArmFront", {0.10f, 0.72f}, {0.208f, 0.388f}},
    {"Snakeman", "Crown", {0.12f, 1.14f}, {0.500f, 0.154f}},
    {"Beholder", "Legs", {0.00f, 0.40f}, {0.500f, 0.833f}},
    {"Beholder", "Body", {0.00f, 0.36f}, {0.500f, 0.067f}},
    {"Beholder", "Eye", {0.04f, 0.76f}, {0.545f, 0.500f}},
    {"Beholder", "Head", {0.00f, 1.06f}, {0.476f, 0.150f}},
    {"Beholder", "ArmBack", {-0.32f, 0.72f}, {0.824f, 0.200f}},
    {"Beholder", "ArmFront", {0.34f, 0.66f}, {0.222f, 0.120f}},
    {"Beholder", "Crown", {0.02f, 1.36f}, {0.500f, 0.154f}},
};

// These names pick the rows of kLayout, the art folder and the template path. A type without
// layout rows would be built as a shadow and an empty holder.
constexpr std::array<const char*, 8> kTypes = {"Ogre",   "Skeleton", "Zombie",   "Golem",
                                               "Knight", "Ent",      "Snakeman", "Beholder"};

// The same layout serves every tier; only art, size and breathing speed differ. For an Ogre,
// suffix "2" and art "elite" give the template "Ogre2" with files starting "enemies/Ogre/elite_".
struct Tier {
  const char* suffix;  // of the template path
  const char* art;     // file prefix
  float scale;
  float period;  // of the idle loop, s: bigger creatures breathe slower
};
constexpr std::array<Tier, 3> kTiers = {
    {{"", "normal", 0.85f, 1.6f}, {"2", "elite", 0.95f, 1.7f}, {"Boss", "boss", 1.1f, 2.0f}}};

// Back to front.
int drawOrder(const std::string& part) {
  // Orders start at 1 because the shadow uses 0 on the same layer: "ArmBack" gives 1, "Body" 3 and
  // "ArmFront" 7.
  static const std::array<const char*, 7> order = {"ArmBack", "Legs",  "Body",    "Eye",
                                                   "Head",    "Crown", "ArmFront"};
  for (std::size_t i = 0; i < order.size(); ++i)
    if (part == order[i]) return int(i) + 1;
  // An unlisted part would share the shadow's order, so a new part name belongs in the list above.
  return 0;
}

// Returns null when the type has no such part, as with "Eye" for all but the Beholder, so callers
// check the result. The pointer leads into a constant table and stays valid.
const PartLayout* find(const std::string& type, const std::string& part) {
  for (const auto& l : kLayout)
    if (type == l.type && part == l.part) return &l;
  return nullptr;
}

// Starts and ends on the same value so that a loop closes without a jump. With length 1.6 and
// peakAt 0.6 the keys fall at 0, 0.96 and 1.6 s.
tw::AnimTrack track(const std::string& target, tw::AnimProperty p, float base, float peak,
                    float length, float peakAt = 0.5f) {
  return {target, p, {{0, base}, {length * peakAt, peak}, {length, base}}, {}, false};
}

// A gentle bob and breath: the body rises and swells a little, the head follows a beat later,
// the arms sway. Beholders float, so the whole figure drifts up and down instead.
tw::AnimClip idleClip(const std::string& type, float length) {
  // The true marks a looping clip; the battle clips pass false. Track targets are paths below the
  // object that holds the Animator.
  tw::AnimClip c{"idle", length, true, {}, {}};
  const bool floats = type == "Beholder";
  const float bob = floats ? 0.035f : 0.012f;
  for (const auto& l : kLayout) {
    if (type != l.type) continue;
    const std::string part = l.part;
    if (part == "Crown" || part == "Eye") continue;  // they ride on the head and body
    // Position tracks set the part's local position outright, so they must start from the joint
    // height. Starting from 0 would drop the part to the feet.
    const float y = l.joint.y;
    if (part == "Body") {
      c.tracks.push_back(track(part, tw::AnimProperty::PosY, y, y + bob, length));
      if (!floats) c.tracks.push_back(track(part, tw::AnimProperty::ScaleY, 1, 1.03f, length));
    } else if (part == "Head") {
      // The head travels half as far again as the body, 0.018 against 0.012 for a standing figure,
      // and peaks at 60% of the loop instead of 50%, which makes it trail.
      c.tracks.push_back(track(part, tw::AnimProperty::PosY, y, y + bob * 1.5f, length, 0.6f));
      c.tracks.push_back(track(part, tw::AnimProperty::Rotation, 0, -2, length, 0.6f));
    } else if (part == "ArmFront" || part == "ArmBack") {
      c.tracks.push_back(track(part, tw::AnimProperty::PosY, y, y + bob, length));
      // The arms turn in opposite directions, and their turn peaks slightly after their rise.
      c.tracks.push_back(
          track(part, tw::AnimProperty::Rotation, 0, part == "ArmFront" ? -5 : 4, length, 0.55f));
    } else if (part == "Legs" && floats) {
      // Standing figures get no leg track, so their feet stay planted. The floating one lifts its
      // lower part with the body and squeezes it to 0.9.
      c.tracks.push_back(track(part, tw::AnimProperty::PosY, y, y + bob, length, 0.45f));
      c.tracks.push_back(track(part, tw::AnimProperty::ScaleY, 1, 0.9f, length, 0.45f));
    }
  }
  if (floats) {
    const auto* eye = find(type, "Eye");
    const auto* body = find(type, "Body");
    if (eye && body) {
      // The big eye glances about.
      const float x = eye->joint.x - body->joint.x;
      c.tracks.push_back(
          {"Body/Eye",
           tw::AnimProperty::PosX,
           {{0, x}, {length * 0.3f, x + 0.02f}, {length * 0.7f, x - 0.015f}, {length, x}},
           {},
           false});
    }
  }
  return c;
}

// A key-framed track through (time, value) pairs.
tw::AnimTrack keys(const std::string& target, tw::AnimProperty p,
                   std::initializer_list<tw::AnimKey> k) {
  // An empty target means the Animator's own object, so such a track moves the whole figure.
  return {target, p, k, {}, false};
}

// A red flash on every part: green and blue dip and come back.
void flash(tw::AnimClip& c, float at, float hold) {
  // Red is left alone, so dimming the other two channels tints the part red. For at 0 and hold
  // 0.14 the keys fall at 0, 0, 0.03, 0.14 and 0.29 s; the doubled first key has the same value
  // and does no harm. Hold must stay above 0.03 to keep the keys in time order.
  for (const char* part : {"Legs", "Body", "ArmBack", "Head", "ArmFront"})
    for (auto channel : {tw::AnimProperty::TintG, tw::AnimProperty::TintB})
      c.tracks.push_back(
          keys(part, channel,
               {{0, 1}, {at, 1}, {at + 0.03f, 0.3f}, {at + hold, 0.45f}, {at + hold + 0.15f, 1}}));
}

// Casting: the figure rears back with both arms raised, then thrusts them forward.
tw::AnimClip castClip(const std::string& type) {
  const PartLayout* body = find(type, "Body");
  // The body's height is needed because its PosY track below replaces the local position.
  const float y = body ? body->joint.y : 0;
  tw::AnimClip c{"enemyCast", 0.75f, false, {}, {}};
  // Leans turn the whole figure about its feet, so the parts stay joined.
  c.tracks.push_back(
      keys("", tw::AnimProperty::Rotation, {{0, 0}, {0.25f, 7}, {0.38f, -6}, {0.75f, 0}}));
  // The head also inherits the lean of the whole figure, so at 0.25 s it is tipped 7 + 10 = 17
  // degrees in all.
  c.tracks.push_back(
      keys("Head", tw::AnimProperty::Rotation, {{0, 0}, {0.25f, 10}, {0.38f, -8}, {0.75f, 0}}));
  c.tracks.push_back(keys("ArmFront", tw::AnimProperty::Rotation,
                          {{0, 0}, {0.25f, 120}, {0.38f, 70}, {0.6f, 60}, {0.75f, 0}}));
  c.tracks.push_back(keys("ArmBack", tw::AnimProperty::Rotation,
                          {{0, 0}, {0.25f, 100}, {0.38f, 60}, {0.6f, 50}, {0.75f, 0}}));
  c.tracks.push_back(
      keys("Body", tw::AnimProperty::PosY, {{0, y}, {0.25f, y + 0.04f}, {0.4f, y}, {0.75f, y}}));
  c.tracks.push_back(
      keys("", tw::AnimProperty::PosX, {{0, 0}, {0.25f, -0.05f}, {0.38f, 0.06f}, {0.75f, 0}}));
  return c;
}

// Attacking: a crouched wind-up, a lunge with the front arm swinging down, and back.
tw::AnimClip attackClip(const std::string& type, float scale) {
  const bool floats = type == "Beholder";
  tw::AnimClip c{"enemyAttack", 0.8f, false, {}, {}};
  // Forward is +X in the figure's own space: it draws back to -0.12, is fully extended at 0.34 s
  // and is home at 0.8 s. The other tracks share these beats, so retiming one means retiming them
  // all, along with the particle bursts.
  c.tracks.push_back(keys("", tw::AnimProperty::PosX,
                          {{0, 0}, {0.22f, -0.12f}, {0.34f, 0.42f}, {0.5f, 0.36f}, {0.8f, 0}}));
  c.tracks.push_back(
      keys("", tw::AnimProperty::PosY,
           {{0, 0}, {0.22f, 0}, {0.28f, floats ? 0.06f : 0.1f}, {0.34f, 0}, {0.8f, 0}}));
  // The track overwrites the holder's scale, which carries the tier size, so each key is
  // multiplied by it. For an elite at 0.95 the crouch is 0.855 and the stretch 1.007; bare factors
  // would make every tier the same size during the attack.
  c.tracks.push_back(keys(
      "", tw::AnimProperty::ScaleY,
      {{0, scale}, {0.22f, 0.9f * scale}, {0.3f, 1.06f * scale}, {0.42f, scale}, {0.8f, scale}}));
  c.tracks.push_back(keys("", tw::AnimProperty::Rotation,
                          {{0, 0}, {0.22f, 10}, {0.34f, -14}, {0.5f, -10}, {0.8f, 0}}));
  // The arm is raised to 150 degrees in the wind-up and comes down to 25 at 0.34 s, the moment the
  // lunge is longest.
  c.tracks.push_back(keys("ArmFront", tw::AnimProperty::Rotation,
                          {{0, 0}, {0.22f, 150}, {0.34f, 25}, {0.5f, 30}, {0.8f, 0}}));
  c.tracks.push_back(
      keys("ArmBack", tw::AnimProperty::Rotation, {{0, 0}, {0.22f, -30}, {0.34f, 40}, {0.8f, 0}}));
  c.tracks.push_back(
      keys("Head", tw::AnimProperty::Rotation, {{0, 0}, {0.22f, 6}, {0.34f, -12}, {0.8f, 0}}));
  return c;
}

// Hurt: knocked back and tipped over a little, flashing red, then it steadies itself.
tw::AnimClip hurtClip(float scale) {
  tw::AnimClip c{"enemyHurt", 0.6f, false, {}, {}};
  c.tracks.push_back(
      keys("", tw::AnimProperty::PosX, {{0, 0}, {0.06f, -0.16f}, {0.2f, -0.12f}, {0.6f, 0}}));
  c.tracks.push_back(keys("", tw::AnimProperty::Rotation,
                          {{0, 0}, {0.06f, 9}, {0.2f, 6}, {0.38f, -2}, {0.6f, 0}}));
  // Scaled by the tier for the same reason as in attackClip; only the width is squeezed here, and
  // it ends on the tier's own size.
  c.tracks.push_back(keys(
      "", tw::AnimProperty::ScaleX,
      {{0, scale}, {0.06f, 0.9f * scale}, {0.16f, 1.05f * scale}, {0.3f, scale}, {0.6f, scale}}));
  c.tracks.push_back(
      keys("Head", tw::AnimProperty::Rotation, {{0, 0}, {0.06f, 16}, {0.25f, 8}, {0.6f, 0}}));
  c.tracks.push_back(
      keys("ArmFront", tw::AnimProperty::Rotation, {{0, 0}, {0.06f, 35}, {0.3f, 10}, {0.6f, 0}}));
  c.tracks.push_back(
      keys("ArmBack", tw::AnimProperty::Rotation, {{0, 0}, {0.06f, -25}, {0.3f, -8}, {0.6f, 0}}));
  // Starts with the blow and is over at 0.29 s, well inside the 0.6 s clip, so the tint is back to
  // normal before the figure settles.
  flash(c, 0, 0.14f);
  return c;
}

// A burst of particles at a moment of a clip, from a component the figure carries.
template <class Fx>
void burst(tw::AnimClip& c, float at, Fx* fx, void (Fx::*emit)(int), int n) {
  // The event holds a Ref and asks it for the component each time it fires, so a burst does
  // nothing once the component is gone. The member pointer lets one helper serve both effect
  // components.
  tw::Ref<Fx> f = fx;
  c.events.push_back({at, [f, emit, n] {
                        if (Fx* x = f.get()) (x->*emit)(n);
                      }});
}

tw::ParticleEmitter* emitter(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                             tw::Color from, tw::Color to) {
  // The position is local to the parent. Hung on the holder, an emitter moves along with the
  // figure's lunge.
  auto* p = build::object(e, name, at, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = "Effects";
  p->sortingOrder = 5;
  p->startColor = from;
  p->endColor = to;
  p->additive = true;
  return p;
}

// The Beholder gathers light in its eye while it winds up and fires it as it lunges; the
// Knight's sword throws sparks at the bottom of its swing. Particles fly in world directions,
// and an enemy always stands on the right facing the hero, so they are aimed leftwards.
void addSignatureEffects(tw::Engine& e, tw::GameObject* holder, const std::string& type,
                         tw::AnimClip& cast, tw::AnimClip& attack) {
  // Must run before the clips are handed to the Animator, since it adds events to them in place.
  // Types other than these two leave both clips unchanged.
  if (type == "Beholder") {
    const PartLayout* eye = find(type, "Eye");
    // Starts a little in front of the eye's joint: 0.04 + 0.1 = 0.14 across and 0.76 up.
    const tw::Vec3 at{eye ? eye->joint.x + 0.1f : 0.1f, eye ? eye->joint.y : 0.7f, 0};
    auto* fx = holder->addComponent<BeholderAnimation>();
    auto* charge =
        emitter(e, holder, "ChargeParticles", at, {255, 240, 150, 255}, {255, 120, 220, 0});
    // Slow particles that swell from 0.03 to 0.1 over a wide area look like light collecting.
    charge->area = {0.5f, 0.5f};
    charge->speedMin = 0.05f;
    charge->speedMax = 0.2f;
    charge->lifetime = 0.35f;
    charge->startSize = 0.03f;
    charge->endSize = 0.1f;
    fx->chargeParticles = charge;
    auto* beam = emitter(e, holder, "BeamParticles", at, {255, 250, 200, 255}, {255, 90, 200, 0});
    // 180 points left in the world, and the narrow spread keeps the particles together as a beam.
    beam->angle = 180;
    beam->spread = 16;
    beam->speedMin = 2.5f;
    beam->speedMax = 4.0f;
    beam->lifetime = 0.4f;
    beam->startSize = 0.09f;
    beam->endSize = 0.02f;
    fx->beamParticles = beam;
    // A cast only gathers light. An attack gathers at 0.05 s and fires at 0.32 s, just ahead of
    // the lunge's furthest point at 0.34 s.
    burst(cast, 0.05f, fx, &BeholderAnimation::EmitChargeParticles, 18);
    burst(attack, 0.05f, fx, &BeholderAnimation::EmitChargeParticles, 22);
    burst(attack, 0.32f, fx, &BeholderAnimation::EmitBeamParticles, 30);
  } else if (type == "Knight") {
    const PartLayout* arm = find(type, "ArmFront");
    auto* fx = holder->addComponent<KnightAnimation>();
    auto* sparks =
        emitter(e, holder, "SwordParticles", {arm ? arm->joint.x + 0.3f : 0.4f, 0.35f, 0},
                {255, 255, 230, 255}, {255, 190, 80, 0});
    sparks->angle = 120;
    sparks->spread = 120;
    sparks->speedMin = 0.8f;
    sparks->speedMax = 2.0f;
    sparks->gravity = {0, -4};
    sparks->lifetime = 0.4f;
    sparks->startSize = 0.05f;
    sparks->endSize = 0.01f;
    fx->swordParticles = sparks;
    // Timed to the 0.34 s key of attackClip, where the front arm ends its downward swing; move the
    // two together.
    burst(attack, 0.34f, fx, &KnightAnimation::EmitSwordParticles, 20);
  }
}

// Every battle state goes back to breathing when it is over.
void addBattleStates(tw::Engine& e, tw::GameObject* holder, tw::Animator& a,
                     const std::string& type, float scale) {
  tw::AnimClip cast = castClip(type), attack = attackClip(type, scale);
  // Events have to be in the clips before the loop below gives them away.
  addSignatureEffects(e, holder, type, cast, attack);
  for (auto clip : {std::move(cast), std::move(attack), hurtClip(scale)}) {
    // The name is copied out first because the clip is moved from on the next line, after which
    // its contents can't be relied on.
    const std::string name = clip.name;
    a.addClip(std::move(clip));
    // Needs the "idle" clip, which figure() adds before calling this. Without the transition the
    // battle clips, which don't loop, would have no way back to it.
    a.addTransition({name, "idle", tw::AnimTransition::When::Finished, "", 0, -1});
  }
}

// The root holds the shadow and a "CharacterHolder", which in turn holds the parts and the
// Animator. Clips move only the holder and what is below it, so the shadow stays on the ground
// through lunges and hops, and the root's position is never overwritten.
tw::GameObject* figure(tw::Engine& e, tw::GameObject* parent, const std::string& type,
                       const Tier& tier) {
  auto* root = build::object(e, type + tier.suffix + "(Clone)", {}, parent);
  auto* shadow = build::object(e, "Shadow", {0, 0.01f, 0}, root);
  build::sprite(shadow, "hero/shadow", "Characters", 0, {255, 255, 255, 200});
  // The shadow is not under the scaled holder, so it takes the tier size itself: for a boss 1.3 *
  // 1.1 = 1.43 wide.
  shadow->transform().localScale = {1.3f * tier.scale, 1.1f * tier.scale, 1};
  auto* holder = build::object(e, "CharacterHolder", {}, root);
  holder->transform().localScale = {tier.scale, tier.scale, 1};
  const std::string art = "enemies/" + type + "/" + tier.art + "_";
  const bool worldBoss = std::string(tier.art) == "boss";
  tw::GameObject* head = nullptr;
  tw::GameObject* body = nullptr;
  for (const auto& l : kLayout) {
    if (type != l.type) continue;
    std::string part = l.part;
    // Riders are left for later because their carrier must exist first and their offset is
    // measured from it.
    if (part == "Crown" || part == "Eye") continue;
    auto* o = build::object(e, part, {l.joint.x, l.joint.y, 0}, holder);
    std::string file = part;
    // Art files use lower case, so "ArmBack" becomes "armback". The cast is needed because tolower
    // is undefined for negative char values.
    for (auto& ch : file) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    build::sprite(o, art + file, "Characters", drawOrder(part))->pivot = l.pivot;
    // Object names equal part names, which the clip targets and the rider lookup below both depend
    // on.
    if (part == "Head") head = o;
    if (part == "Body") body = o;
  }
  // Riders sit on their carrier's joint so they follow its motion.
  auto rider = [&](const char* name, tw::GameObject* carrier, const char* file) {
    // Both joints in the table are measured from the feet, so the difference is the offset on the
    // carrier. For the Ogre's crown that is 1.04 - 0.72 = 0.32 above the head's joint.
    const auto* l = find(type, name);
    const auto* c = carrier ? find(type, carrier->name) : nullptr;
    // A missing row or carrier simply means no rider. That is why the eye can be asked for on
    // every type, though only the Beholder has one.
    if (!l || !c) return;
    auto* o =
        build::object(e, name, {l->joint.x - c->joint.x, l->joint.y - c->joint.y, 0}, carrier);
    build::sprite(o, art + file, "Characters", drawOrder(name))->pivot = l->pivot;
  };
  if (worldBoss) rider("Crown", head, "crown");
  rider("Eye", body, "eye");
  auto* anim = holder->addComponent<tw::Animator>();
  anim->addClip(idleClip(type, tier.period));
  addBattleStates(e, holder, *anim, type, tier.scale);
  return root;
}

}  // namespace

// Lists each type's tiers in turn, such as "Prefabs/Enemies/Ogre/OgreBoss", 8 * 3 = 24 paths in
// all. The pattern must stay the same as in registerEnemyTemplates, or the list would name
// templates that don't exist.
std::vector<std::string> enemyTemplatePaths() {
  std::vector<std::string> paths;
  for (const char* type : kTypes)
    for (const auto& tier : kTiers)
      paths.push_back(std::string("Prefabs/Enemies/") + type + "/" + type + tier.suffix);
  return paths;
}

void registerEnemyTemplates(tw::Engine& engine) {
  for (const char* type : kTypes)
    for (const auto& tier : kTiers) {
      const std::string t = type;
      // The lambda runs long after this loop has ended, so it captures the type name and the tier
      // by value. A reference to the local string would dangle.
      engine.templates().add(
          "Prefabs/Enemies/" + t + "/" + t + tier.suffix,
          [t, tier](tw::Engine& e, tw::GameObject* parent) { return figure(e, parent, t, tier); });
    }
}
