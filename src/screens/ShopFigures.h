// The shopkeeper behind her counter and her bird on its perch, in parts, each with an
// animator: an idle loop (breathing, blinking, a tilt of the head) and a talking state that
// plays whenever the shop answers a tap ("shopWelcome" for her, "birdTalk" for the bird).
#pragma once

#include <string>

namespace tw {
class Animator;
class Engine;
class GameObject;
}  // namespace tw

struct ShopFigures {
  tw::GameObject* keeper = nullptr;
  tw::Animator* keeperAnim = nullptr;
  tw::GameObject* bird = nullptr;
  tw::Animator* birdAnim = nullptr;
};

// Both figures under `parent`, drawn in `layer` from `order` up. The keeper's root sits on the
// counter's top at (-0.2, -0.45), the bird's perch at (-1.6, -0.45).
ShopFigures buildShopFigures(tw::Engine& e, tw::GameObject* parent, const std::string& layer,
                             int order);
