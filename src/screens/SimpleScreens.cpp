// The screens around the game screen. Their controllers arrive with the story work; for now
// each is its camera and backdrop.
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

tw::GameObject* addCamera(tw::Engine& engine) {
  auto* cam = engine.scene().createObject("Main Camera");
  cam->transform().localPosition = {0, 0, -10};
  cam->addComponent<tw::Camera>();
  return cam;
}

void buildStartScreen(tw::Engine& engine) {
  addCamera(engine);
  auto* name = engine.scene().createObject("Game Name");
  auto* label = name->addComponent<tw::TextLabel>("Tumblewick", 0.42f);
  label->color = {255, 214, 102, 255};
  label->outline = 0.1f;
}
void buildSplashScreen(tw::Engine& engine) {
  addCamera(engine);
}
void buildTitleScreen(tw::Engine& engine) {
  addCamera(engine);
}
void buildCutscenesScreen(tw::Engine& engine) {
  addCamera(engine);
}
