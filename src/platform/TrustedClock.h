// A calendar clock that does not follow changes of the device clock. Within one boot it
// counts from an anchor (device time, time since boot, boot id) taken the first time; across
// reboots (also one noticed while running, by time since boot going back) it never goes back
// before the last time it stored. State lives in the preference store under "trustedClock.*".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tw {

class Preferences;

struct TrustedClockSources {
  std::function<std::chrono::system_clock::time_point()> wall;  // the device clock
  std::function<std::chrono::nanoseconds()> sinceBoot;          // monotonic, counts through sleep
  std::function<std::string()> bootId;  // changes on every boot; "" = unknown
  // Empty members take the platform's own source.
  static TrustedClockSources system();
};

class TrustedClock {
 public:
  static constexpr const char* kBootKey = "trustedClock.bootId";
  static constexpr const char* kAnchorWallKey = "trustedClock.anchorWall";
  static constexpr const char* kAnchorBootKey = "trustedClock.anchorSinceBoot";
  static constexpr const char* kLastKey = "trustedClock.last";
  // How far the clock may run ahead of the stored last time before it is stored again;
  // now() is called every frame and each store write is a transaction.
  static constexpr std::chrono::seconds kStoreInterval{5};

  explicit TrustedClock(Preferences& prefs, TrustedClockSources sources = {});

  std::chrono::system_clock::time_point now();

 private:
  using Nanos = std::int64_t;  // since the epoch or since boot
  void takeAnchor(Nanos sinceBoot);
  std::optional<Nanos> readNanos(const char* key) const;
  void writeNanos(const char* key, Nanos value);

  Preferences& prefs_;
  TrustedClockSources src_;
  bool anchored_ = false;
  Nanos anchorWall_ = 0;
  Nanos anchorSinceBoot_ = 0;
  Nanos last_ = 0;  // last stored trusted time
  bool haveLast_ = false;
};

}  // namespace tw
