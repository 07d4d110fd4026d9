// The software canvas's work kept off the frames that show it: a fight's art decoded while the
// hero walks to it (its first frame converts nothing, and the game computes the same as a run
// that draws nothing), and the faster blends of the super attack's turned, stretched and
// tinted draws, which must put down the same pixels as texel-by-texel sampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestEngine.h"
#include "app/App.h"
#include "app/Driver.h"
#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "map/NodeBehavior.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/headless/SoftwareFrames.h"

namespace {

void continuedRun(tw::Engine& e, int world) {
  registerGame(e);
  e.prefs().setInt(keys::firstTimeRun, 1);
  e.prefs().setInt(keys::worldLevel, world);
  e.loadScreen("Gameplay");
}

NodeBehavior* enemyNode(tw::Engine& e) {
  for (tw::GameObject* o : e.scene().findAllWithTag("Node"))
    if (auto* n = o->getComponent<NodeBehavior>(); n && n->nodeType == "enemy") return n;
  return nullptr;
}

GameLoop* gameLoop(tw::Engine& e) {
  tw::GameObject* o = e.scene().find("Game Loop");
  return o ? o->getComponent<GameLoop>() : nullptr;
}

// The state as a replay compares it, less the clocks' readings (each run reads the machine's).
std::string stateOf(tw::Engine& e) {
  std::ostringstream out;
  tw::Driver d(e, out);
  nlohmann::json s = d.state();
  s.erase("prefs");
  s["state"].erase("TimeStampLogic");
  return s.dump();
}

struct WalkToFight {
  std::string state;
  bool sawFight = false;
  std::size_t pendingOnTheWay = 0;
  std::uint64_t convertedOnItsFirstFrame = 0;
};

// A map of the snowfields, an enemy node walked to, and the fight; drawn on a canvas every
// frame or not at all.
WalkToFight walkToFight(bool drawn) {
  WalkToFight out;
  TestEngine e(3);
  continuedRun(*e, 4);
  e.frames(30);
  tw::SoftwareFrames frames(e->assets(), 640, 360);
  auto draw = [&] {
    if (drawn) frames.draw(e->scene(), *e->mainCamera());
  };
  draw();
  NodeBehavior* node = enemyNode(*e);
  if (!node) return out;
  node->nodeVisited();
  e.frames(1);
  draw();
  // The walk's first frame hands the fight's art to the worker; a window's 1.5 s of walking
  // lets it finish, which the test waits for at once.
  out.pendingOnTheWay = frames.canvas().aheadPending();
  frames.canvas().finishAhead();
  for (int i = 0; i < 200 && !out.sawFight; ++i) {
    e.frames(1);
    const std::uint64_t before = frames.canvas().artConverted();
    draw();
    if (gameLoop(*e)->modes().top() == "battle") {
      out.sawFight = true;
      out.convertedOnItsFirstFrame = frames.canvas().artConverted() - before;
    }
  }
  e.frames(30);
  out.state = stateOf(*e);
  return out;
}

}  // namespace

TEST(ArtAhead, AFightWalkedToDrawsItsFirstFrameWithoutDecoding) {
  const WalkToFight plain = walkToFight(false), drawn = walkToFight(true);
  ASSERT_TRUE(drawn.sawFight);
  EXPECT_GT(drawn.pendingOnTheWay, 0u);
  EXPECT_EQ(drawn.convertedOnItsFirstFrame, 0u) << "the fight's first frame decoded art";
  // Drawing and decoding ahead change nothing the game computes.
  EXPECT_EQ(drawn.state, plain.state);
}

// The super attack at both art sets: every tenth frame of the cast, drawn with the faster
// paths and texel by texel, must match pixel for pixel.
TEST(SoftwareRender, SuperAttackFastPathsMatchTexelByTexel) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    TestEngine e(5);
    e->outputWidth = w;
    e->outputHeight = h;
    continuedRun(*e, 4);
    e.frames(30);
    NodeBehavior* n = enemyNode(*e);
    ASSERT_NE(n, nullptr);
    gameLoop(*e)->battleStart(n);
    e.frames(180);
    auto* b = e->scene().find("BattleBar")->getComponent<BattleBarManager>();
    ASSERT_NE(b, nullptr);
    b->phase = "player";
    b->updateUltimateBar(b->ultimatePointsMax);
    b->castUltimate();
    ASSERT_EQ(b->phase, "ultimate");
    tw::SoftwareFrames fast(e->assets(), w, h), slow(e->assets(), w, h);
    slow.canvas().setFastPaths(false);
    const std::size_t count = std::size_t(w) * std::size_t(h);
    int compared = 0;
    for (int f = 0; f < 60 * 3; ++f) {
      e.frames(1);
      if (f % 10 != 0) continue;
      fast.draw(e->scene(), *e->mainCamera());
      slow.draw(e->scene(), *e->mainCamera());
      const std::uint32_t *p = fast.canvas().pixels(), *q = slow.canvas().pixels();
      const auto differing = std::size_t(
          std::inner_product(p, p + count, q, std::size_t(0), std::plus<>(),
                             [](std::uint32_t x, std::uint32_t y) { return std::size_t(x != y); }));
      EXPECT_EQ(differing, 0u) << "frame " << f;
      ++compared;
    }
    EXPECT_EQ(compared, 18);
  }
}
