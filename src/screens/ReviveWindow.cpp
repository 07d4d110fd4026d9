/*
 * Builds the revive offer once, as a hidden object, and records it in the GemStoreLayer passed in.
 * Each of its three buttons goes through one helper, which also adds the button's behavior to the
 * layer's list. The ad button is further tied to the gem store script, when the layer has one, so
 * that the store can reach its face and text.
 */
#include "screens/ReviveWindow.h"

#include "battle/ReviveButtonBehavior.h"
#include "loot/GemStore.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"

namespace {

constexpr tw::Vec2 kButton{1.5f, 0.58f};

// Appends to layer.reviveButtons as it builds, so the list follows the order of the calls below:
// gems, ad, restart.
tw::GameObject* button(tw::Engine& e, tw::GameObject* window, const char* name, tw::Vec3 at,
                       const std::string& face, GemStoreLayer& layer) {
  auto* b = build::object(e, name, at, window);
  build::sprite(b, face, "Popup", 4)->size = kButton;
  // The tap area is 0.06 lower than the drawn face, 0.52 against 0.58.
  b->addComponent<tw::BoxCollider>(tw::Vec2{kButton.x, kButton.y - 0.06f});
  b->addComponent<ButtonEffects>();
  layer.reviveButtons.push_back(b->addComponent<ReviveButtonBehavior>());
  return b;
}

}  // namespace

void buildReviveWindow(tw::Engine& e, GemStoreLayer& layer) {
  auto* w = build::object(e, "ReviveWindow");
  auto* dim = build::object(e, "Dim", {}, w);
  build::sprite(dim, "ui/blackout", "Popup", 0, {255, 255, 255, 150})->size = {8, 3.6f};
  // The fight behind takes no taps while the window is up.
  dim->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});
  build::sprite(build::object(e, "Panel", {0, 0.1f, 0}, w), "rewards/revive_panel", "Popup", 1);
  build::label(build::object(e, "Title", {0, 0.5f, 0}, w), "Revive?", 0.26f, "Popup", 2,
               {255, 236, 170, 255}, 0.14f);
  build::label(build::object(e, "Subtitle", {0, 0.2f, 0}, w), "Rise again at full health", 0.12f,
               "Popup", 2, {214, 222, 255, 255}, 0.1f);

  auto* gems =
      button(e, w, "GemReviveButton", {-0.82f, -0.32f, 0}, "rewards/button_gem_revive", layer);
  build::label(build::object(e, "Text", {-0.22f, 0.04f, 0}, gems), "Revive", 0.13f, "Popup", 5);
  build::sprite(build::object(e, "Gem", {0.3f, 0.03f, 0}, gems), "ui/gem", "Popup", 5);
  build::label(build::object(e, "Cost", {0.5f, 0.04f, 0}, gems),
               std::to_string(ReviveButtonBehavior::kReviveGems), 0.15f, "Popup", 5);

  GemStore* store = layer.script;
  auto* ad = button(e, w, "Ad Button", {0.82f, -0.32f, 0}, store ? store->greyBTN : "", layer);
  // With no store script the ad button is still built and listed, but it has no label and nothing
  // is wired to a store.
  if (store) {
    store->reviveAdButtonRenderer = ad->getComponent<tw::SpriteRenderer>();
    store->reviveAdButtonText =
        build::label(build::object(e, "Text", {0, 0.05f, 0}, ad), "Ad Loading", 0.13f, "Popup", 5);
  }

  auto* restart = button(e, w, "Restart Button", {0, -0.98f, 0}, "rewards/button_restart", layer);
  build::label(build::object(e, "Text", {0, 0.04f, 0}, restart), "Restart", 0.14f, "Popup", 5);
  w->setActive(false);
  layer.reviveWindow = w;
}
