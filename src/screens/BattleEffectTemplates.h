// The battle's one-shot effects, registered as templates by path:
//   "Prefabs/UI/WinBanner"         a ribbon that pops up under the leading fighter; states
//                                  "PlayerWin" (blue, crown, chevrons pointing left) and
//                                  "EnemyWin" (red, horned grin, chevrons pointing right)
//   "Prefabs/Effects/ImpactEffect" a hit on a fighter, centred on its body (the template's
//                                  origin is the fighter's feet); one state per look in
//                                  impactLooks()
//   "damageCallout"                a flying number (damageCalloutBehavior)
// Each removes nothing by itself: the battle destroys banners and impacts after 3 s, and a
// callout removes itself 2 s after it is set up.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace tw {
class Engine;
}

// How an impact state looks: a tinted burst, ring and claw marks, each optional, and a burst
// of particles from one of ImpactAnimation's emitters.
struct ImpactLook {
  std::string state;
  tw::Color tint;  // of the burst and ring
  float size = 1;  // of the burst and ring
  bool slash = false;
  std::string emitter;  // ImpactAnimation's emitter, e.g. "magicParticles"
  int particles = 0;
};
// "ImpactMagic1" and "ImpactMelee" now; a new state is one more row.
const std::vector<ImpactLook>& impactLooks();

inline constexpr const char* kWinBannerTemplate = "Prefabs/UI/WinBanner";
inline constexpr const char* kImpactTemplate = "Prefabs/Effects/ImpactEffect";
inline constexpr const char* kDamageCalloutTemplate = "damageCallout";
// The callout's number stands this far above the point it is set up at (a fighter's feet).
inline constexpr float kCalloutRise = 0.55f;

void registerBattleEffectTemplates(tw::Engine& engine);
