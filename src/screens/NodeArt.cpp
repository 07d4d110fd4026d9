// The node art by environment and the node's two effects.
#include "screens/NodeArt.h"

#include <array>

#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "presentation/RemovalComponents.h"
#include "screens/Build.h"

namespace {

// The index is the environment number, which also forms the sprite file names, so the order must
// match the art. The array's length sets the valid range.
constexpr std::array<const char*, 8> kNames = {"Sky Meadows", "Haunted Marsh", "Grasslands",
                                               "Snowfields",  "Volcano",       "Autumn Forest",
                                               "Desert",      "Crystal Caves"};

// Keeps the index inside kNames: 7 passes, while -1 and 8 are logged and become 0.
int checkedEnvironment(int environment) {
  if (environment >= 0 && environment < int(kNames.size())) return environment;
  tw::log::warn("No node art for environment {}, using 0", environment);
  return 0;
}

tw::GameObject* nodeTransition(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "NodeTransition(Clone)", {}, parent);
  auto* swirl = build::object(e, "Swirl", {}, o);
  // Starts with alpha 0, so the swirl stays unseen until the clip fades it in.
  build::sprite(swirl, kTransitionSwirl, "Effects", 40, {255, 250, 235, 0});
  auto* sparks = o->addComponent<tw::ParticleEmitter>();
  sparks->sprite = kRevealSpark;
  sparks->sortingLayer = "Effects";
  sparks->sortingOrder = 41;
  sparks->lifetime = 0.5f;
  sparks->speedMin = 1.2f;
  sparks->speedMax = 2.4f;
  sparks->startSize = 0.12f;
  sparks->startColor = {255, 244, 200, 255};
  sparks->endColor = {255, 200, 120, 0};
  sparks->spin = 180;
  auto* anim = o->addComponent<tw::Animator>();
  tw::AnimClip c{"transition", 0.6f, false, {}, {}};
  c.tracks.push_back({"Swirl", tw::AnimProperty::ScaleX, {{0, 0.1f}, {0.45f, 3.2f}}, {}, false});
  c.tracks.push_back({"Swirl", tw::AnimProperty::ScaleY, {{0, 0.1f}, {0.45f, 3.2f}}, {}, false});
  // Keeps turning until 0.6 s, after the growth has stopped at 0.45 s, so the swirl is still
  // moving at the end.
  c.tracks.push_back({"Swirl", tw::AnimProperty::Rotation, {{0, 0}, {0.6f, -220}}, {}, false});
  c.tracks.push_back({"Swirl",
                      tw::AnimProperty::TintA,
                      {{0, 0}, {0.12f, 235}, {0.35f, 235}, {0.6f, 0}},
                      {},
                      false});
  // The plain pointer relies on the emitter and the Animator sharing one object. An emitter placed
  // on another object would need a checked reference.
  c.events.push_back({0.02f, [sparks] { sparks->emit(30); }});
  anim->addClip(std::move(c));
  // Its time must outlast the 0.6 s clip, or the swirl would be cut off.
  o->addComponent<KillAfterTime>();
  return o;
}

}  // namespace

// Environment 4 gives "nodes/node_e4_boss", then "nodes/node_e4_a" to "_c"; 9 falls back to the
// "node_e0" set.
std::vector<std::string> fillNodeSprites(int environment) {
  const std::string base = "nodes/node_e" + std::to_string(checkedEnvironment(environment));
  return {base + "_boss", base + "_a", base + "_b", base + "_c"};
}

// Uses the same check as fillNodeSprites, so a bad number gives a name and sprites that still
// match.
std::string nodeSpritesName(int environment) {
  return kNames[checkedEnvironment(environment)];
}

// Leaves sortingOrder alone, so the caller decides what the sparks draw over.
void configureRevealBurst(tw::ParticleEmitter& emitter) {
  emitter.sprite = kRevealSpark;
  emitter.emitting = false;
  emitter.sortingLayer = "Effects";
  emitter.lifetime = 0.7f;
  emitter.lifetimeJitter = 0.25f;
  emitter.speedMin = 0.3f;
  emitter.speedMax = 0.9f;
  emitter.angle = 90;
  // A full circle, so the sparks leave in every direction whatever the angle above.
  emitter.spread = 360;
  emitter.gravity = {0, -0.6f};
  emitter.area = {0.3f, 0.1f};
  emitter.startSize = 0.09f;
  emitter.endSize = 0.0f;
  emitter.startColor = {255, 246, 196, 255};
  emitter.endColor = {255, 210, 120, 0};
  emitter.spin = 240;
  emitter.additive = true;
}

void registerNodeArtTemplates(tw::Engine& engine) {
  engine.templates().add(kNodeTransitionTemplate, nodeTransition);
}
