// The full-screen sprites the screen effects fade and flash, and the ScreenEffect object.
#pragma once

#include "platform/Engine.h"

void addScreenEffectLayer(tw::Engine& engine);
