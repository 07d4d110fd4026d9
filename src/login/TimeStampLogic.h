// The login chest's countdown: its end is kept in the preference store as a calendar time,
// the current time comes from the trusted clock, and a notification says when the next chest
// is ready.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/StateSource.h"

class TimeStampLogic : public tw::Component, public tw::StateSource {
 public:
  using Time = std::chrono::system_clock::time_point;

  // The length of a full countdown, which start() sets; the guard against damaged stored ends
  // uses it from construction on, since a check may come before start().
  static constexpr float kCountdownHours = 4;

  float numberOfHoursForLogin = 0.05f;  // kCountdownHours once active
  Time unbiasedTimerEndTimestamp{};
  bool itemAvailable = false;
  int hoursRemaining = 0, minutesRemaining = 0, secondsRemaining = 0;
  // The end shows in its stored text form; describe adds it to these.
  TW_STATE(TimeStampLogic, numberOfHoursForLogin, itemAvailable, hoursRemaining, minutesRemaining,
           secondsRemaining)

  void start() override;
  void update(float dt) override;

  // Refreshes itemAvailable and the remaining time; stores the end time.
  void checkTimer();
  // Starts the next countdown and schedules its notification.
  void resetTimer();

  // A calendar time as the decimal text of its 64-bit binary form (100 ns ticks since
  // 0001-01-01 UTC, with the UTC kind bit), and back; false for damaged text. A time past the
  // last one the clock holds (after 2262) reads as that last one.
  static std::string toBinaryText(Time t);
  static bool fromBinaryText(const std::string& text, Time& out);

 private:
  Time now();
};
