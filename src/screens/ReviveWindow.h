// The fight's revive window, hidden until the hero falls with a revive left: a winged heart
// over the offer, "GemReviveButton" (5 gems), "Ad Button" (a rewarded video, its face set by
// the gem store) and "Restart Button".
#pragma once

#include "screens/GameplayLayers.h"

void buildReviveWindow(tw::Engine& e, GemStoreLayer& layer);
