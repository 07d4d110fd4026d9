#include "platform/TrustedClock.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "platform/Log.h"
#include "platform/Preferences.h"

#ifdef __linux__
#include <time.h>
#endif

namespace tw {

namespace {

using std::chrono::nanoseconds;
using std::chrono::system_clock;

nanoseconds bootTimeNow() {
#ifdef __linux__
  timespec ts{};
  if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) {
    return std::chrono::seconds(ts.tv_sec) + nanoseconds(ts.tv_nsec);
  }
#endif
  return std::chrono::duration_cast<nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

std::string bootIdNow() {
#ifdef __linux__
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  if (in && std::getline(in, id)) return id;
#endif
  return {};
}

}  // namespace

TrustedClockSources TrustedClockSources::system() {
  return {[] { return system_clock::now(); }, bootTimeNow, bootIdNow};
}

TrustedClock::TrustedClock(Preferences& prefs, TrustedClockSources sources)
    : prefs_(prefs), src_(std::move(sources)) {
  const auto sys = TrustedClockSources::system();
  if (!src_.wall) src_.wall = sys.wall;
  if (!src_.sinceBoot) src_.sinceBoot = sys.sinceBoot;
  if (!src_.bootId) src_.bootId = sys.bootId;
}

std::optional<TrustedClock::Nanos> TrustedClock::readNanos(const char* key) const {
  if (!prefs_.hasKey(key)) return std::nullopt;
  const std::string text = prefs_.getString(key);
  Nanos value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    tw::log::warn("Trusted clock: stored '{}' is not a number ('{}'), ignoring it", key, text);
    return std::nullopt;
  }
  return value;
}

void TrustedClock::writeNanos(const char* key, Nanos value) {
  prefs_.setString(key, std::to_string(value));
}

void TrustedClock::takeAnchor(Nanos sinceBoot) {
  const std::string boot = src_.bootId();
  const auto storedWall = readNanos(kAnchorWallKey);
  const auto storedSinceBoot = readNanos(kAnchorBootKey);
  const auto storedLast = readNanos(kLastKey);
  // Anchoring again after a reboot keeps what this clock already gave out.
  if (storedLast) last_ = haveLast_ ? std::max(last_, *storedLast) : *storedLast;
  haveLast_ = haveLast_ || storedLast.has_value();

  // Same boot as the stored anchor (and time since boot has not gone back, which also catches
  // a reboot when the boot id is unknown): keep counting from it, whatever the device says now.
  if (storedWall && storedSinceBoot && prefs_.getString(kBootKey) == boot &&
      *storedSinceBoot <= sinceBoot) {
    anchorWall_ = *storedWall;
    anchorSinceBoot_ = *storedSinceBoot;
  } else {
    // New boot: the device clock is all there is, but never before what was trusted last.
    Nanos wall = nanoseconds(src_.wall().time_since_epoch()).count();
    if (haveLast_) wall = std::max(wall, last_);
    anchorWall_ = wall;
    anchorSinceBoot_ = sinceBoot;
    prefs_.setString(kBootKey, boot);
    writeNanos(kAnchorWallKey, anchorWall_);
    writeNanos(kAnchorBootKey, anchorSinceBoot_);
  }
  anchored_ = true;
}

system_clock::time_point TrustedClock::now() {
  const Nanos sinceBoot = src_.sinceBoot().count();
  // Time since boot going back means the device rebooted under us: anchor on the new boot.
  if (!anchored_ || sinceBoot < anchorSinceBoot_) takeAnchor(sinceBoot);
  Nanos t = anchorWall_ + std::max<Nanos>(0, sinceBoot - anchorSinceBoot_);
  if (haveLast_) t = std::max(t, last_);
  if (!haveLast_ || t - last_ >= nanoseconds(kStoreInterval).count()) {
    last_ = t;
    haveLast_ = true;
    writeNanos(kLastKey, last_);
  }
  return system_clock::time_point(
      std::chrono::duration_cast<system_clock::duration>(nanoseconds(t)));
}

}  // namespace tw
