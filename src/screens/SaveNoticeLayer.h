// The "progress will not be saved" line at the bottom edge of a screen.
#pragma once

#include "platform/Engine.h"

void addSaveNotice(tw::Engine& engine);
