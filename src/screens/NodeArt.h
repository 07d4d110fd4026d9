// The map node's art: island sprites per world environment, the marks shown over a node, the
// hidden and revealed tints, the reveal burst and the transition played when a node opens.
// Art names are the sprite names the renderer loads (assets/art/nodes/*.svg).
//
// Sizes, in world units at scale 1: a normal island 0.50 x 0.42, the boss island 0.67 x 0.56;
// the standing surface (where a figure's feet go) is kNodeStandY above the island's centre.
// A mark is 0.30 across with its tail at the bottom, meant to float above the figure.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace tw {
class Engine;
class ParticleEmitter;
}  // namespace tw

// Island sprites of one environment (0 sky meadows, 1 haunted marsh, 2 grasslands,
// 3 snowfields, 4 volcano, 5 autumn forest, 6 desert, 7 crystal caves): element 0 is the
// boss island, elements 1 to 3 the normal variants. An environment outside 0..7 is logged and
// gets the sky meadows.
std::vector<std::string> fillNodeSprites(int environment);
// "Sky Meadows", "Haunted Marsh", ... : the environment's name for its sprite set.
std::string nodeSpritesName(int environment);

inline constexpr float kNodeStandY = 0.04f;       // normal island
inline constexpr float kBossNodeStandY = 0.055f;  // boss island

inline constexpr const char* kMarkUnknown = "nodes/mark_unknown";  // "?" badge
inline constexpr const char* kMarkGem = "nodes/mark_gem";
inline constexpr const char* kMarkGamble = "nodes/mark_gamble";  // chance island: a chest
inline constexpr const char* kMarkShop = "nodes/mark_shop";
inline constexpr const char* kMarkHeal = "nodes/mark_heal";
inline constexpr const char* kTransitionSwirl = "nodes/transition_swirl";  // a node's way in
inline constexpr const char* kRevealSpark = "nodes/reveal_spark";  // white, tinted by emitters

// Tints of the island art: full colour once revealed, dusky blue while hidden.
inline constexpr tw::Color kNodeRevealedColor{255, 255, 255, 255};
inline constexpr tw::Color kNodeHiddenColor{118, 128, 168, 255};

// The template path of the transition effect (a white swirl growing and spinning out over the
// node, with a spark burst); it removes itself after 1.4 s.
inline constexpr const char* kNodeTransitionTemplate = "Prefabs/Effects/NodeTransition";

// Sets up an emitter as the reveal burst: a ring of gold-white sparks thrown outwards when
// the node's emit(50) is called. Emission stays off.
void configureRevealBurst(tw::ParticleEmitter& emitter);

void registerNodeArtTemplates(tw::Engine& engine);
