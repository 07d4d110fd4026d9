/*
 * Answers each clock read with the system's own reading plus a stored shift, so moves and
 * simulated reboots change only the shifts.
 */
#include "platform/DeviceClock.h"

#include <string>

namespace tw {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;
using std::chrono::system_clock;

system_clock::time_point DeviceClock::wall() {
  return system_.wall() + duration_cast<system_clock::duration>(wallShift_);
}

nanoseconds DeviceClock::sinceBoot() {
  return system_.sinceBoot() + bootShift_;
}

// The lambdas read the shifts when called, so later moves show through sources already handed out.
TrustedClockSources DeviceClock::sources() {
  return {[this] { return wall(); }, [this] { return sinceBoot(); },
          [this] {
            const std::string id = system_.bootId();
            return reboots_ == 0 ? id : id + "/reboot-" + std::to_string(reboots_);
          }};
}

std::int64_t DeviceClock::epochSeconds() {
  return duration_cast<std::chrono::seconds>(wall().time_since_epoch()).count();
}

void DeviceClock::moveWall(nanoseconds by) {
  wallShift_ += by;
}

void DeviceClock::pass(nanoseconds by) {
  wallShift_ += by;
  bootShift_ += by;
}

void DeviceClock::reboot() {
  // Replaces any earlier boot shift: with the system at 500 s it becomes -500 s, reading 0.
  bootShift_ = -system_.sinceBoot();
  ++reboots_;
}

}  // namespace tw
