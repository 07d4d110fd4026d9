// Templates of the gamble and the dice games: the goal marker "gambleMarker".
#pragma once

namespace tw {
class Engine;
}

void registerGambleTemplates(tw::Engine& engine);
