// The screens around the game screen: the start screen, the studio splash and the title
// (the cutscenes are CutscenesScreen.cpp).
#include "items/SaveKeys.h"
#include "loot/SlashAdLoader.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "screens/Build.h"
#include "screens/Frame.h"
#include "screens/SaveNoticeLayer.h"
#include "screens/ScreenArtAhead.h"
#include "screens/Screens.h"
#include "story/DummySceneBehavior.h"
#include "story/SplashScreenBehavior.h"
#include "story/TitleBehavior.h"

namespace {

const tw::Color kCream{255, 244, 214, 255};
const tw::Color kGold{255, 214, 102, 255};

}  // namespace

tw::GameObject* addCamera(tw::Engine& engine) {
  auto* cam = engine.scene().createObject("Main Camera");
  cam->transform().localPosition = {0, 0, -10};
  cam->addComponent<tw::Camera>();
  return cam;
}

void buildStartScreen(tw::Engine& engine) {
  addCamera(engine);
  auto* name = build::object(engine, "Game Name");
  build::label(name, "Tumblewick", 0.42f, "UI", 0, kGold, 0.1f);
  name->addComponent<DummySceneBehavior>();
}

void buildSplashScreen(tw::Engine& e) {
  addCamera(e)->getComponent<tw::Camera>()->background = {24, 20, 38, 255};
  auto* glow = build::object(e, "Glow", {0, 0.1f, 0});
  build::sprite(glow, "world/bg_light", "Background", 0, {255, 196, 120, 70})->size = frame::kBleed;
  auto* mark = build::object(e, "Studio Mark", {0, 0.15f, 0});
  build::sprite(mark, "title/studio_logo", "UI", 0);
  build::label(build::object(e, "Name", {0, -0.95f, 0}, mark), "Little Lantern Games", 0.2f, "UI",
               1, kCream, 0.1f);
  // The small corner badge moves with the shape of the screen.
  auto* badge = build::object(e, "Studio Logo", {2.45f, -1.1f, 0});
  build::sprite(badge, "title/studio_logo", "UI", 2)->size = {0.5f, 0.5f};
  build::label(build::object(e, "Caption", {0, -0.33f, 0}, badge), "presents", 0.08f, "UI", 3,
               kCream, 0.1f);
  auto* splashObject = build::object(e, "Splash");
  auto* splash = splashObject->addComponent<SplashScreenBehavior>();
  splash->studioLogo = badge;
  // A first rewarded video loads while the splash and title play.
  splashObject->addComponent<SlashAdLoader>();
  e.assets().wantAhead(artahead::title());
}

void buildTitleScreen(tw::Engine& e) {
  addCamera(e);
  auto* back = build::object(e, "Backdrop");
  build::sprite(back, artahead::kTitleBackdrop, "Background", 0)->size = frame::kBleed;

  auto* logo = build::object(e, "Logo", {0, 0.45f, 0});
  // As wide as the 4:3 centre allows, so no screen cuts it.
  build::sprite(logo, artahead::kGameLogo, "UI", 0)->size = {3.9f, 3.9f * 190 / 600};
  auto* anim = logo->addComponent<tw::Animator>();
  anim->addClip(build::pulse("idle", 3.0f, 1.03f));
  // The first press: a quick pop, then the logo shrinks away and fades.
  tw::AnimClip trans{"logoTrans", 0.4f, false, {}, {}};
  const std::vector<tw::AnimKey> scale{{0, 1}, {0.12f, 1.15f}, {0.4f, 0.6f}};
  trans.tracks.push_back({"", tw::AnimProperty::ScaleX, scale, {}, false});
  trans.tracks.push_back({"", tw::AnimProperty::ScaleY, scale, {}, false});
  trans.tracks.push_back({"", tw::AnimProperty::TintA, {{0, 1}, {0.15f, 1}, {0.4f, 0}}, {}, false});
  anim->addClip(std::move(trans));

  auto* tap = build::object(e, "Tap To Play", {0, -1.05f, 0});
  build::label(tap, "Tap to play", 0.2f, "UI", 1, kCream, 0.12f);
  tap->addComponent<tw::Animator>()->addClip(build::pulse("pulse", 1.6f, 1.1f));

  auto* title = build::object(e, "Title")->addComponent<TitleBehavior>();
  title->logo = anim;
  addSaveNotice(e);
  // A press leads to the map or, in a new game, to its intro.
  e.assets().wantAhead(e.prefs().getInt(keys::firstTimeRun) != 0 ? artahead::map(e)
                                                                 : artahead::cutscenes(e));
}
