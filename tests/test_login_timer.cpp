// The login chest's countdown on a trusted clock, stored as a 64-bit calendar time.
#include <gtest/gtest.h>

#include <chrono>

#include "TestEngine.h"
#include "login/TimeStampLogic.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

using namespace std::chrono;

namespace {

// The stored text for a time given in seconds since 1970, built by hand, not by the code tested.
std::string ticksText(long long unixSeconds) {
  return std::to_string((621355968000000000LL + unixSeconds * 10'000'000LL) | (1LL << 62));
}

struct TimerFixture : ::testing::Test {
  TestEngine e;
  system_clock::time_point wall = system_clock::time_point(seconds(1'900'000'000));
  nanoseconds boot{seconds(1000)};
  TimeStampLogic* timer = nullptr;

  void SetUp() override {
    tw::TrustedClockSources src;
    src.wall = [this] { return wall; };
    src.sinceBoot = [this] { return boot; };
    src.bootId = [] { return std::string("boot-1"); };
    e->services().trustedClock = std::make_unique<tw::TrustedClock>(e->prefs(), src);
    timer = e->scene().createObject("Login Timer")->addComponent<TimeStampLogic>();
    e.frames(1);  // start: four-hour countdowns
  }
  void pass(seconds s) { boot += s; }  // real time passes; the device clock is not trusted
};

}  // namespace

TEST_F(TimerFixture, NothingStoredMeansAvailableAtOnce) {
  EXPECT_FLOAT_EQ(timer->numberOfHoursForLogin, 4);
  EXPECT_TRUE(timer->itemAvailable);
  auto stored = e->prefs().getString("unbiasedTimer");
  TimeStampLogic::Time t;
  ASSERT_TRUE(TimeStampLogic::fromBinaryText(stored, t)) << stored;
  EXPECT_EQ(duration_cast<seconds>(t.time_since_epoch()).count(), 1'900'000'000);
}

TEST_F(TimerFixture, CountdownAfterTakingTheChest) {
  timer->resetTimer();
  EXPECT_FALSE(timer->itemAvailable);
  pass(seconds(1));
  e.frames(1);
  EXPECT_EQ(timer->hoursRemaining, 3);
  EXPECT_EQ(timer->minutesRemaining, 59);
  EXPECT_EQ(timer->secondsRemaining, 59);
  // Moving the device clock a day ahead does not open the chest.
  wall += hours(24);
  e.frames(1);
  EXPECT_FALSE(timer->itemAvailable);
  pass(hours(4));
  e.frames(1);
  EXPECT_TRUE(timer->itemAvailable);
  // One notification, replaced on every take.
  timer->resetTimer();
  timer->resetTimer();
  auto pending = e->services().notifications->pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].id, 1);
  EXPECT_EQ(pending[0].title, "Rudur Uzav!");
  EXPECT_EQ(pending[0].text, "A magic chest is ready to be opened!");
}

TEST_F(TimerFixture, StoredEndsInThePastFarFutureOrDamaged) {
  struct Row {
    std::string stored;
    bool available;
  };
  auto at = [&](seconds offset) { return TimeStampLogic::toBinaryText(wall + offset); };
  const Row rows[] = {
      {at(-hours(24 * 365 * 30)), true},  // long ago
      {at(-seconds(1)), true},
      {at(hours(2)), false},             // a countdown in progress
      {at(hours(24 * 365 * 5)), false},  // beyond one countdown: a fresh one, not five years
      {"not a time", true},
      {"-5", true},
      // Valid calendar times past what the clock holds (after 2262): far future, so a fresh
      // countdown, and no overflow on the way.
      {ticksText(32'503'680'000LL), false},   // 3000-01-01
      {ticksText(253'402'300'799LL), false},  // 9999-12-31 23:59:59, the last one
  };
  for (const auto& r : rows) {
    e->prefs().setString("unbiasedTimer", r.stored);
    timer->itemAvailable = false;
    timer->checkTimer();
    EXPECT_EQ(timer->itemAvailable, r.available) << r.stored;
    auto left = timer->unbiasedTimerEndTimestamp - wall;
    EXPECT_LE(left, hours(4)) << r.stored;
  }
}

TEST_F(TimerFixture, ACheckBeforeTheTimerStartedKeepsARunningCountdown) {
  // A holder may check a new timer in the frame it is made, before its start() ran.
  auto stored = TimeStampLogic::toBinaryText(wall + hours(2));
  e->prefs().setString("unbiasedTimer", stored);
  auto* fresh = e->scene().createObject("Second Timer")->addComponent<TimeStampLogic>();
  ASSERT_FALSE(fresh->started());
  fresh->checkTimer();
  EXPECT_FALSE(fresh->itemAvailable);
  EXPECT_EQ(fresh->hoursRemaining, 2);
  EXPECT_EQ(fresh->minutesRemaining, 0);
  EXPECT_EQ(e->prefs().getString("unbiasedTimer"), stored);
}

TEST(TimeStampText, RoundTripsAndHasTheUtcForm) {
  TimeStampLogic::Time t = system_clock::time_point(seconds(0));
  EXPECT_EQ(TimeStampLogic::toBinaryText(t), std::to_string(621355968000000000LL | (1LL << 62)));
  TimeStampLogic::Time back;
  auto now = time_point_cast<microseconds>(system_clock::now());
  ASSERT_TRUE(TimeStampLogic::fromBinaryText(TimeStampLogic::toBinaryText(now), back));
  EXPECT_EQ(back, now);
  EXPECT_FALSE(TimeStampLogic::fromBinaryText("", back));
  EXPECT_FALSE(TimeStampLogic::fromBinaryText("12x", back));
}
