// Calm screens rest: what each frame reports it may have changed on screen (FrameActivity),
// the window's choice to present it (PresentPolicy), and the real calm screens' reports.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "ScreenStarts.h"
#include "TestEngine.h"
#include "app/Driver.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/PresentPolicy.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "screens/Screens.h"

namespace {

using Level = tw::FrameActivity::Level;

struct Host : tw::Component {};

tw::AnimClip breath(bool loop) {
  tw::AnimClip c{"breathe", 1, loop, {}, {}};
  c.tracks.push_back({"", tw::AnimProperty::ScaleY, {{0, 1}, {0.5f, 1.05f}, {1, 1}}, {}, false});
  return c;
}

struct Row {
  const char* name;
  std::function<void(tw::Engine&, Host&)> set;
  Level first, later;  // the frame after `set` (an animation's start is a change), 2 s later
};

TEST(FrameActivity, EachSystemReportsWhatItMayChange) {
  const Row rows[] = {
      {"nothing", [](tw::Engine&, Host&) {}, Level::Calm, Level::Calm},
      {"a tween running",
       [](tw::Engine& e, Host& h) {
         e.scene().tweens().move(h.gameObject(), {1, 0, 0}, 0.5f);
       },
       Level::Motion, Level::Calm},
      {"a scheduled call pending", [](tw::Engine&, Host& h) { h.invoke("later", 1, [] {}); },
       Level::Motion, Level::Calm},
      // A clock's tick changes the screen on the frames it runs, not in between.
      {"a repeating call between its runs",
       [](tw::Engine&, Host& h) { h.invokeRepeating("tick", 0.5f, 100, [] {}); }, Level::Calm,
       Level::Calm},
      {"a sequence",
       [](tw::Engine&, Host& h) {
         h.startSequence([]() -> tw::Sequence { co_await tw::wait(1); }());
       },
       Level::Motion, Level::Calm},
      {"only an idle loop",
       [](tw::Engine&, Host& h) {
         h.gameObject().addComponent<tw::Animator>()->addClip(breath(true));
       },
       Level::Motion, Level::Idle},
      {"a one-off animation",
       [](tw::Engine&, Host& h) {
         h.gameObject().addComponent<tw::Animator>()->addClip(breath(false));
       },
       Level::Motion, Level::Calm},
      {"particles",
       [](tw::Engine&, Host& h) {
         auto* p = h.gameObject().addComponent<tw::ParticleEmitter>();
         p->lifetime = 0.5f;
         p->lifetimeJitter = 0;
         p->emit(3);
       },
       Level::Motion, Level::Calm},
      {"a pointer moved",
       [](tw::Engine& e, Host&) {
         e.input().pointerMove({10, 10});
       },
       Level::Motion, Level::Calm},
      {"a screen change", [](tw::Engine& e, Host&) { e.loadScreen("Title"); }, Level::Motion,
       Level::Idle},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestEngine te;
    registerGame(*te);
    auto* o = te->scene().createObject("Host");
    o->persistent = true;
    Host* h = o->addComponent<Host>();
    te.frames(1);
    row.set(*te, *h);
    te.frames(1);
    EXPECT_EQ(te->activity().level(), row.first) << te->activity().why();
    te.frames(120);
    EXPECT_EQ(te->activity().level(), row.later) << te->activity().why();
  }
}

TEST(FrameActivity, APausedScreenWithOnlyIdleLoopsIsCalm) {
  tw::FrameActivity a;
  a.begin();
  a.idle();
  EXPECT_FALSE(a.calm());
  a.paused();
  EXPECT_TRUE(a.calm());
  a.motion("a tap on the menu");
  EXPECT_FALSE(a.calm());
  EXPECT_STREQ(a.why(), "a tap on the menu");
}

// The real calm screens, as a player leaves them: the title and the map idle (clouds, the
// breathing hero), the pause menu is calm, and nothing reports motion for good.
TEST(FrameActivity, TheCalmScreensRest) {
  const struct {
    const char* start;
    Level level;
    bool paused;
  } screens[] = {{"Title", Level::Idle, false},
                 {"Map", Level::Idle, false},
                 {"Pause", Level::Idle, true},
                 {"DicePick", Level::Calm, false}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.start);
    TestEngine te;
    registerGame(*te);
    std::ostringstream out;
    tw::Driver driver(*te, out);
    std::string lines;
    for (const Start& st : kStarts)
      if (std::string(st.name) == s.start) lines = st.lines;
    ASSERT_FALSE(lines.empty());
    std::istringstream in(lines + "wait 3\n");
    ASSERT_EQ(driver.run(in), 0);
    for (int f = 0; f < 150; ++f) {
      driver.frames(1);
      ASSERT_EQ(te->activity().level(), s.level) << "frame " << f << ": " << te->activity().why();
      ASSERT_EQ(te->activity().pausedScreen(), s.paused);
    }
  }
}

TEST(PresentPolicy, PresentsMotionAndTheFrameAfterItThenRests) {
  using C = tw::PresentPolicy::Choice;
  tw::PresentPolicy p;
  tw::FrameActivity a;
  double t = 0;
  auto step = [&](Level l, bool paused = false, bool redraw = false) {
    a.begin();
    if (l == Level::Idle) a.idle();
    if (l == Level::Motion) a.motion("test");
    if (paused) a.paused();
    t += 1.0 / 60;
    C c = p.decide(a, redraw, t);
    if (c != C::Skip) p.presented(t, 0.001);
    return c;
  };
  EXPECT_EQ(step(Level::Motion), C::Full);
  EXPECT_EQ(step(Level::Calm), C::Full);  // what an update copies a frame later
  EXPECT_EQ(step(Level::Calm), C::Skip);
  // Idle loops: one frame in every 0.1 s when frames are cheap.
  int idle = 0;
  for (int i = 0; i < 60; ++i) idle += step(Level::Idle) == C::Paced;
  EXPECT_GE(idle, 9);
  EXPECT_LE(idle, 10);
  // A calm screen: once a second.
  int calm = 0;
  for (int i = 0; i < 120; ++i) calm += step(Level::Calm) == C::Paced;
  EXPECT_EQ(calm, 2);
  // Paused: nothing at all, until a tap or the window asks for a frame.
  int paused = 0;
  for (int i = 0; i < 300; ++i) paused += step(Level::Idle, true) != C::Skip;
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(step(Level::Calm, true, true), C::Full);
  EXPECT_EQ(step(Level::Motion, true), C::Full);
}

TEST(PresentPolicy, CostlyFramesShowIdleLoopsLessOften) {
  const struct { double cost, interval; } rows[] = {{0.001, 0.1}, {0.02, 0.5}, {0.2, 1.0}};
  for (const auto& r : rows) {
    tw::PresentPolicy p;
    for (int i = 0; i < 50; ++i) p.presented(i, r.cost);
    EXPECT_NEAR(p.idleInterval(), r.interval, 1e-6) << r.cost;
  }
}

}  // namespace
