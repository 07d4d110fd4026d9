// The game speed: one scale on the frame's step of game time, kept as a preference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestEngine.h"
#include "platform/GameSpeed.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

using namespace tw;

namespace {

struct Timed : Component {};

struct Finish {
  std::string what;
  int frame;
};

// A 0.5 s call, a 0.75 s sequence and a 1 s tween started together; the frames they end in.
std::vector<Finish> runTimings(int percent) {
  TestEngine e;
  e->setGameSpeed(percent);
  auto* o = e->scene().createObject("A");
  auto* c = o->addComponent<Timed>();
  std::vector<Finish> done;
  auto at = [&] { return static_cast<int>(e->frameCount()); };
  c->invoke("call", 0.5f, [&] { done.push_back({"call", at()}); });
  c->startSequence([](std::vector<Finish>* d, Engine* en) -> Sequence {
    co_await wait(0.75f);
    d->push_back({"sequence", static_cast<int>(en->frameCount())});
  }(&done, &*e));
  TweenOptions opt;
  opt.onComplete = [&] { done.push_back({"tween", at()}); };
  e->scene().tweens().move(*o, {1, 0, 0}, 1.0f, opt);
  e.frames(90);
  return done;
}

}  // namespace

TEST(GameSpeed, FasterSpeedsShortenEveryTimingInProportionAndKeepTheirOrder) {
  const auto normal = runTimings(100);
  ASSERT_EQ(normal.size(), 3u);
  for (int percent : {150, 200}) {
    const auto fast = runTimings(percent);
    ASSERT_EQ(fast.size(), 3u) << percent;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(fast[i].what, normal[i].what) << percent;
      // Real time is frames of 1/60 s; one frame of rounding either way.
      EXPECT_NEAR(fast[i].frame, normal[i].frame * 100.0 / percent, 1.0)
          << percent << " " << fast[i].what;
    }
  }
  EXPECT_NEAR(normal[2].frame, 60, 1);  // the 1 s tween: about 60 frames at 1x, 30 at 2x
}

TEST(GameSpeed, GameTimeIsScaledButTheEngineClockStaysReal) {
  TestEngine e;
  e->setGameSpeed(200);
  e.frames(60);
  EXPECT_NEAR(e->time(), 1.0, 1e-4);
  EXPECT_NEAR(e->deltaTime(), 2.0f / 60, 1e-6);
}

TEST(GameSpeed, TheSettingSurvivesARestart) {
  const auto dir = freshTempDir("speed");
  {
    TestEngine first(1, dir);
    EXPECT_EQ(first->gameSpeedPercent(), 100);  // nothing stored yet
    first->setGameSpeed(150);
    first.dir.clear();  // keep the folder for the second start
  }
  TestEngine second(1, dir);
  EXPECT_EQ(second->gameSpeedPercent(), 150);
  EXPECT_EQ(second->prefs().getInt(gameSpeed::kKey), 150);
}

TEST(GameSpeed, AStoredSpeedNotOfferedRunsAtNormalSpeedWithOneLogLine) {
  TestEngine e;
  LogCapture logs;
  for (int bad : {0, -50, 300, 175}) {
    e->prefs().setInt(gameSpeed::kKey, bad);
    e.frames(3);
    EXPECT_EQ(e->gameSpeedPercent(), 100) << bad;
    EXPECT_NEAR(e->deltaTime(), 1.0f / 60, 1e-6) << bad;
  }
  EXPECT_EQ(logs.count("not offered"), 4);
  e->prefs().setString(gameSpeed::kKey, "fast");
  e.frames(3);
  EXPECT_EQ(e->gameSpeedPercent(), 100);
  EXPECT_EQ(logs.count("not a number"), 1);
  e->setGameSpeed(250);  // refused, logged, left as it was
  EXPECT_EQ(e->gameSpeedPercent(), 100);
}

TEST(GameSpeed, StepsAndCaptions) {
  EXPECT_EQ(gameSpeed::next(100), 150);
  EXPECT_EQ(gameSpeed::next(150), 200);
  EXPECT_EQ(gameSpeed::next(200), 100);
  EXPECT_EQ(gameSpeed::caption(100), "Speed 1\u00d7");
  EXPECT_EQ(gameSpeed::caption(150), "Speed 1.5\u00d7");
  EXPECT_EQ(gameSpeed::caption(200), "Speed 2\u00d7");
}
