// The item card template "itemObjectNew" and the card effects it uses.
#pragma once

namespace tw {
class Engine;
}

void registerItemCardTemplates(tw::Engine& engine);
