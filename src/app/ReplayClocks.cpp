/*
 * Puts `readings` between the device clocks and the code that reads them: the device's value goes
 * in as text and the answer is what the game sees. The player moves on by one recorded reading per
 * call, so one clock read more or fewer shifts those after it.
 */
#include "app/ReplayClocks.h"

#include <chrono>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Notifications.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace tw {

namespace {

std::int64_t number(const std::string& text) {
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

void routeClocks(Engine& engine, ClockReadings readings) {
  using namespace std::chrono;
  // The readings start from the device as the driver may have moved it.
  Services& s = engine.services();
  const auto sys = s.deviceClock.sources();
  TrustedClockSources src;
  src.wall = [sys, readings] {
    auto real = std::to_string(duration_cast<nanoseconds>(sys.wall().time_since_epoch()).count());
    // The text holds nanoseconds whatever the system clock's own tick, so it means the same where
    // that tick differs.
    return system_clock::time_point(
        duration_cast<system_clock::duration>(nanoseconds(number(readings("wall", real)))));
  };
  src.sinceBoot = [sys, readings] {
    return nanoseconds(number(readings("sinceBoot", std::to_string(sys.sinceBoot().count()))));
  };
  src.bootId = [sys, readings] { return readings("bootId", sys.bootId()); };
  s.trustedClock = std::make_unique<TrustedClock>(engine.prefs(), src);
  DeviceClock* device = &s.deviceClock;
  s.epochSeconds = [readings, device] {
    auto real = std::to_string(device->epochSeconds());
    return number(readings("epoch", real));
  };
  // Built after s.epochSeconds is replaced, because it is handed that function.
  s.notifications = std::make_unique<DesktopNotifications>(engine.prefs(), s.epochSeconds);
  s.notifications->initialise();
}

}  // namespace tw
