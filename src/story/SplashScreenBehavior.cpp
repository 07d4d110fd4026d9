#include "story/SplashScreenBehavior.h"

#include <spdlog/spdlog.h>

#include "platform/Engine.h"
#include "platform/Notifications.h"
#include "platform/Services.h"

void SplashScreenBehavior::update(float) {
  if (StartTimer || !engine().splashFinished()) return;
  setUpUI();
  StartTimer = true;
  invoke("loadGame", 3.0f, [this] { loadGame(); });
}

void SplashScreenBehavior::setUpUI() {
  // The camera letterboxes to its design aspect, so the shape of the output is what tells
  // the device apart.
  const tw::Engine& e = engine();
  const float aspect =
      e.outputHeight > 0 ? float(e.outputWidth) / float(e.outputHeight) : 16.f / 9.f;
  float x;
  if (aspect >= 1.7f) {
    spdlog::info("16:9");
    x = 2.45f;
  } else if (aspect >= 1.5f) {
    spdlog::info("3:2");
    x = 1.98f;
  } else {
    spdlog::info("4:3");
    x = 1.75f;
  }
  tw::GameObject* logo = studioLogo.get();
  if (!logo) {
    spdlog::warn("Splash: no studio logo to place");
    return;
  }
  tw::Vec3 p = logo->transform().position();
  p.x = x;
  logo->transform().setPosition(p);
}

void SplashScreenBehavior::loadGame() {
  if (auto& n = engine().services().notifications) n->initialise();
  engine().loadScreen("Title");
}
