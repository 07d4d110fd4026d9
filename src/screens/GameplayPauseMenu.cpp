// The pause menu panel: it waits off to the left and is moved into view when opened. Each
// button's object name picks its action.
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/Frame.h"
#include "screens/GameplayLayers.h"
#include "story/PauseMenu.h"

namespace {

tw::GameObject* menuButton(tw::Engine& e, const std::string& name, tw::Vec3 at,
                           const std::string& caption, tw::GameObject* menu,
                           PauseMenuBehavior* menuScript) {
  auto* b = build::object(e, name, at, menu);
  build::sprite(b, "ui/button_wide", "Overlay", 2)->size = {1.62f, 0.48f};
  // Room on the button for its longest caption in large text.
  auto* text =
      build::label(build::object(e, "Label", {0, 0.04f, 0}, b), caption, 0.12f, "Overlay", 3);
  text->fitSize = {1.5f, 0.4f};
  b->addComponent<tw::BoxCollider>(tw::Vec2{1.62f, 0.48f});
  auto* script = b->addComponent<MenuButtonBehavior>();
  script->menuScript = menuScript;
  script->myText = text;
  b->addComponent<ButtonEffects>();
  return b;
}

}  // namespace

PauseMenuLayer buildPauseMenuLayer(tw::Engine& e) {
  PauseMenuLayer menu;
  menu.root = build::object(e, "PauseMenu", {-8, 0, 0});
  // A night sky across the whole screen while the map is hidden.
  build::sprite(build::object(e, "Backdrop", {}, menu.root), "ui/pause_backdrop", "Overlay", -1)
      ->size = frame::kBleed;
  // Taller than the plain panel so that five buttons sit inside its border.
  build::sprite(menu.root, "ui/panel", "Overlay", 0)->size = {4.0f, 3.14f};
  build::label(build::object(e, "Title", {0, 1.2f, 0}, menu.root), "Paused", 0.24f, "Overlay", 1,
               {255, 214, 102, 255});
  menu.script = menu.root->addComponent<PauseMenuBehavior>();
  // Two columns of three: the run on the left, the settings on the right. The speed's and the
  // text size's captions name the setting in force (set when the buttons start).
  menuButton(e, "resumeBTN", {-0.9f, 0.5f, 0}, "RESUME", menu.root, menu.script);
  menuButton(e, "diceGamesBTN", {-0.9f, -0.1f, 0}, "Dice games", menu.root, menu.script);
  menuButton(e, "quitBTN", {-0.9f, -0.7f, 0}, "QUIT", menu.root, menu.script);
  menuButton(e, "muteBTN", {0.9f, 0.5f, 0}, "MUTE", menu.root, menu.script);
  menuButton(e, "speedBTN", {0.9f, -0.1f, 0}, "", menu.root, menu.script);
  menuButton(e, "textSizeBTN", {0.9f, -0.7f, 0}, "", menu.root, menu.script);
  return menu;
}
