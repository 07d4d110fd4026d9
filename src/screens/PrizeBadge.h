// The prize badge as the gamble's chests and the shop's sale item show it.
#pragma once

#include <string>

namespace tw {
class Engine;
class GameObject;
}  // namespace tw

// A badge object named `name` under `parent` at `at`, with its prizePreviewBehavior wired to
// the rarity backgrounds, glows, silhouettes and set badge. Drawn in the "Popup" layer from
// `order` up (glow, background, icon, set badge).
tw::GameObject* buildPrizeBadge(tw::Engine& e, const std::string& name, tw::GameObject* parent,
                                float x, float y, int order = 20);
