/*
 * Waits for the engine's splash to finish, then in a single update places the logo and schedules
 * loadGame, which initialises notifications where that service exists and moves on to the Title
 * screen. StartTimer is the latch that keeps later updates from scheduling it again.
 */
#include "story/SplashScreenBehavior.h"

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Services.h"

TW_STATE_DEFINE(SplashScreenBehavior)

void SplashScreenBehavior::update(float) {
  if (StartTimer || !engine().splashFinished()) return;
  setUpUI();
  StartTimer = true;
  invoke("loadGame", 3.0f, [this] { loadGame(); });
}

void SplashScreenBehavior::setUpUI() {
  // The camera shows more or less width with the screen's shape; its aspect picks the place.
  tw::Engine& e = engine();
  const tw::Camera* cam = e.mainCamera();
  const float aspect = cam ? cam->aspect(e.outputWidth, e.outputHeight) : 16.f / 9.f;
  float x;
  // A 1920x1080 output gives about 1.78 and lands here, as does the fallback without a camera; 3:2
  // gives 1.5, 4:3 about 1.33.
  if (aspect >= 1.7f) {
    tw::log::info("16:9");
    x = 2.45f;
  } else if (aspect >= 1.5f) {
    tw::log::info("3:2");
    x = 1.98f;
  } else {
    tw::log::info("4:3");
    x = 1.75f;
  }
  tw::GameObject* logo = studioLogo.get();
  if (!logo) {
    tw::log::warn("Splash: no studio logo to place");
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
