// Every screen shape from a tablet's 4:3 to 21:9, and a square window beyond: what the camera
// shows, the splash logo's place, taps in the screen's corners reaching the corner widgets,
// and screenshots that fill the screen without bars.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunBinary.h"
#include "TestEngine.h"
#include "app/App.h"
#include "app/Driver.h"
#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "map/MapBehavior.h"
#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "screens/Frame.h"

namespace {

struct Shape {
  int w, h;
  float width;  // visible world width
  float logoX;  // the splash logo's x
  bool bars;    // beyond 4:3 .. 21:9
};

const Shape kShapes[] = {
    {1024, 768, 4.267f, 1.75f, false},  {1280, 720, 5.689f, 2.45f, false},
    {2340, 1080, 6.933f, 2.45f, false}, {2560, 1080, 7.585f, 2.45f, false},
    {1000, 1000, 4.267f, 1.75f, true},
};

std::string name(const Shape& s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h);
}
void PrintTo(const Shape& s, std::ostream* os) {
  *os << name(s);
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {
 protected:
  ScreenShapes() : driver(*e, out, GetParam().w, GetParam().h) {
    registerGame(*e);
    e->outputWidth = GetParam().w;
    e->outputHeight = GetParam().h;
  }
  void run(const std::string& line) {
    std::string err;
    ASSERT_TRUE(driver.runLine(line, err)) << line << ": " << err;
  }
  // A press and release at a screen point given in world units in from a corner of the
  // drawn area: (+x, +y) from the top-left when `fromRight`/`fromBottom` are false.
  void tapNearCorner(float inX, float inY, bool fromRight, bool fromBottom) {
    const Shape& s = GetParam();
    tw::Camera* cam = e->mainCamera();
    auto vp = cam->viewport(s.w, s.h);
    float ppu = cam->pixelsPerUnit(s.w, s.h);
    tw::Vec2 p{fromRight ? float(vp.x + vp.w) - inX * ppu : float(vp.x) + inX * ppu,
               fromBottom ? float(vp.y + vp.h) - inY * ppu : float(vp.y) + inY * ppu};
    e->input().pointerDown(p);
    e.frames(1);
    e->input().pointerUp(p);
    e.frames(1);
  }
  TestEngine e;
  std::ostringstream out;
  tw::Driver driver;
};

// The screenshot's pixel at (x, y), as 0xRRGGBB.
Uint32 rgbAt(SDL_Surface* s, int x, int y) {
  Uint32 v = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

struct Box {
  std::string name;
  tw::Vec2 lo, hi;
};

// An object's box in world units: its collider's, or else its sprite's; empty when hidden.
Box boxOf(tw::Engine& e, const std::string& name) {
  tw::GameObject* o = e.scene().find(name);
  EXPECT_NE(o, nullptr) << name;
  Box b{name, {1e9f, 1e9f}, {-1e9f, -1e9f}};
  if (!o || !o->activeInHierarchy()) return b;
  tw::Vec2 size, centre;
  if (auto* c = o->getComponent<tw::BoxCollider>()) {
    size = c->size;
    centre = c->offset;
  } else if (auto* s = o->getComponent<tw::SpriteRenderer>()) {
    size = s->size.x > 0 ? s->size : e.assets().spriteSize(s->sprite);
  }
  for (float dx : {-0.5f, 0.5f})
    for (float dy : {-0.5f, 0.5f}) {
      tw::Vec2 p =
          o->transform().worldMatrix().apply({centre.x + dx * size.x, centre.y + dy * size.y});
      b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
      b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
    }
  return b;
}

// Every box is shown and none overlaps another.
void expectApart(const std::vector<Box>& boxes) {
  for (const Box& b : boxes) {
    EXPECT_LT(b.lo.x, b.hi.x) << b.name << " is not shown";
    for (const Box& c : boxes) {
      // The chances' tab sits on the tray's rim.
      if (&b >= &c || (b.name == "Tray" && c.name == "SpellChanceTab")) continue;
      EXPECT_TRUE(b.hi.x <= c.lo.x || c.hi.x <= b.lo.x || b.hi.y <= c.lo.y || c.hi.y <= b.lo.y)
          << b.name << " overlaps " << c.name;
    }
  }
}

}  // namespace

TEST_P(ScreenShapes, CameraWidthInTheStateAndTheSplashLogo) {
  const Shape& s = GetParam();
  run("load Splash");
  run("frames 2");
  nlohmann::json j = driver.state();
  EXPECT_NEAR(j["camera"]["width"].get<float>(), s.width, 2e-3f);
  EXPECT_NEAR(j["camera"]["height"].get<float>(), 3.2f, 1e-4f);
  tw::GameObject* logo = e->scene().find("Studio Logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_FLOAT_EQ(logo->transform().position().x, s.logoX);
}

TEST_P(ScreenShapes, TapsInTheCornersReachThePauseAndItemsButtons) {
  e->prefs().setInt("firstTimeRun", 1);
  e->prefs().setInt("Map3TutorialFinished", 1);
  // A returning player's map: the first map's lesson would hold every tap but the enemy's.
  e->prefs().setInt("beatFirstBoss", 1);
  run("load Gameplay");
  run("wait 0.5");
  // Past the tutorials that hold the items button back; the map takes input, as after its
  // first build.
  e->prefs().setInt("gambleTutorialFinished", 1);
  e->prefs().setInt("InventoryTutorialFinished", 1);
  auto* game = e->scene().find("Game Loop")->getComponent<GameLoop>();
  tapNearCorner(0.55f, 0.42f, false, false);  // top left
  EXPECT_TRUE(game->paused);
  run("tap resumeBTN");
  ASSERT_FALSE(game->paused);
  game->theMapScript->mapActive = true;   // the map takes input, as after its first build
  tapNearCorner(0.5f, 0.5f, true, true);  // bottom right
  EXPECT_TRUE(game->inventoryOpen);
}

TEST_P(ScreenShapes, TheFightsWidgetsStayApart) {
  run(std::string("include ") + TW_SCRIPT_DIR + "/parts/world2_spell_fight.tw");
  run("waituntil state.BattleBarManager[0].phase \"player\" 5");
  auto* battle = e->scene().find("BattleBar")->getComponent<BattleBarManager>();
  battle->clearQuest();
  battle->setUpQuest(20);  // the quest's scroll shows
  // Every spell-die chance above 0: the chances' row at its widest.
  auto* game = e->scene().find("Game Loop")->getComponent<GameLoop>();
  game->damageDiceDropRate = game->healDiceDropRate = game->drawDiceDropRate =
      game->actionDiceDropRate = game->buffDiceDropRate = 30;
  run("wait 0.1");
  std::vector<Box> boxes;
  for (const char* name :
       {"LimitMeter", "LuckMeter", "drawButton", "Tray", "HealthBar", "EnemyHealthBar",
        "PlayerPower", "EnemyPower", "battleGemCounter", "QuestScroll", "Vs", "SpellChanceTab"})
    boxes.push_back(boxOf(*e, name));
  expectApart(boxes);
  // The hand's slots stay on the tray, clear of its tab.
  const Box tray = boxes[3];
  for (int n = 1; n <= battle->handSize; ++n) {
    const Box slot = boxOf(*e, "DieSlot " + std::to_string(n));
    EXPECT_GE(slot.lo.x, tray.lo.x) << slot.name;
    EXPECT_LE(slot.hi.x, tray.hi.x) << slot.name;
    EXPECT_LE(slot.hi.y, boxes.back().lo.y) << slot.name;
  }
}

TEST_P(ScreenShapes, TheLoginCountdownKeepsClearOfTheMapsWidgets) {
  run(std::string("include ") + TW_SCRIPT_DIR + "/parts/login_run.tw");
  run("load Gameplay");
  run("wait 0.5");
  run("tap openFreeButton");
  run("wait 1");
  run("tap closeBTN");
  run("wait 0.5");
  const Box timer = boxOf(*e, "LoginTimer");
  for (const char* name : {"pauseBTN", "inventoryButton", "MapStoreButton", "levelStageText"})
    expectApart({timer, boxOf(*e, name)});
  // Inside the frame the camera shows.
  EXPECT_GE(timer.lo.x, -GetParam().width / 2);
  EXPECT_GE(timer.lo.y, -1.6f);
}

TEST_P(ScreenShapes, ScreensFillTheScreenWithoutBars) {
  const Shape& s = GetParam();
  e->prefs().setInt("firstTimeRun", 1);
  auto file = (e.dir / "shot.png").string();
  for (const char* screen : {"Title", "Gameplay"}) {
    SCOPED_TRACE(screen);
    run(std::string("load ") + screen);
    run("wait 0.3");
    run("screenshot " + file);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_EQ(shot->w, s.w);
    ASSERT_EQ(shot->h, s.h);
    tw::Camera* cam = e->mainCamera();
    auto vp = cam->viewport(s.w, s.h);
    const Uint32 plain =
        Uint32(cam->background.r) << 16 | Uint32(cam->background.g) << 8 | cam->background.b;
    // The corners of the drawn area show the backdrop, not the camera's plain colour; the
    // screen's own corners are bars only beyond 4:3 .. 21:9.
    for (auto [x, y] :
         {std::pair{vp.x, vp.y}, std::pair{vp.x + vp.w - 1, vp.y}, std::pair{vp.x, vp.y + vp.h - 1},
          std::pair{vp.x + vp.w - 1, vp.y + vp.h - 1}})
      EXPECT_NE(rgbAt(shot, x, y), plain) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{s.w - 1, s.h - 1}})
      EXPECT_EQ(rgbAt(shot, x, y) == 0u, s.bars) << x << "," << y;
    SDL_FreeSurface(shot);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return name(info.param); });

TEST(ScreenShapesDriver, SizeOfAnyShapeRendersAndReportsTheCamera) {
  auto dir = freshTempDir("shapes");
  std::string shot = (dir / "wide.png").string();
  auto r = runGame(
      "--headless --seed 1 --size 2340x1080 --data-dir " + (dir / "data").string() + " --script -",
      "load Title\nscreenshot " + shot + "\ndump -\n", dir.string());
  ASSERT_EQ(r.code, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_NEAR(j["camera"]["width"].get<float>(), 6.933f, 2e-3f);
  EXPECT_NEAR(j["camera"]["aspect"].get<float>(), 2340.0f / 1080.0f, 1e-4f);
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 2340);
  EXPECT_EQ(png->h, 1080);
  SDL_FreeSurface(png);
  std::filesystem::remove_all(dir);
}

TEST(ScreenShapesLayout, WhatMustBeSeenOrTappedStaysInsideTheFourThreeCentre) {
  TestEngine e;
  registerGame(*e);
  // Half of the 4:3 centre, the part every supported screen shows.
  const tw::Vec2 half = frame::kSafe * 0.5f;
  auto inside = [&](const std::string& name, tw::Vec2 size) {
    tw::GameObject* o = e->scene().find(name);
    ASSERT_NE(o, nullptr) << name;
    tw::Vec3 p = o->transform().position();
    EXPECT_LE(std::fabs(p.x) + size.x / 2, half.x) << name;
    EXPECT_LE(std::fabs(p.y) + size.y / 2, half.y) << name;
  };
  auto spriteSize = [&](const std::string& name) {
    auto* s = e->scene().find(name)->getComponent<tw::SpriteRenderer>();
    return s->size.x > 0 ? s->size : e->assets().spriteSize(s->sprite);
  };
  e->loadScreen("Title");
  e.frames(2);
  inside("Logo", spriteSize("Logo"));
  inside("Tap To Play", {0, 0});
  e->prefs().setInt("Map3TutorialFinished", 1);
  e->loadScreen("Gameplay");
  e.frames(2);
  e->input().keyDown("escape");
  e.frames(1);
  inside("PauseMenu", spriteSize("PauseMenu"));
  for (const char* b : {"resumeBTN", "muteBTN", "quitBTN"})
    inside(b, e->scene().find(b)->getComponent<tw::BoxCollider>()->size);
}
