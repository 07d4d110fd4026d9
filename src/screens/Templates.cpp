#include "platform/Engine.h"
#include "platform/Registry.h"
#include "screens/Screens.h"

void registerTemplates(tw::Engine& /*engine*/) {}
