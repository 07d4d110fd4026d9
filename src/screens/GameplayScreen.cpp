#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

void buildGameplayScreen(tw::Engine& engine) { addCamera(engine); }
