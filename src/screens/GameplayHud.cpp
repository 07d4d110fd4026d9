// The game screen's HUD: the widgets over every layer (items button and its new-item badge,
// draw button, pause button, the battle's gem counter).
#include "battle/DrawButtonLogic.h"
#include "battle/battleGemCounterBehavior.h"
#include "loot/InventoryButtonBehavior.h"
#include "platform/ScreenAnchor.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "story/PauseMenu.h"

namespace {

tw::GameObject* roundButton(tw::Engine& e, const std::string& name, tw::Vec3 at,
                            const std::string& icon, const std::string& caption) {
  auto* b = build::object(e, name, at);
  build::sprite(b, "ui/button_round", "UI", 10);
  build::sprite(build::object(e, "Icon", {0, 0.03f, 0}, b), icon, "UI", 11);
  if (!caption.empty())
    build::label(build::object(e, "Label", {0, -0.33f, 0}, b), caption, 0.1f, "UI", 12);
  b->addComponent<tw::BoxCollider>(tw::Vec2{0.62f, 0.62f});
  b->addComponent<ButtonEffects>();
  return b;
}

}  // namespace

Hud buildGameplayHud(tw::Engine& e) {
  Hud hud;
  auto* items = roundButton(e, "inventoryButton", {2.4f, -1.12f, 0}, "ui/icon_bag", "ITEMS");
  hud.inventoryButton = items;
  hud.inventoryButtonScript = items->addComponent<InventoryButtonBehavior>();
  items->addComponent<tw::ScreenAnchor>(tw::Vec2{1, -1}, tw::Vec2{0.38f, 0.42f});
  auto* badge = build::object(e, "newIndicator", {0.22f, 0.22f, 0}, items);
  build::sprite(badge, "ui/gem", "UI", 13);
  badge->setActive(false);
  hud.newIndicator = badge;

  hud.drawButton = roundButton(e, "drawButton", {0, -1.2f, 0}, "ui/icon_dice", "DRAW");
  // Beside the dice bar, in the corner the items button leaves free during a fight.
  hud.drawButton->addComponent<tw::ScreenAnchor>(tw::Vec2{1, -1}, tw::Vec2{0.38f, 0.42f});
  hud.drawButton->setActive(false);
  // The next redraw's price, on a gem tag over the button.
  auto* price = build::object(e, "Price", {0, 0.4f, 0}, hud.drawButton);
  build::sprite(price, "ui/gem_counter_bg", "UI", 13)->size = {0.5f, 0.2f};
  build::sprite(build::object(e, "Gem", {-0.14f, 0, 0}, price), "ui/gem", "UI", 14)->size = {0.16f,
                                                                                             0.16f};
  build::label(build::object(e, "Cost", {0.06f, 0.005f, 0}, price), "2", 0.1f, "UI", 15);

  hud.pauseBTN = roundButton(e, "pauseBTN", {-2.45f, 1.3f, 0}, "ui/icon_pause", "");
  hud.pauseButtonScript = hud.pauseBTN->addComponent<PauseButtonBehavior>();
  hud.pauseBTN->addComponent<tw::ScreenAnchor>(tw::Vec2{-1, 1}, tw::Vec2{0.36f, 0.36f});

  auto* gems = build::object(e, "battleGemCounter", {2.25f, 1.35f, 0});
  build::sprite(gems, "ui/gem_counter_bg", "UI", 10);
  build::sprite(build::object(e, "Gem", {-0.38f, 0, 0}, gems), "ui/gem", "UI", 11);
  build::label(build::object(e, "Count", {0.08f, 0.01f, 0}, gems), "0", 0.17f, "UI", 12);
  // Between the two health bars; a tap opens the gem store.
  gems->addComponent<tw::ScreenAnchor>(tw::Vec2{0, 1}, tw::Vec2{0, 0.25f});
  gems->transform().localScale = {0.85f, 0.85f, 1};
  gems->addComponent<tw::BoxCollider>(tw::Vec2{1.1f, 0.4f});
  gems->addComponent<battleGemCounterBehavior>();
  gems->setActive(false);
  hud.battleGemCounter = gems;

  hud.drawButton->addComponent<DrawButtonLogic>();
  return hud;
}
