#include "screens/DiceClips.h"

#include <initializer_list>

#include "battle/DiceAnimation.h"
#include "platform/Animator.h"

namespace {

using tw::AnimClip;
using tw::AnimKey;
using tw::AnimProperty;
using tw::AnimTrack;

const char* const kVisual = "Visual";

std::string part(const char* name) {
  return std::string(kVisual) + "/" + name;
}

AnimTrack keys(const std::string& target, AnimProperty p, std::initializer_list<AnimKey> k) {
  return {target, p, std::vector<AnimKey>(k), {}, false};
}

AnimTrack frame(const std::string& target, const std::string& picture) {
  return {target, AnimProperty::SpriteFrame, {{0, 0}}, {picture}, true};
}

AnimTrack hold(const std::string& target, AnimProperty p, float v) {
  return keys(target, p, {{0, v}});
}

// Where the number sits on the front face, and how big it is.
struct Face {
  float y, scale;
};
Face faceOf(int size) {
  switch (size) {
    case 8:
      return {-0.035f, 0.78f};
    case 10:
      return {-0.012f, 0.82f};
    case 20:
      return {-0.022f, 0.78f};
    default:
      return {0.0f, 1.0f};
  }
}

// What every state of a size sets, so that a state entered from any other looks right: the
// size's pictures and the number's place.
void dress(AnimClip& c, int size, const DiceLook& look) {
  const std::string d = "dice/d" + std::to_string(size) + "_";
  c.tracks.push_back(frame(part("Die"), d + look.body));
  c.tracks.push_back(frame(part("Glow"), d + "shine"));
  c.tracks.push_back(frame(part("Magic"), d + "magic"));
  c.tracks.push_back(frame(part("MagicGlow"), d + "glow"));
  const Face f = faceOf(size);
  c.tracks.push_back(hold(part("Number"), AnimProperty::PosY, f.y));
  c.tracks.push_back(hold(part("Number"), AnimProperty::ScaleX, f.scale));
  c.tracks.push_back(hold(part("Number"), AnimProperty::ScaleY, f.scale));
}

void critLayers(AnimClip& c, bool on) {
  for (const char* n : {"CritBack", "CritBackGlow", "Crit", "CritGlow"})
    c.tracks.push_back(hold(part(n), AnimProperty::Active, on ? 1.0f : 0.0f));
}

void atRest(AnimClip& c, std::initializer_list<AnimProperty> except = {}) {
  auto skip = [&](AnimProperty p) {
    for (auto e : except)
      if (e == p) return true;
    return false;
  };
  const std::pair<AnimProperty, float> rest[] = {{AnimProperty::PosX, 0},
                                                 {AnimProperty::PosY, 0},
                                                 {AnimProperty::Rotation, 0},
                                                 {AnimProperty::ScaleX, 1},
                                                 {AnimProperty::ScaleY, 1}};
  for (auto [p, v] : rest)
    if (!skip(p)) c.tracks.push_back(hold(kVisual, p, v));
}

// Tossed in from the thrower's side, tumbling (the squeezes fake the turning faces), it lands
// at 0.15 s with a squash and a puff of dust, shows its number and settles with a hop.
AnimClip rollClip(int size, const DiceLook& look, DiceAnimation& a) {
  const float s = look.towardFoe;
  AnimClip c{"d" + std::to_string(size) + "Roll", 0.5f, false, {}, {}};
  dress(c, size, look);
  critLayers(c, false);
  c.tracks.push_back(keys(kVisual, AnimProperty::PosX, {{0, -0.55f * s}, {0.15f, 0}}));
  c.tracks.push_back(keys(kVisual, AnimProperty::PosY,
                          {{0, 0.3f}, {0.06f, 0.4f}, {0.15f, 0}, {0.22f, 0.06f}, {0.3f, 0}}));
  c.tracks.push_back(keys(kVisual, AnimProperty::Rotation, {{0, 600 * s}, {0.15f, 0}}));
  c.tracks.push_back(keys(kVisual, AnimProperty::ScaleX,
                          {{0, 0.55f},
                           {0.04f, 0.3f},
                           {0.08f, 0.75f},
                           {0.12f, 0.45f},
                           {0.15f, 1.22f},
                           {0.22f, 0.9f},
                           {0.3f, 1.05f},
                           {0.38f, 1}}));
  c.tracks.push_back(keys(kVisual, AnimProperty::ScaleY,
                          {{0, 0.55f},
                           {0.04f, 0.7f},
                           {0.08f, 0.4f},
                           {0.12f, 0.75f},
                           {0.15f, 0.78f},
                           {0.22f, 1.12f},
                           {0.3f, 0.96f},
                           {0.38f, 1}}));
  c.events.push_back({0, [&a] {
                        a.ClearResult();
                        a.SetGlow();
                      }});
  c.events.push_back({0.15f, [&a] { a.EmitImpactParticles(12); }});
  // The number is made when the die lands (0.15 s after the roll starts); it shows a moment
  // later, so the result is always the new one.
  c.events.push_back({0.18f, [&a] { a.ShowResult(); }});
  return c;
}

// A burst of light behind the die and a pop; the glow then keeps pulsing (the "...CritIdle"
// state) until the die attacks.
AnimClip critClip(int size, const DiceLook& look, DiceAnimation& a) {
  AnimClip c{"d" + std::to_string(size) + "Crit", 0.35f, false, {}, {}};
  dress(c, size, look);
  critLayers(c, true);
  atRest(c, {AnimProperty::ScaleX, AnimProperty::ScaleY, AnimProperty::Rotation});
  for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys(kVisual, p, {{0, 1}, {0.1f, 1.35f}, {0.35f, 1.08f}}));
  c.tracks.push_back(keys(kVisual, AnimProperty::Rotation, {{0, 0}, {0.1f, 8}, {0.35f, 0}}));
  for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys(part("CritBack"), p, {{0, 0.2f}, {0.15f, 1.15f}, {0.35f, 1}}));
  c.events.push_back({0.05f, [&a] {
                        a.ShowResult();
                        a.EmitCritParticles(18);
                      }});
  return c;
}

AnimClip critIdleClip(int size, const DiceLook& look) {
  AnimClip c{"d" + std::to_string(size) + "CritIdle", 0.9f, true, {}, {}};
  dress(c, size, look);
  critLayers(c, true);
  atRest(c, {AnimProperty::ScaleX, AnimProperty::ScaleY});
  for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY}) {
    c.tracks.push_back(keys(kVisual, p, {{0, 1.08f}, {0.45f, 1.13f}, {0.9f, 1.08f}}));
    c.tracks.push_back(keys(part("CritBack"), p, {{0, 1}, {0.45f, 1.1f}, {0.9f, 1}}));
    c.tracks.push_back(keys(part("CritBackGlow"), p, {{0, 1.25f}, {0.45f, 1.45f}, {0.9f, 1.25f}}));
  }
  // Twelve points: a twelfth of a turn per loop joins up without a jump.
  c.tracks.push_back(keys(part("CritBack"), AnimProperty::Rotation, {{0, 0}, {0.9f, -30}}));
  c.tracks.push_back(
      keys(part("CritGlow"), AnimProperty::TintA, {{0, 0.12f}, {0.45f, 0.3f}, {0.9f, 0.12f}}));
  return c;
}

// Winds up, dashes at the foe spinning, and bursts on it at about 0.62 s (the hit lands at
// 0.7 s). The crit version is bigger and trails sparks.
AnimClip attackClip(int size, const DiceLook& look, DiceAnimation& a, bool crit) {
  const float s = look.towardFoe;
  AnimClip c{"d" + std::to_string(size) + (crit ? "Attack_Crit" : "Attack"), 0.9f, false, {}, {}};
  dress(c, size, look);
  critLayers(c, crit);
  const float big = crit ? 1.3f : 1.15f;
  const std::vector<AnimKey> x = {{0, 0}, {0.28f, -0.14f * s}, {0.62f, 2.2f * s}};
  const std::vector<AnimKey> y = {{0, 0}, {0.28f, 0.14f}, {0.45f, 0.12f}, {0.62f, -0.12f}};
  c.tracks.push_back({kVisual, AnimProperty::PosX, x, {}, false});
  c.tracks.push_back({kVisual, AnimProperty::PosY, y, {}, false});
  c.tracks.push_back({"ExplodeParticles", AnimProperty::PosX, x, {}, false});
  c.tracks.push_back({"ExplodeParticles", AnimProperty::PosY, y, {}, false});
  c.tracks.push_back(
      keys(kVisual, AnimProperty::Rotation, {{0, 0}, {0.28f, 18 * s}, {0.62f, -400 * s}}));
  for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys(kVisual, p, {{0, 1}, {0.28f, big}, {0.58f, 0.9f}, {0.64f, 0}}));
  c.events.push_back({0.62f, [&a, crit] { a.EmitExplodeParticles(crit ? 26 : 16); }});
  if (crit) c.events.push_back({0.3f, [&a] { a.EmitCritParticles(12); }});
  return c;
}

// Swells, shivers and pops into shards and a puff where it lies.
AnimClip destroyClip(int size, const DiceLook& look, DiceAnimation& a) {
  AnimClip c{"d" + std::to_string(size) + "Destroy", 0.5f, false, {}, {}};
  dress(c, size, look);
  c.tracks.push_back(hold(kVisual, AnimProperty::PosX, 0));
  c.tracks.push_back(hold(kVisual, AnimProperty::PosY, 0));
  c.tracks.push_back(hold("ExplodeParticles", AnimProperty::PosX, 0));
  c.tracks.push_back(hold("ExplodeParticles", AnimProperty::PosY, 0));
  c.tracks.push_back(keys(kVisual, AnimProperty::Rotation,
                          {{0, 0}, {0.05f, 6}, {0.1f, -6}, {0.15f, 5}, {0.2f, -4}, {0.24f, 0}}));
  for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys(kVisual, p, {{0, 1}, {0.2f, 1.25f}, {0.26f, 0}}));
  c.events.push_back({0.24f, [&a] {
                        a.EmitExplodeParticles(18);
                        a.EmitImpactParticles(10);
                      }});
  return c;
}

}  // namespace

void addDiceClips(tw::Animator& anim, DiceAnimation& calls, const DiceLook& look) {
  for (int size : {6, 8, 10, 20}) {
    anim.addClip(rollClip(size, look, calls));
    anim.addClip(destroyClip(size, look, calls));
    if (size == 8) continue;  // an eight-sided die has no crit or attack states
    anim.addClip(critClip(size, look, calls));
    anim.addClip(critIdleClip(size, look));
    anim.addClip(attackClip(size, look, calls, false));
    anim.addClip(attackClip(size, look, calls, true));
    const std::string crit = "d" + std::to_string(size) + "Crit";
    anim.addTransition({crit, crit + "Idle", tw::AnimTransition::When::Finished, "", 0, -1});
  }
}
