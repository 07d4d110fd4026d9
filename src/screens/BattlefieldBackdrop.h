// The battle's backdrop: the sky with its two-colour gradient and light, clouds, two landscape
// layers, the ground, the carpet under the fighters and the light over them, plus the art
// holder that carries BattlefieldRandomizer, BattlefieldParticles and BattlefieldColorGrade.
//
// Every piece draws on the "Background" sorting layer, so the software canvas composes the
// whole backdrop once per battle and reuses it until a grade or a variant changes; the
// weather draws on "World", over the backdrop and under the fighters.
#pragma once

#include <string>
#include <vector>

#include "map/WorldLook.h"

namespace tw {
class Engine;
class GameObject;
}  // namespace tw
class BattleBarManager;

struct BattlefieldLayer {
  tw::GameObject* battleBG = nullptr;         // the backdrop; hidden outside a fight
  tw::GameObject* battleArtHolder = nullptr;  // carries the three dressing components
};

// Builds the backdrop under `parent` (hidden) and hands it to the battle controller.
BattlefieldLayer buildBattlefield(tw::Engine& e, tw::GameObject* parent, BattleBarManager* battle);

// The battlefield's grades, one for every value the run's map colour can take (0 to 6), in
// the same order and mood as the map's own.
std::vector<ColorGrade> battlefieldGrades();

// Registers the six weather templates ("Prefabs/Battlefield/GrassParticles", ...).
void registerBattlefieldWeather(tw::Engine& e);
// The particle art of a weather template ("" for a path that is not one).
std::string weatherSprite(const std::string& path);
