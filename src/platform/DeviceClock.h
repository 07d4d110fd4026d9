// The device's own clocks as the game reads them: the system's wall clock, time since boot and
// boot id, which the driver can move the way a player or a phone does (the date changed in the
// settings, hours passing while the game is closed, a reboot). The trusted clock, the
// notifications and a replay's recorded readings all start from here.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/TrustedClock.h"

namespace tw {

class DeviceClock {
 public:
  DeviceClock() = default;
  DeviceClock(const DeviceClock&) = delete;
  DeviceClock& operator=(const DeviceClock&) = delete;

  // Sources over this device; they refer to it, so it must outlive them.
  TrustedClockSources sources();
  std::int64_t epochSeconds();

  // The device clock alone moves (the player changes the phone's time).
  void moveWall(std::chrono::nanoseconds by);
  // That much real time passes: the device clock and time since boot both move.
  void pass(std::chrono::nanoseconds by);
  // A new boot: a new boot id, and time since boot starts again from 0.
  void reboot();

 private:
  std::chrono::system_clock::time_point wall();
  std::chrono::nanoseconds sinceBoot();

  TrustedClockSources system_ = TrustedClockSources::system();
  std::chrono::nanoseconds wallShift_{0};
  std::chrono::nanoseconds bootShift_{0};
  int reboots_ = 0;
};

}  // namespace tw
