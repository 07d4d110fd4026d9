// The part layout follows the item art's conventions (tools/make_item_art.py): 100 art units
// are one world unit; the head sits 0.62 above the body's centre, the shoulders at
// (+-0.26, 0.23) from it, a sleeve hangs 0.18 and its hand 0.38 below the shoulder, and the
// staff's grip is 0.30 below its centre with the jewel 0.50 above it.
#include "screens/MageFigure.h"

#include <initializer_list>
#include <string>

#include "loot/MageAnimation.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "screens/Build.h"

namespace {

constexpr float kBodyY = 0.45f;  // the robe's hem touches the ground
constexpr float kShoulderX = 0.26f, kShoulderY = kBodyY + 0.23f;
constexpr float kSleeveY = -0.18f, kHandY = -0.38f;
constexpr float kHeadY = kBodyY + 0.62f;
constexpr float kStaffY = 0.30f, kJewelY = kStaffY + 0.50f;

struct Parts {
  tw::Engine& e;
  const char* layer;
  int base;
  tw::SpriteRenderer* part(tw::GameObject* parent, const char* name, tw::Vec3 at, int order) {
    return build::sprite(build::object(e, name, at, parent), "", layer, base + order);
  }
};

}  // namespace

tw::GameObject* buildMageFigure(tw::Engine& e, tw::GameObject* parent, const char* name,
                                const char* layer, int order) {
  auto* root = build::object(e, name, {}, parent);
  auto* m = root->addComponent<MageAnimation>();
  Parts p{e, layer, order};

  // Back to front: the left arm and the second staff, the robe, the head, the staff and the
  // right arm that holds it.
  auto* armL = build::object(e, "ArmL", {-kShoulderX, kShoulderY, 0}, root);
  m->sleeveL = p.part(armL, "SleeveL", {0, kSleeveY, 0}, 1);
  m->handL = p.part(armL, "HandL", {0, kHandY, 0}, 2);
  auto* staff2 = build::object(e, "Staff2", {0, kHandY, 0}, armL);
  m->staffGlow2 = p.part(staff2, "StaffGlow2", {0, kJewelY, 0}, 0);
  m->staff2 = p.part(staff2, "Staff2", {0, kStaffY, 0}, 2);
  m->staffJewel2 = p.part(staff2, "StaffJewel2", {0, kJewelY, 0}, 3);
  m->handL2 = p.part(staff2, "HandL2", {}, 4);
  staff2->setActive(false);  // for poses that hold a staff in each hand

  m->body = p.part(root, "Body", {0, kBodyY, 0}, 5);
  m->shoulderL = p.part(armL, "ShoulderL", {}, 6);

  auto* headObj = build::object(e, "Head", {0, kHeadY, 0}, root);
  m->head = p.part(headObj, "Face", {}, 7);
  m->eyes = p.part(headObj, "Eyes", {}, 8);
  m->hat = p.part(headObj, "Hat", {}, 9);

  auto* armR = build::object(e, "ArmR", {kShoulderX, kShoulderY, 0}, root);
  auto* staffObj = build::object(e, "Staff", {0, kHandY, 0}, armR);
  m->staffGlow = p.part(staffObj, "StaffGlow", {0, kJewelY, 0}, 0);
  m->staff = p.part(staffObj, "StaffPole", {0, kStaffY, 0}, 10);
  m->staffJewel = p.part(staffObj, "StaffJewel", {0, kJewelY, 0}, 11);
  m->sleeveR = p.part(armR, "SleeveR", {0, kSleeveY, 0}, 12);
  m->handR = p.part(armR, "HandR", {0, kHandY, 0}, 13);
  m->shoulderR = p.part(armR, "ShoulderR", {}, 14);
  return root;
}

namespace {

using tw::AnimProperty;

// The figure as a fighter stands about as tall as an ordinary enemy (about 1.1 units).
constexpr float kFighterScale = 0.66f;

tw::AnimTrack keys(const std::string& target, AnimProperty p,
                   std::initializer_list<tw::AnimKey> k) {
  return {target, p, k, {}, false};
}

// The figure's sprites that a hit tints, by path under the holder.
constexpr const char* kSkin[] = {"Figure/Body",           "Figure/Head/Face",
                                 "Figure/Head/Hat",       "Figure/ArmR/SleeveR",
                                 "Figure/ArmR/HandR",     "Figure/ArmR/ShoulderR",
                                 "Figure/ArmL/SleeveL",   "Figure/ArmL/HandL",
                                 "Figure/ArmL/ShoulderL", "Figure/ArmR/Staff/StaffPole"};

using Look = tw::Ref<MageAnimation>;

void expression(tw::AnimClip& c, float at, Look look, void (MageAnimation::*face)()) {
  c.events.push_back({at, [look, face] {
                        if (MageAnimation* m = look.get()) (m->*face)();
                      }});
}

tw::AnimClip idle(Look look) {
  tw::AnimClip c{"idle", 2, true, {}, {}};
  constexpr float f = kFighterScale;
  c.tracks.push_back(keys("Figure", AnimProperty::ScaleY, {{0, f}, {1, 1.03f * f}, {2, f}}));
  c.tracks.push_back(
      keys("Figure/Head", AnimProperty::PosY, {{0, kHeadY}, {1.1f, kHeadY + 0.015f}, {2, kHeadY}}));
  c.events.push_back({0.5f, [look] {
                        if (MageAnimation* m = look.get()) m->startIdleSequence(m->EyeBlink());
                      }});
  return c;
}

// The staff goes up over the head with a glint of its jewel, then points at the foe.
tw::AnimClip cast(Look look) {
  tw::AnimClip c{"cast", 0.75f, false, {}, {}};
  c.tracks.push_back(keys("Figure/ArmR", AnimProperty::Rotation,
                          {{0, 0}, {0.22f, 150}, {0.36f, 75}, {0.55f, 70}, {0.75f, 0}}));
  c.tracks.push_back(
      keys("Figure/ArmL", AnimProperty::Rotation, {{0, 0}, {0.22f, -40}, {0.36f, 20}, {0.75f, 0}}));
  c.tracks.push_back(
      keys("", AnimProperty::Rotation, {{0, 0}, {0.22f, 6}, {0.36f, -7}, {0.55f, -5}, {0.75f, 0}}));
  c.tracks.push_back(
      keys("", AnimProperty::PosY, {{0, 0}, {0.22f, 0.05f}, {0.36f, 0}, {0.75f, 0}}));
  c.tracks.push_back(keys("Figure/ArmR/Staff/StaffGlow", AnimProperty::ScaleX,
                          {{0, 1}, {0.3f, 1}, {0.38f, 2.2f}, {0.6f, 1}}));
  c.tracks.push_back(keys("Figure/ArmR/Staff/StaffGlow", AnimProperty::ScaleY,
                          {{0, 1}, {0.3f, 1}, {0.38f, 2.2f}, {0.6f, 1}}));
  expression(c, 0.05f, look, &MageAnimation::MakeEyesAngry);
  expression(c, 0.7f, look, &MageAnimation::MakeEyesNormal);
  return c;
}

// A flick of the free hand sends the die on its way.
tw::AnimClip playerCast(Look look) {
  tw::AnimClip c{"playerCast", 0.5f, false, {}, {}};
  c.tracks.push_back(keys("Figure/ArmL", AnimProperty::Rotation,
                          {{0, 0}, {0.12f, -60}, {0.24f, 95}, {0.36f, 80}, {0.5f, 0}}));
  c.tracks.push_back(
      keys("", AnimProperty::Rotation, {{0, 0}, {0.12f, 4}, {0.24f, -6}, {0.5f, 0}}));
  c.tracks.push_back(
      keys("", AnimProperty::PosX, {{0, 0}, {0.12f, -0.04f}, {0.24f, 0.06f}, {0.5f, 0}}));
  expression(c, 0.05f, look, &MageAnimation::MakeEyesAngry);
  expression(c, 0.45f, look, &MageAnimation::MakeEyesNormal);
  return c;
}

// Knocked back and tipped over, the whole figure flashes red and the eyes go sad.
tw::AnimClip hurt(Look look) {
  tw::AnimClip c{"hurt", 0.65f, false, {}, {}};
  c.tracks.push_back(
      keys("", AnimProperty::PosX, {{0, 0}, {0.06f, -0.18f}, {0.22f, -0.14f}, {0.65f, 0}}));
  c.tracks.push_back(
      keys("", AnimProperty::Rotation, {{0, 0}, {0.06f, 11}, {0.22f, 7}, {0.4f, -2}, {0.65f, 0}}));
  constexpr float f = kFighterScale;
  c.tracks.push_back(keys("Figure", AnimProperty::ScaleX,
                          {{0, f}, {0.06f, 0.9f * f}, {0.16f, 1.05f * f}, {0.3f, f}, {0.65f, f}}));
  c.tracks.push_back(
      keys("Figure/ArmR", AnimProperty::Rotation, {{0, 0}, {0.06f, 40}, {0.3f, 15}, {0.65f, 0}}));
  c.tracks.push_back(
      keys("Figure/ArmL", AnimProperty::Rotation, {{0, 0}, {0.06f, -35}, {0.3f, -10}, {0.65f, 0}}));
  for (const char* part : kSkin)
    for (auto channel : {AnimProperty::TintG, AnimProperty::TintB})
      c.tracks.push_back(
          keys(part, channel, {{0, 1}, {0.03f, 0.3f}, {0.17f, 0.45f}, {0.32f, 1}, {0.65f, 1}}));
  expression(c, 0, look, &MageAnimation::MakeEyesSad);
  expression(c, 0.6f, look, &MageAnimation::MakeEyesNormal);
  return c;
}

// Two happy hops with the staff held high.
tw::AnimClip victory(Look look) {
  tw::AnimClip c{"victory", 1.3f, false, {}, {}};
  c.tracks.push_back(
      keys("", AnimProperty::PosY,
           {{0, 0}, {0.15f, 0.2f}, {0.3f, 0}, {0.45f, 0.14f}, {0.6f, 0}, {1.3f, 0}}));
  c.tracks.push_back(keys("", AnimProperty::ScaleY,
                          {{0, 1},
                           {0.05f, 0.9f},
                           {0.15f, 1.06f},
                           {0.3f, 0.92f},
                           {0.4f, 1.04f},
                           {0.6f, 0.95f},
                           {0.7f, 1},
                           {1.3f, 1}}));
  c.tracks.push_back(
      keys("Figure/ArmR", AnimProperty::Rotation, {{0, 0}, {0.15f, 165}, {1.05f, 160}, {1.3f, 0}}));
  c.tracks.push_back(keys("Figure/ArmL", AnimProperty::Rotation,
                          {{0, 0}, {0.15f, -130}, {1.05f, -125}, {1.3f, 0}}));
  expression(c, 0.1f, look, &MageAnimation::MakeEyesClosed);
  expression(c, 1.2f, look, &MageAnimation::MakeEyesNormal);
  return c;
}

tw::GameObject* battleMage(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "Mage(Clone)", {}, parent);
  auto* shadow = build::object(e, "Shadow", {0, 0.01f, 0}, root);
  build::sprite(shadow, "hero/shadow", "Characters", 0, {255, 255, 255, 200});
  shadow->transform().localScale = {kFighterScale * 1.2f, kFighterScale * 1.2f, 1};
  auto* holder = build::object(e, "CharacterHolder", {}, root);
  auto* figure = buildMageFigure(e, holder, "Figure", "Characters", 1);
  figure->transform().localScale = {kFighterScale, kFighterScale, 1};
  Look look = figure->getComponent<MageAnimation>();
  auto* anim = holder->addComponent<tw::Animator>();
  anim->addClip(idle(look));
  for (auto clip : {cast(look), playerCast(look), hurt(look), victory(look)}) {
    const std::string name = clip.name;
    anim->addClip(std::move(clip));
    anim->addTransition({name, "idle", tw::AnimTransition::When::Finished, "", 0, -1});
  }
  return root;
}

}  // namespace

void registerMageTemplate(tw::Engine& engine) {
  engine.templates().add(kMageTemplate, battleMage);
}
