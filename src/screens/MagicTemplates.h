// The battle magic's templates: the super attack's "Prefabs/Effects/UltimateEffect" and its
// die copy "Prefabs/Effects/UltimateDie", and the proc callout "ProcCallout".
#pragma once

#include <string>
#include <vector>

namespace tw {
class Engine;
}

inline constexpr const char* kUltimateEffectTemplate = "Prefabs/Effects/UltimateEffect";
inline constexpr const char* kUltimateDieTemplate = "Prefabs/Effects/UltimateDie";
inline constexpr const char* kProcCalloutTemplate = "ProcCallout";

void registerMagicTemplates(tw::Engine& engine);
// Every art the super attack's effect and its dice draw, for decoding ahead of a fight.
std::vector<std::string> superAttackArt();
