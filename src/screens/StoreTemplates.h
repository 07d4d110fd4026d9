// The gem store's templates by path: "Prefabs/UI/LoadingObject" (the overlay shown while a
// video loads and plays; it swallows taps) and "Prefabs/Effects/GemFanfare" (a paid video's
// burst of gems, state "GemFanfare"; it removes itself).
#pragma once

namespace tw {
class Engine;
}

void registerStoreTemplates(tw::Engine& engine);
